#pragma once
// One ad network as the adapters see it: one instance per network, found by its profile name (AdNetworks::Get).
// Full-screen formats load, answer readiness and show; the view formats are created at a position and shown and
// hidden; the app-open format completes each load call with a loaded ad object that has callbacks of its own.
// Events are subscribed per format and kind with a move-only token. Whether an event names a unit id depends on the
// network: the mediation network names the unit of every callback, the second network names none.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine::sdk {

enum class AdFormat { Rewarded, Interstitial, RewardedInterstitial, Banner, MRec, AppOpen };

enum class AdEventKind {
    Loaded,
    LoadFailed,
    Unavailable,
    Displayed,
    DisplayFailed,
    Impression,
    Paid,
    Clicked,
    Reward,
    Hidden,
    Expanded,
    Collapsed,
    Started,
};

const char* FormatName(AdFormat format);
const char* EventName(AdEventKind kind);

class LoadedAd;

struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;                // empty for a network whose calls name no unit
    std::shared_ptr<LoadedAd> ad;      // where the network hands out ad objects
    bool hasInfo = false;              // an ad info or impression data came with the event
    std::string networkName;           // the filling network
    std::string networkPlacement;      // its own placement id
    std::optional<double> revenue;     // per impression, when the network reports it
    std::string currencyCode;          // a paid value: currency and integer (millionths of the currency)
    std::int64_t paidValue = 0;
    std::string error;
};

using AdEventHandler = std::function<void(const AdEvent&)>;

// Ends its subscription when destroyed or reset; move-only; safe when it outlives the network.
class AdSubscription {
public:
    AdSubscription() = default;
    explicit AdSubscription(std::function<void()> end) : end_(std::move(end)) {}
    AdSubscription(AdSubscription&& other) noexcept : end_(std::move(other.end_)) { other.end_ = nullptr; }
    AdSubscription& operator=(AdSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end_ = std::move(other.end_);
            other.end_ = nullptr;
        }
        return *this;
    }
    AdSubscription(const AdSubscription&) = delete;
    AdSubscription& operator=(const AdSubscription&) = delete;
    ~AdSubscription() { Reset(); }
    void Reset() {
        if (end_) {
            auto end = std::move(end_);
            end_ = nullptr;
            end();
        }
    }
    bool Active() const { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};

// The app-open network's loaded ad: five callbacks of its own (Hidden for dismissed, DisplayFailed, Displayed,
// Impression for the recorded impression, Paid) and a show.
class LoadedAd {
public:
    virtual ~LoadedAd() = default;
    [[nodiscard]] virtual AdSubscription Subscribe(AdEventKind kind, AdEventHandler handler) = 0;
    virtual void Show() = 0;
    virtual const std::string& unitId() const = 0;
};

using AppOpenCompletion = std::function<void(std::shared_ptr<LoadedAd> ad, const std::string& error)>;

class AdNetworkSdk {
public:
    virtual ~AdNetworkSdk() = default;

    // The key and the user id are never logged.
    virtual void Start(const std::string& key, const std::string& userId, std::function<void(bool ok)> done) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ValidateIntegration() = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    virtual void LoadAppOpen(const std::string& unitId, AppOpenCompletion completion) = 0;

    virtual void CreateView(AdFormat format, const std::string& unitId, int position) = 0;
    virtual void SetViewBackground(AdFormat format, const std::string& unitId, Color color) = 0;
    virtual void UpdateViewPosition(AdFormat format, const std::string& unitId, int position) = 0;
    virtual void SetViewPlacement(AdFormat format, const std::string& unitId, const std::string& placement) = 0;
    virtual void ShowView(AdFormat format, const std::string& unitId) = 0;
    // False when the network refuses the hide.
    virtual bool HideView(AdFormat format, const std::string& unitId) = 0;

    [[nodiscard]] virtual AdSubscription Subscribe(AdFormat format, AdEventKind kind, AdEventHandler handler) = 0;
    virtual const std::string& name() const = 0;
};

}  // namespace engine::sdk
