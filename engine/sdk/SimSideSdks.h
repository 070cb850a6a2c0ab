/*
 * Each class pairs the interface that the game calls with controls that let a test or a viewer
 * inject failures, close ads and read back what was requested. A mutex in each guards the state
 * shared by callers and hub callbacks. The objects queue work through weak pointers to themselves,
 * so they must be owned by a shared_ptr, as those from SideSdks are. Code that keeps such a
 * pointer across a Reset goes on talking to the old instance.
 */
#pragma once
// The simulated offerwall, interactive-ads and social SDKs, one each per process, with their profiles ("offerwall",
// "interactive", "social") from the same settings file as the ad networks. They answer through SimHub on the main
// thread unless a profile or a test moves them to a worker.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/InteractiveAdsSdk.h"
#include "engine/sdk/OfferwallSdk.h"
#include "engine/sdk/SimProfile.h"
#include "engine/sdk/SimRandom.h"
#include "engine/sdk/SocialSdk.h"

namespace engine::sdk {

// Icons must be loaded before they can be shown, while spaces need only a finished init. Rewards
// are pulled: a notice is delivered only in answer to a query.
class SimOfferwall : public OfferwallSdk, public std::enable_shared_from_this<SimOfferwall> {
public:
    explicit SimOfferwall(const SimProfiles& profiles);
    void Init(const std::string& appKey) override;
    bool IsInit() const override;
    void LoadIcon(const std::string& placement) override;
    bool IsIconReady(const std::string& placement) const override;
    void ShowIcon(const std::string& placement, float width, float height, float left, float top) override;
    void HideIcon(const std::string& placement) override;
    void OpenSpace(const std::string& placement) override;
    bool IsSpaceReady(const std::string& placement) const override;
    void QuerySpaceRewards(const std::string& placement) override;
    void NotifyPayout(const std::vector<std::string>& orderIds) override;
    void SetJsResult(const std::string& method, const std::string& resultJson) override;
    // A reference into this object, so it is valid only as long as the SDK is kept alive.
    OfferwallEvents& events() override { return events_; }

    // Test and viewer controls.
    void FailNextIconLoads(int count, std::string error = "icon load failed");
    void QueueRewardNotice(std::string notice);  // answered at the next QuerySpaceRewards
    // Fires the click event without checking that the icon is loaded or shown.
    void ClickIcon(const std::string& placement);
    void CloseSpace(const std::string& placement);
    void CallJsMethod(const std::string& method, const std::string& parameters);
    std::optional<std::string> JsResult(const std::string& method) const;
    std::vector<std::string> Acknowledged() const;
    int iconLoads() const { return iconLoads_; }
    int spaceOpens() const { return spaceOpens_; }
    int rewardQueries() const { return rewardQueries_; }
    // Affects callbacks queued from now on; those already queued keep their thread.
    void SetThread(CallbackThread thread) { thread_ = thread; }

private:
    void Later(std::int64_t delayMs, std::function<void(SimOfferwall&)> run);
    // A copy taken at construction, so newly installed profiles take effect only in a new
    // instance.
    SimProfile profile_;
    // Drives fill and latency from the seed for "offerwall". The other two SDKs use fixed delays
    // and have no generator.
    SimRandom random_;
    OfferwallEvents events_;
    mutable std::mutex mutex_;
    bool init_ = false;
    // A placement without an entry counts as not ready.
    std::map<std::string, bool> iconReady_;
    // Messages for coming icon loads, used from the front, one for each load.
    std::deque<std::string> iconFailures_;
    std::deque<std::string> notices_;
    std::map<std::string, std::string> jsResults_;
    std::vector<std::string> acknowledged_;
    int iconLoads_ = 0;
    int spaceOpens_ = 0;
    int rewardQueries_ = 0;
    // Initialised from profile_.thread, so it must stay declared below profile_: members are built
    // in declaration order.
    CallbackThread thread_;
};

// Tracks one open ad at a time. openKey_, openMode_ and openedAt_ describe it and change together
// with openGen_ under the mutex.
class SimInteractiveAds : public InteractiveAdsSdk, public std::enable_shared_from_this<SimInteractiveAds> {
public:
    explicit SimInteractiveAds(const SimProfiles& profiles);
    void Init(const std::string& placementKey) override;
    bool IsInit() const override;
    void AddInitSuccess(const Delegate<void()>& handler) override { initSuccess_.Add(handler); }
    void RemoveInitSuccess(const Delegate<void()>& handler) override { initSuccess_.Remove(handler); }
    void LoadPlacement(const std::string& placementKey, const std::string& kind, int width, int height) override;
    void Open(const std::string& placementKey, int mode) override;
    void AddAdsHidden(const Delegate<void(std::string, std::int32_t)>& handler) override { hidden_.Add(handler); }
    void RemoveAdsHidden(const Delegate<void(std::string, std::int32_t)>& handler) override {
        hidden_.Remove(handler);
    }

    // Test controls.
    void FireAdsHidden(const std::string& key, std::int32_t status);
    // Closes the open web ad now (before its countdown a rewarded one reports status 0).
    bool CloseOpen();
    // Lets a test check that handlers were removed again.
    std::size_t hiddenHandlers() const { return hidden_.size(); }
    std::size_t initHandlers() const { return initSuccess_.size(); }
    std::vector<std::string> opens() const;
    std::vector<std::string> loads() const;
    void SetThread(CallbackThread thread) { thread_ = thread; }

private:
    void Later(std::int64_t delayMs, std::function<void(SimInteractiveAds&)> run);
    SimProfile profile_;
    SdkCallback<> initSuccess_;
    SdkCallback<std::string, std::int32_t> hidden_;
    mutable std::mutex mutex_;
    bool init_ = false;
    std::vector<std::string> opens_;
    std::vector<std::string> loads_;
    // Goes up at each opening and at each successful close, which is how a scheduled close notices
    // that its ad is gone.
    std::uint64_t openGen_ = 0;
    // Empty means that no ad is open.
    std::string openKey_;
    int openMode_ = 0;
    // Hub time of the opening, compared with the hub's time at the close to decide whether the
    // countdown was finished.
    std::int64_t openedAt_ = 0;
    CallbackThread thread_;
};

class SimSocial : public SocialSdk, public std::enable_shared_from_this<SimSocial> {
public:
    explicit SimSocial(const SimProfiles& profiles);
    bool IsInitialized() const override;
    void Init(Delegate<void()> completion) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, double valueToSum,
                     const std::vector<std::pair<std::string, std::string>>& parameters) override;

    // Counts calls of Init, including those whose completion hasn't run yet.
    int inits() const { return inits_; }
    int activations() const { return activations_; }
    // App events are kept only while a test records them ("name value").
    void SetRecording(bool on);
    std::vector<std::string> appEvents() const;

private:
    SimProfile profile_;
    mutable std::mutex mutex_;
    bool init_ = false;
    int inits_ = 0;
    int activations_ = 0;
    // Off at the start, so events logged before SetRecording(true) are lost.
    bool recording_ = false;
    std::vector<std::string> events_;
};

// Hands out the shared instances. Repeated calls return the same object until Reset.
struct SideSdks {
    static std::shared_ptr<SimOfferwall> Offerwall();
    static std::shared_ptr<SimInteractiveAds> Interactive();
    static std::shared_ptr<SimSocial> Social();
    // Makes new ones from the installed profiles at the next use (AdNetworks::Install calls it).
    static void Reset();
};

}  // namespace engine::sdk
