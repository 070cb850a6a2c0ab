/*
 * Turns the mediation SDK's shared callbacks into the life cycle of one unit. Derived classes call
 * subscribe when they load and show; each event then reaches handle on the main thread, is matched
 * by unit id, and passes the load or the show acceptance check. The traits decide which handlers
 * go after a load answer and which event records the impression.
 */
#include "ads/MaxAdUnit.h"

#include "ads/OnMainThread.h"
#include "engine/sdk/SimAdNetwork.h"
#include "framework/runtime/LogUtils.h"

using engine::sdk::AdEvent;
using engine::sdk::AdEventKind;

engine::sdk::AdNetworkSdk& MaxAdUnit::sdk() { return engine::sdk::AdNetworks::Get("mediation"); }

std::string MaxAdUnit::adSource() {
    return networkName && !networkName->empty() ? *networkName : AdConstant::MAX;
}

std::optional<std::string> MaxAdUnit::adMinorPlacementId() {
    return networkPlacement && !networkPlacement->empty() ? networkPlacement : mPlacementId;
}

void MaxAdUnit::takeNames(const AdEvent& event) {
    // An event without info leaves the names from an earlier event in place.
    if (!event.hasInfo) return;
    networkName = event.networkName;
    networkPlacement = event.networkPlacement;
}

void MaxAdUnit::subscribe(const std::vector<AdEventKind>& kinds) {
    // Weak, because the unit owns the subscriptions that own this handler; a shared pointer would
    // keep the unit alive for ever.
    std::weak_ptr<MaxAdUnit> weak = std::static_pointer_cast<MaxAdUnit>(shared_from_this());
    for (AdEventKind kind : kinds) {
        if (subscriptions_.contains(kind)) continue;  // one handler per callback
        subscriptions_.emplace(kind, sdk().Subscribe(traits_.format, kind, [weak](const AdEvent& event) {
            OnMainThread(weak, [event](MaxAdUnit& unit) { unit.handle(event); });
        }));
    }
}

// Erasing the entry also lets a later subscribe add the kind again.
void MaxAdUnit::unsubscribe(AdEventKind kind) { subscriptions_.erase(kind); }

void MaxAdUnit::destroyInternal() {
    subscriptions_.clear();
    networkName.reset();
    networkPlacement.reset();
}

void MaxAdUnit::handle(const AdEvent& event) {
    // The SDK's callbacks are shared by all units of a format; after a destroy mPlacementId is empty.
    if (!mPlacementId || event.unitId != *mPlacementId) return;
    const std::string what = engine::sdk::EventName(event.kind);
    switch (event.kind) {
        case AdEventKind::Loaded:
            if (!acceptLoadAnswer(what)) return;
            // Names are taken before onAdLoaded, so a listener asking for adSource during that
            // call gets the filling network.
            takeNames(event);
            // The handlers go before the listener is told, since it may start another load from
            // inside the call. Removing them afterwards would drop the handlers which that new
            // load had just subscribed.
            if (traits_.loadHandlersGoAfterAnswer) {
                unsubscribe(AdEventKind::Loaded);
                unsubscribe(AdEventKind::LoadFailed);
            }
            onAdLoaded();
            return;
        case AdEventKind::LoadFailed:
            if (!acceptLoadAnswer(what)) return;
            if (traits_.loadHandlersGoAfterAnswer) {
                unsubscribe(AdEventKind::Loaded);
                unsubscribe(AdEventKind::LoadFailed);
            }
            onAdLoadError(event.error);
            return;
        // Expanding or collapsing a view only logs, so it returns before the show check.
        case AdEventKind::Expanded:
        case AdEventKind::Collapsed:
            Tsrn::LogUtils::d(std::string(traits_.viewLabel) + " ad " +
                              (event.kind == AdEventKind::Expanded ? "Expanded" : "Collapsed"));
            return;
        default:
            break;
    }
    if (!acceptShowAnswer(what)) return;
    switch (event.kind) {
        case AdEventKind::DisplayFailed: onAdShowError(event.error); return;
        case AdEventKind::Displayed:
            // With displayedRecordsNew and paidRecords both set, one show would call
            // onAdImpression twice, at Displayed and at Paid.
            if (traits_.displayedRecordsNew) onAdImpression();
            else onAdImpressionOld();
            return;
        case AdEventKind::Clicked: onAdClicked(); return;
        case AdEventKind::Reward: onVideoComplete(); return;
        case AdEventKind::Hidden:
            // For formats without a reward event the close can count as completion, which must
            // come before onAdClose.
            if (traits_.hiddenCompletes) onVideoComplete();
            onAdClose();
            return;
        case AdEventKind::Paid:
            // Revenue and names are stored first so that the impression carries them. With
            // paidRecords false, a paid event of 0.02 is only stored.
            setRealEcpm(event.revenue.value_or(0.0));
            takeNames(event);
            if (traits_.paidRecords) onAdImpression();
            return;
        default: return;
    }
}
