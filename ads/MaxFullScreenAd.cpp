/*
 * Loads and shows full-screen mediation units by placement id, subscribing to the events of each
 * step before asking the SDK for it.
 */
#include "ads/MaxFullScreenAd.h"

void MaxFullScreenAd::loadInternal() {
    subscribe(traits_.atLoad);
    sdk().Load(traits_.format, mPlacementId.value_or(""));
}

void MaxFullScreenAd::show() {
    const std::string unitId = mPlacementId.value_or("");
    // An unready unit ends with the table's error, before beginShow marks a show as started.
    if (!sdk().IsReady(traits_.format, unitId)) {
        onAdShowError(traits_.notReady);
        return;
    }
    beginShow();
    subscribe(traits_.atShow);
    sdk().Show(traits_.format, unitId, AdUnitServices::Channel());
}

bool MaxFullScreenAd::isValidInternal() { return sdk().IsReady(traits_.format, mPlacementId.value_or("")); }
