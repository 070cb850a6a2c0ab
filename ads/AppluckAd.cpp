/*
 * Takes a web ad through the base unit's load and show steps, though nothing is fetched per unit.
 * A load fails when the switch is off, fills at once when the SDK is up, and otherwise waits for
 * init success. Showing opens the page, and the ads-hidden callback later settles the outcome and
 * closes the unit. Both SDK callbacks go through OnMainThread with a weak pointer, so queued work
 * does not keep a unit alive.
 */
#include "ads/AppluckAd.h"

#include "ads/AppLuckManager.h"
#include "ads/OnMainThread.h"
#include "framework/runtime/LogUtils.h"

namespace {

// Member delegates of the unit: the same unit and operation make the same handler, so the SDK ignores a repeat.
engine::Delegate<void()> ReadyHook(const std::shared_ptr<AppluckAd>& unit, void (AppluckAd::*method)()) {
    return engine::Delegate<void()>(unit, method);
}

}  // namespace

void AppluckAd::loadInternal() {
    if (!AppLuckManager::Instance().isSwitch) {
        onAdLoadError("no_switch");
        return;
    }
    if (AppLuckManager::sdk().IsInit()) {
        adLoad();
        return;
    }
    auto self = std::static_pointer_cast<AppluckAd>(shared_from_this());
    AppLuckManager::sdk().AddInitSuccess(ReadyHook(self, &AppluckAd::onSdkReady));
}

void AppluckAd::onSdkReady() {
    auto self = std::static_pointer_cast<AppluckAd>(shared_from_this());
    OnMainThread(std::weak_ptr<AppluckAd>(self), [](AppluckAd& unit) {
        // The load may have ended while the unit waited, so only an accepted answer goes on to
        // adLoad.
        if (unit.acceptLoadAnswer("init success")) unit.adLoad();
    });
}

void AppluckAd::adLoad() {
    auto self = std::static_pointer_cast<AppluckAd>(shared_from_this());
    // The hidden hook goes in before the fill is reported, because a listener may show the unit
    // from inside onAdLoaded.
    AppLuckManager::sdk().AddAdsHidden(engine::Delegate<void(std::string, std::int32_t)>(self, &AppluckAd::onAdsHidden));
    onAdLoaded();
}

void AppluckAd::show() {
    beginShow();
    AppLuckManager::sdk().Open(mPlacementId.value_or(""), mode_);
    onAdImpression();
}

void AppluckAd::onAdsHidden(std::string key, std::int32_t status) {
    auto self = std::static_pointer_cast<AppluckAd>(shared_from_this());
    OnMainThread(std::weak_ptr<AppluckAd>(self), [key, status](AppluckAd& unit) {
        // The callback names a placement key, not a unit; a unit without a placement id matches
        // none.
        if (!unit.mPlacementId || key != *unit.mPlacementId) {
            Tsrn::LogUtils::d(AbstractAd::TAG + ", " + unit.sdkName() + " ignored ads hidden of another key");
            return;
        }
        if (!unit.acceptShowAnswer("ads hidden")) return;
        // The outcome is reported before the close: status 1 gives onVideoComplete then onAdClose,
        // status 0 gives onSkippedVideo then onAdClose.
        if (status == 1) unit.onVideoComplete();
        else unit.onSkippedVideo();
        unit.onAdClose();
    });
}

void AppluckAd::destroyInternal() {
    // shared_from_this needs a living shared owner, so this cannot be called from a destructor.
    auto self = std::static_pointer_cast<AppluckAd>(shared_from_this());
    // The init hook goes too: a unit destroyed while waiting for the SDK must not load when it arrives.
    AppLuckManager::sdk().RemoveInitSuccess(ReadyHook(self, &AppluckAd::onSdkReady));
    if (AppLuckManager::sdk().IsInit()) {
        AppLuckManager::sdk().RemoveAdsHidden(
            engine::Delegate<void(std::string, std::int32_t)>(self, &AppluckAd::onAdsHidden));
    }
}
