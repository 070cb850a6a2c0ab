/*
 * Loads and shows app-open ads and carries the SDK's answers back to the unit. The answer to
 * loadInternal reaches onCompletion on the main thread, which stores the ad; show then subscribes
 * to that ad's events and presents it. Closures hold the unit weakly, so a pending answer does not
 * keep it alive.
 */
#include "ads/AdmobOpenAd.h"

#include "engine/log/Debug.h"
#include "engine/sdk/SimAdNetwork.h"
#include "framework/runtime/LogUtils.h"
#include "services/MinkrestThread.h"

using engine::sdk::AdEvent;
using engine::sdk::AdEventKind;

namespace {

// Runs `run` on the main thread in the next frame with the unit, if it is still alive.
template <class Fn>
void Post(const std::weak_ptr<AdmobOpenAd>& unit, Fn run) {
    // The lock is taken inside the queued closure, not before it, because the unit may be
    // destroyed between queueing and running.
    MinkrestThread::ExecuteUpdate([unit, run]() mutable {
        if (auto live = unit.lock()) run(*live);
    });
}

}  // namespace

void AdmobOpenAd::loadInternal() {
    // Number and flag are set before the SDK is called, so even an answer given during LoadAppOpen
    // finds them ready. If call 1 answers after call 2 has started, 1 differs from loadCall_ and
    // the answer is dropped.
    const std::uint64_t call = ++loadCall_;
    loadAnswered_ = false;
    // The unit must already be owned by a shared_ptr, or shared_from_this throws bad_weak_ptr.
    std::weak_ptr<AdmobOpenAd> weak = std::static_pointer_cast<AdmobOpenAd>(shared_from_this());
    engine::sdk::AdNetworks::Get("app_open")
        .LoadAppOpen(mPlacementId.value_or(""),
                     [weak, call](std::shared_ptr<engine::sdk::LoadedAd> loaded, const std::string& error) {
                         if (!loaded) engine::Debug::Log("Failed to load the ad. (reason: " + error + ")");
                         // The closure carries the shared pointer, so the ad survives until the
                         // main thread takes it; if the unit is gone by then, this reference goes
                         // with the closure.
                         Post(weak, [call, loaded, error](AdmobOpenAd& unit) { unit.onCompletion(call, loaded, error); });
                     });
}

void AdmobOpenAd::onCompletion(std::uint64_t call, std::shared_ptr<engine::sdk::LoadedAd> loaded,
                               const std::string& error) {
    // One answer per load call, and only for the current one; a later answer's ad is dropped with it.
    if (call != loadCall_ || loadAnswered_) {
        Tsrn::LogUtils::d(TAG + ", am_splash dropped an answer of an earlier load call");
        return;
    }
    if (!acceptLoadAnswer(loaded ? "loaded" : "load failed")) return;
    // Set only after acceptLoadAnswer agrees, so a refused answer does not use up the one answer
    // of this call.
    loadAnswered_ = true;
    if (!loaded) {
        errorStr = error;
        onAdLoadError(errorStr);
        return;
    }
    ad = std::move(loaded);  // before the fill is reported, so a loaded unit always holds its ad
    onAdLoaded();
}

bool AdmobOpenAd::currentShow(std::uint64_t show, std::string_view what) {
    if (show != showNumber_) {
        Tsrn::LogUtils::d(TAG + ", am_splash ignored " + std::string(what) + " of an earlier show");
        return false;
    }
    return acceptShowAnswer(what);
}

void AdmobOpenAd::show() {
    // Without an ad the error is reported at once, before beginShow and without using up a show
    // number.
    if (!ad) {
        onAdShowError(kNoAdToShow);
        return;
    }
    beginShow();
    // Each closure below keeps its own copy of this number. A dismissal of show 1 that runs after
    // show 2 has begun compares 1 with 2 in currentShow and is ignored.
    const std::uint64_t show = ++showNumber_;
    std::weak_ptr<AdmobOpenAd> weak = std::static_pointer_cast<AdmobOpenAd>(shared_from_this());
    callbacks_.clear();
    callbacks_.push_back(ad->Subscribe(AdEventKind::Hidden, [weak, show](const AdEvent&) {
        Tsrn::LogUtils::d("Closed app open ad");
        Post(weak, [show](AdmobOpenAd& unit) {
            if (unit.currentShow(show, "dismissed")) unit.onAdClose();
        });
    }));
    callbacks_.push_back(ad->Subscribe(AdEventKind::DisplayFailed, [weak, show](const AdEvent& event) {
        engine::Debug::Log("Failed to present the ad (reason: " + event.error + ")");
        Post(weak, [show, error = event.error](AdmobOpenAd& unit) {
            if (!unit.currentShow(show, "failed to present")) return;
            unit.errorStr = error;
            unit.onAdShowError(unit.errorStr);
        });
    }));
    callbacks_.push_back(ad->Subscribe(AdEventKind::Displayed, [weak, show](const AdEvent&) {
        Tsrn::LogUtils::d("Displayed app open ad");
        Post(weak, [show](AdmobOpenAd& unit) {
            if (unit.currentShow(show, "presented")) unit.onAdImpression();
        });
    }));
    callbacks_.push_back(ad->Subscribe(AdEventKind::Impression, [](const AdEvent&) {
        Tsrn::LogUtils::d("Recorded ad impression");
    }));
    // A paidValue of 2500 is stored as 2500.0 and stands for 0.0025 of the currency.
    callbacks_.push_back(ad->Subscribe(AdEventKind::Paid, [weak](const AdEvent& event) {
        engine::Debug::Log("Received paid event. (currency: " + event.currencyCode +
                           ", value: " + std::to_string(event.paidValue));
        // Stored on the SDK's thread, raw: millionths of the currency, as the SDK gives it.
        if (auto unit = weak.lock()) unit->setRealEcpm(static_cast<double>(event.paidValue));
    }));
    ad->Show();
}

void AdmobOpenAd::destroyInternal() {
    if (!ad) return;
    // Subscriptions are dropped first, while the ad they belong to is still held.
    callbacks_.clear();
    ad.reset();
}
