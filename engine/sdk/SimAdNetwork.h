#pragma once
// The simulated ad networks behind AdNetworkSdk, one per profile name ("mediation", "second_network", "app_open").
// Outcomes are drawn from the network's own seeded source when a call is made (or taken from a test's script) and
// answered through SimHub on the device clock. Every step writes a "sim ad ..." line. A shown ad stands on the fake
// ad view until its viewer (the profile's, or a person or a test by call) closes it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdNetworkSdk.h"
#include "engine/sdk/SimProfile.h"
#include "engine/sdk/SimRandom.h"

namespace engine::sdk {

// What a test queues for the next load of a network (any unit), overriding the draws.
struct ScriptedLoad {
    enum class Kind { Fill, Fail, Hang };
    Kind kind = Kind::Fill;
    std::string error = "No fill";
    std::optional<std::int64_t> latencyMs;
    int answers = 1;  // 2: the same answer again within the twice gap
    std::optional<CallbackThread> thread;
    std::optional<std::string> networkName;  // the filler named in the answer
};

// What a test queues for the next show.
struct ScriptedShow {
    bool displayFail = false;
    std::string error = "Show failed";
    ImpressionOrder order = ImpressionOrder::DisplayedThenPaid;
    std::optional<double> revenue;          // per impression; absent: impression data without revenue
    bool impressionData = true;             // the second network's impression callback carries data
    std::optional<std::int64_t> paidValue;  // the app-open network's millionths
    bool reward = true;
    bool click = false;
    enum class Close { Normal, Twice, Never } close = Close::Normal;
    std::optional<CallbackThread> thread;
};

class SimAdNetwork : public AdNetworkSdk, public std::enable_shared_from_this<SimAdNetwork> {
public:
    // `unitless`: the network's calls and callbacks name no unit (one rewarded video and one interstitial per app).
    SimAdNetwork(std::string name, const SimProfiles& profiles, bool unitless);

    void Start(const std::string& key, const std::string& userId, std::function<void(bool ok)> done) override;
    bool IsStarted() const override;
    void ValidateIntegration() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void LoadAppOpen(const std::string& unitId, AppOpenCompletion completion) override;
    void CreateView(AdFormat format, const std::string& unitId, int position) override;
    void SetViewBackground(AdFormat format, const std::string& unitId, Color color) override;
    void UpdateViewPosition(AdFormat format, const std::string& unitId, int position) override;
    void SetViewPlacement(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void ShowView(AdFormat format, const std::string& unitId) override;
    bool HideView(AdFormat format, const std::string& unitId) override;
    AdSubscription Subscribe(AdFormat format, AdEventKind kind, AdEventHandler handler) override;
    const std::string& name() const override { return name_; }

    // Test controls (engine/testing SimAdControl wraps them).
    void QueueLoad(ScriptedLoad load);
    void QueueShow(ScriptedShow show);
    void FailNextHide() { failNextHide_ = true; }
    // Acts on the ad now on the view of that unit (the first shown one when unitId is empty); false when none.
    bool CloseShown(const std::string& unitId = {});
    bool ClickShown(const std::string& unitId = {});
    // Fires an event as the network would, to every subscriber of its format and kind, at the next step.
    void Emit(AdEvent event, std::optional<CallbackThread> thread = {});
    void SetThread(CallbackThread thread) { threadOverride_ = thread; }
    void SetRecording(bool on);
    std::vector<std::string> TakeCalls();
    // The view position a view was last placed at (-1 when none).
    int ViewPosition(AdFormat format, const std::string& unitId) const;
    std::size_t SubscriberCount(AdFormat format, AdEventKind kind) const;

private:
    struct Filled {
        FillingNetwork filler;
        double revenue = 0.0;  // per impression
        std::int64_t paidValue = 0;
    };
    struct Slot {
        bool ready = false;
        bool stale = false;  // filled, but the network says not ready at show
        Filled fill;
        std::uint64_t loadGen = 0;
        bool viewCreated = false;
        bool viewShown = false;
        int position = -1;
        std::uint64_t viewGen = 0;
        std::uint64_t showGen = 0;  // the show standing on the view, 0 for none
        bool rewarded = false;
    };
    class AppOpenAd;
    struct Subscriber {
        std::uint64_t id;
        AdFormat format;
        AdEventKind kind;
        std::shared_ptr<AdEventHandler> handler;
    };

    std::string Key(AdFormat format, const std::string& unitId) const;
    SimProfile ProfileFor(AdFormat format, const std::string& unitId) const;
    CallbackThread ThreadFor(const SimProfile& p, std::optional<CallbackThread> scripted) const;
    void Deliver(std::int64_t dueMs, CallbackThread thread, std::function<void()> run);
    void Fire(const AdEvent& event);
    Filled DrawFill(const SimProfile& p, const std::optional<std::string>& networkName);
    ScriptedLoad NextLoad(const SimProfile& p, std::int64_t& latency);
    ScriptedShow NextShow(const SimProfile& p, AdFormat format, const Filled& fill);
    // Schedules the steps of one show on `thread`; `send` delivers each step there.
    void PlayShow(AdFormat format, const std::string& unitId, const ScriptedShow& show, const Filled& fill,
                  const SimProfile& p, CallbackThread thread, std::function<void(const AdEvent&)> send);
    // Closes the fake ad view at that time on the main thread, unless that show has ended by hand (gen 0: always).
    void CloseViewAt(std::int64_t dueMs, const std::string& key, std::uint64_t gen);
    void ScheduleRefresh(AdFormat format, const std::string& unitId, std::uint64_t gen);
    void Record(std::string call);
    AdEvent MakeEvent(AdEventKind kind, AdFormat format, const std::string& unitId, const Filled* fill) const;

    std::string name_;
    SimProfiles profiles_;
    bool unitless_;
    mutable std::mutex mutex_;
    SimRandom random_;
    bool started_ = false;
    std::map<std::string, Slot> slots_;
    std::vector<Subscriber> subscribers_;
    std::uint64_t nextId_ = 1;
    std::deque<ScriptedLoad> scriptedLoads_;
    std::deque<ScriptedShow> scriptedShows_;
    std::optional<CallbackThread> threadOverride_;
    bool failNextHide_ = false;
    bool recording_ = false;
    std::vector<std::string> calls_;
    // Closes by hand: the close action of each show now on the view, by slot key.
    std::map<std::string, std::function<void()>> closers_;
    std::map<std::string, std::function<void()>> clickers_;
};

// The process's simulated networks by profile name, made on first use from the shipped profile file.
class AdNetworks {
public:
    static AdNetworkSdk& Get(const std::string& name);
    static std::shared_ptr<SimAdNetwork> Sim(const std::string& name);
    // Replaces the profiles and every network (tests; the next Get makes new ones).
    static void Install(SimProfiles profiles);
    static const SimProfiles& profiles();
};

}  // namespace engine::sdk
