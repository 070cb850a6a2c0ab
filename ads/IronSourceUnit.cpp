/*
 * Drives the second network's rewarded and interstitial units from a table of traits. Loading and
 * showing each subscribe their own set of event kinds, and the events come back through
 * OnMainThread into handle. There, load answers and show answers pass separate acceptance checks
 * before they reach the base unit's callbacks. The filling network's names arrive with the
 * impression and last until destroyInternal.
 */
#include "ads/IronSourceUnit.h"

#include "ads/OnMainThread.h"
#include "engine/sdk/SimAdNetwork.h"

using engine::sdk::AdEvent;
using engine::sdk::AdEventKind;
using engine::sdk::AdFormat;

// Unavailable is a load answer for this format only; the interstitial table does not subscribe to
// it.
IronSourceRewardAd::IronSourceRewardAd()
    : IronSourceUnit({.format = AdFormat::Rewarded,
                      .sdkName = "iron_reward",
                      .adType = "rewardVideo",
                      .atLoad = {AdEventKind::Loaded, AdEventKind::Unavailable, AdEventKind::LoadFailed},
                      .atShow = {AdEventKind::Displayed, AdEventKind::Hidden, AdEventKind::DisplayFailed,
                                 AdEventKind::Reward, AdEventKind::Clicked, AdEventKind::Impression},
                      .notReady = "IronSource reward Ad not ready"}) {}

IronSourceInsAd::IronSourceInsAd()
    : IronSourceUnit({.format = AdFormat::Interstitial,
                      .sdkName = "iron_ins",
                      .adType = "interstitial",
                      .atLoad = {AdEventKind::Loaded, AdEventKind::LoadFailed},
                      .atShow = {AdEventKind::Displayed, AdEventKind::Clicked, AdEventKind::DisplayFailed,
                                 AdEventKind::Hidden, AdEventKind::Impression},
                      .notReady = "IronSource interstitial Ad not ready"}) {}

engine::sdk::AdNetworkSdk& IronSourceUnit::sdk() { return engine::sdk::AdNetworks::Get("second_network"); }

// The constant stands in until an impression has brought a non-empty network name.
std::string IronSourceUnit::adSource() {
    return networkName && !networkName->empty() ? *networkName : AdConstant::IRONSOURCE;
}

// Falls back to the unit's own placement id in the same way.
std::optional<std::string> IronSourceUnit::adMinorPlacementId() {
    return networkPlacement && !networkPlacement->empty() ? networkPlacement : mPlacementId;
}

void IronSourceUnit::subscribe(const std::vector<AdEventKind>& kinds) {
    // The handler holds a weak pointer: the unit owns its subscriptions, so a shared one would
    // form a cycle and the unit would never be freed.
    std::weak_ptr<IronSourceUnit> weak = std::static_pointer_cast<IronSourceUnit>(shared_from_this());
    for (AdEventKind kind : kinds) {
        // Repeated loads and shows come through here again; a second handler for the same kind
        // would deliver each event twice.
        if (subscriptions_.contains(kind)) continue;
        subscriptions_.emplace(kind, sdk().Subscribe(traits_.format, kind, [weak](const AdEvent& event) {
            OnMainThread(weak, [event](IronSourceUnit& unit) { unit.handle(event); });
        }));
    }
}

void IronSourceUnit::loadInternal() {
    // Subscribed before Load, so an answer given during the call is heard.
    subscribe(traits_.atLoad);
    sdk().Load(traits_.format, {});
    // A video the network already holds fills at once; its own callback that follows only re-arms.
    if (sdk().IsReady(traits_.format, {})) onAdLoaded();
}

void IronSourceUnit::show() {
    // A unit that is not ready reports its error without beginning a show or adding show handlers.
    if (!sdk().IsReady(traits_.format, {})) {
        onAdShowError(traits_.notReady);
        return;
    }
    beginShow();
    // The show handlers must be in place before Show, or an early display or failure event would
    // be lost.
    subscribe(traits_.atShow);
    sdk().Show(traits_.format, {}, {});
}

void IronSourceUnit::destroyInternal() {
    // Dropping the handles ends the subscriptions, and a later load or show can subscribe afresh.
    subscriptions_.clear();
    networkName.reset();
    networkPlacement.reset();
}

bool IronSourceUnit::isValidInternal() { return sdk().IsReady(traits_.format, {}); }

void IronSourceUnit::handle(const AdEvent& event) {
    const std::string what = engine::sdk::EventName(event.kind);
    switch (event.kind) {
        case AdEventKind::Loaded:
            if (acceptLoadAnswer(what)) onAdLoaded();
            return;
        case AdEventKind::Unavailable:
            // This event is reported with a fixed text, while LoadFailed passes on the network's
            // own error.
            if (acceptLoadAnswer(what)) onAdLoadError("iron_reward_load_error");
            return;
        case AdEventKind::LoadFailed:
            if (acceptLoadAnswer(what)) onAdLoadError(event.error);
            return;
        default:
            break;
    }
    // Everything that is not a load answer must belong to a running show; otherwise it is dropped
    // here.
    if (!acceptShowAnswer(what)) return;
    switch (event.kind) {
        case AdEventKind::Hidden: onAdClose(); return;
        case AdEventKind::DisplayFailed: onAdShowError(event.error); return;
        case AdEventKind::Reward: onVideoComplete(); return;
        case AdEventKind::Clicked: onAdClicked(); return;
        case AdEventKind::Impression:
            if (!event.hasInfo) return;  // impression data absent: nothing to record
            // Names and revenue are stored before onAdImpression, so whatever reads adSource or
            // the revenue from there sees this impression's values. A missing revenue counts as
            // 0.0.
            networkName = event.networkName;
            networkPlacement = event.networkPlacement;
            setRealEcpm(event.revenue.value_or(0.0));
            onAdImpression();
            return;
        default: return;  // opened, show succeeded: nothing
    }
}
