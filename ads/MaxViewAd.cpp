/*
 * Drives a view-format unit through the mediation SDK. Loading creates the view and reports it
 * filled in the same call, showing places and reveals it, and hiding closes the unit. The format
 * and the placement id together name the view in each of these SDK calls.
 */
#include "ads/MaxViewAd.h"

#include "engine/math/Color.h"

MaxTraits MaxViewAd::ViewTraits(engine::sdk::AdFormat format, const char* sdkName, const char* adType,
                                 const char* label) {
    using K = engine::sdk::AdEventKind;
    return MaxTraits{
        .format = format,
        .sdkName = sdkName,
        .adType = adType,
        .atLoad = {K::Loaded, K::LoadFailed, K::Clicked, K::Paid, K::Expanded, K::Collapsed},
        .loadHandlersGoAfterAnswer = false,
        .atShow = {},
        .notReady = nullptr,
        .displayedRecordsNew = false,
        .hiddenCompletes = false,
        .paidRecords = true,
        .viewLabel = label,
    };
}

void MaxViewAd::loadInternal() {
    // Subscribed before the view exists, so an event raised during CreateView already finds its
    // handlers.
    subscribe(traits_.atLoad);
    const std::string unitId = mPlacementId.value_or("");
    sdk().CreateView(traits_.format, unitId, static_cast<int>(createdAt_));
    if (clearBackground_) sdk().SetViewBackground(traits_.format, unitId, engine::Color::clear());
    onAdLoaded();
}

void MaxViewAd::show(IAdViewPosition position) {
    const auto value = static_cast<std::int32_t>(position);
    // Values 0 to 8 pass through; a cast value such as 9 or -1 falls back to TopCenter.
    const IAdViewPosition placed = value >= 0 && value <= 8 ? position : IAdViewPosition::TopCenter;
    const std::string unitId = mPlacementId.value_or("");
    sdk().UpdateViewPosition(traits_.format, unitId, static_cast<int>(placed));
    sdk().SetViewPlacement(traits_.format, unitId, AdUnitServices::Channel());
    sdk().ShowView(traits_.format, unitId);
}

void MaxViewAd::hide() {
    // Without a placement id onAdClose is not reported either.
    if (!mPlacementId) return;
    (void)sdk().HideView(traits_.format, *mPlacementId);  // a refused hide closes all the same
    onAdClose();
}
