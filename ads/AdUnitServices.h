#pragma once
// The pieces of the services SDK and the upload pipeline that the ad units call, one seam each. A seam left empty
// falls back to the real piece where it exists (analytics events and super properties, the strategy client and its
// app records, the channel, the user type, the SDK settings, the social app event) and is inert where it does not yet
// (the upload pipeline's funnel messages, the key-user detector); tests install recorders.
// Main thread only, like every caller.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

// An analytics value: the types the units send (texts, flags, 64-bit counts and durations, doubles) and the two of the
// super properties ("ad_times" an int, "LTV" a float).
using AdStatValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;
using AdStatMap = engine::OrderedMap<std::string, AdStatValue>;

// One ad-funnel message of the upload pipeline: state 1 request, 2 fill, 3 show, 4 click; texts null when not set.
struct AdFunnelMessage {
    std::int32_t state = 0;
    std::optional<std::string> adScene;
    std::optional<std::string> adSource;
    std::optional<std::string> adType;
    std::optional<std::string> adId;
    std::optional<std::string> adMajorId;
    std::optional<std::string> adMinorId;
    std::optional<std::string> priority;
    double adEcpm = 0.0;
};

// The remote app record read by the offerwall and interactive-ads entries (its function id and user type chosen by
// the caller).
struct AppSwitchRecord {
    bool appluckSwitch = false;
    std::string appluckSk;
    bool okspinSwitch = false;
    std::string okspinKey;
    std::string okspinPlacement;
};

// Network and format names as the upload vocabulary spells them (the SDK's constants).
struct AdConstant {
    inline static const std::string UNITY = "untiy";
    inline static const std::string MAX = "max";
    inline static const std::string IRONSOURCE = "ISMediation";
    inline static const std::string ADMOB = "admob";
    inline static const std::string OKSPIN = "OkSpin";
    inline static const std::string APPLUCK = "AppLuck";
    inline static const std::string BANNER = "banner";
    inline static const std::string MRec = "mrec";
    inline static const std::string INTERSTITIAL = "interstitial";
    inline static const std::string SPLASH = "splash";
    inline static const std::string REWARD = "rewardVideo";
    inline static const std::string WEB = "web";
};

// The show message of a web entry (offerwall space, interactive web page): no unit behind it, revenue 0.
inline AdFunnelMessage WebEntryShowMessage(const std::string& scene, const std::string& source,
                                           const std::optional<std::string>& placement) {
    AdFunnelMessage message;
    message.state = 3;
    message.adScene = scene;
    message.adSource = source;
    message.adType = AdConstant::WEB;
    message.adId = placement;
    message.adMajorId = placement;
    message.adMinorId = "";
    message.priority = "0";
    return message;
}

struct AdUnitServices {
    // The analytics facade's event (name, properties).
    inline static std::function<void(const std::string&, const AdStatMap&)> statisics;
    // The analytics super properties.
    inline static std::function<void(const AdStatMap&)> setSuperProperties;
    // The upload pipeline's ad-funnel queue.
    inline static std::function<void(const AdFunnelMessage&)> addMessage;
    // The key-user detector: one full-screen impression with its revenue.
    inline static std::function<void(double)> saveAd;
    // Replaces the social SDK's app event (name, value to sum, parameters), for tests.
    inline static std::function<void(const std::string&, double, const AdStatMap&)> logAppEvent;
    // The strategy client's refresh (forced or not).
    inline static std::function<void(bool)> strategyUpdate;
    // The install's attribution channel, the placement name of every mediation show.
    inline static std::function<std::string()> channel;
    // The current user class as a bit (1 organic, 2 dollar, 4 robux).
    inline static std::function<std::int32_t()> userType;
    // The first app record of a function id for a user type; none while no strategy is known.
    inline static std::function<std::optional<AppSwitchRecord>(std::int32_t funId, std::int32_t userType)> appRecord;
    // Registers an entry's re-read for updates of a function id (the strategy listener).
    inline static std::function<void(std::int32_t funId, std::function<void()> onUpdate)> addAppListener;
    // Settings of the SDK component.
    inline static std::function<std::string()> maxId;
    inline static std::function<std::string()> ironSourceId;
    inline static std::function<std::int32_t()> funStrategyIdApp;

    // Calls that fall back to the inert default when nothing is installed.
    // Without a recorder installed, events go to the game's analytics entry (StatisticsUtils).
    static void Statisics(const std::string& eventName, const AdStatMap& properties);
    static void SetSuperProperties(const AdStatMap& properties);
    static void AddMessage(const AdFunnelMessage& message) {
        if (addMessage) addMessage(message);
    }
    static void SaveAd(double revenue) {
        if (saveAd) saveAd(revenue);
    }
    // Without a recorder installed, the app event goes to the social SDK.
    static void LogAppEvent(const std::string& name, double value, const AdStatMap& parameters);
    static void StrategyUpdate(bool forced);
    static std::string Channel();
    static std::int32_t UserType();
    static std::optional<AppSwitchRecord> AppRecord(std::int32_t funId, std::int32_t type);
    static void AddAppListener(std::int32_t funId, std::function<void()> onUpdate);
    static std::string MaxId();
    static std::string IronSourceId();
    static std::int32_t FunStrategyIdApp();

    // Back to the inert defaults (tests).
    static void Reset() {
        statisics = {};
        setSuperProperties = {};
        addMessage = {};
        saveAd = {};
        logAppEvent = {};
        strategyUpdate = {};
        channel = {};
        userType = {};
        appRecord = {};
        addAppListener = {};
        maxId = {};
        ironSourceId = {};
        funStrategyIdApp = {};
    }
};
