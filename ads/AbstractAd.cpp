/*
 * Carries one ad unit through load, show and close and reports what happens on the way. load arms
 * a time-out and asks the adapter through loadInternal; the adapter answers through the onAd...
 * methods, which write a log line, send the statistics gathered in mStatisticBuilder, move mState
 * and call the listeners. A load failure, a show failure or a close ends in destroySelf, which
 * empties the unit for reuse before the last callback goes out. Both impression entry points meet
 * in dealImpression, which books revenue once per fill and leaves the stored totals to a deferred
 * task.
 */
#include "ads/AbstractAd.h"

#include <cmath>
#include <exception>
#include <utility>

#include "ads/IInterstitialAd.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "framework/runtime/LogUtils.h"
#include "services/MinkrestThread.h"
#include "services/SpUtils.h"
#include "state/TimeSys.h"
#include "state/TimeUtils.h"

namespace {

constexpr float kLoadTimeoutSeconds = 60.0F;

// "{0}".."{4}" of a log format; a missing text fills as empty, as a null argument would.
std::string Fill(std::string_view format, const std::string (&args)[5]) {
    std::string out;
    out.reserve(format.size() + 64);
    for (std::size_t i = 0; i < format.size(); ++i) {
        // For "{0}, x" the match at index 0 appends args[0] and moves i to 2, so the loop goes on
        // at the comma. Inserted text is not scanned again: braces inside an error message stay as
        // they are, and so does a "{5}" in the format.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '4') {
            out += args[format[i + 1] - '0'];
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::int64_t Now() { return TimeUtils::CurrentTimeMillis(); }

}  // namespace

AbstractAd::AbstractAd() : mbTestDevice(engine::Debug::isDebugBuild()) {}

// The adapter's part is already gone here, so destroyInternal cannot be called; taking back the
// timer is what is left to do.
AbstractAd::~AbstractAd() { cancelTimeout(); }

bool AbstractAd::isFullScreen() const { return dynamic_cast<const IInterstitialAd*>(this) != nullptr; }

// Locking the weak pointer gives null, not an exception, when no shared_ptr owns the unit.
std::shared_ptr<IAd> AbstractAd::self() {
    std::shared_ptr<AbstractAd> held = weak_from_this().lock();
    return held;
}

void AbstractAd::logLine(std::string_view format, const std::string& fourth, const std::string& fifth) {
    if (!mbTestDevice) return;
    const std::string args[5] = {TAG, sdkName(), mSceneName.value_or(""), fourth, fifth};
    Tsrn::LogUtils::d(Fill(format, args));
}

void AbstractAd::addStatistic(const std::string& key, const std::optional<AdStatValue>& value) {
    // A missing or empty value leaves an earlier entry under the key as it was; it does not erase
    // it.
    if (!value) return;
    if (const auto* text = std::get_if<std::string>(&*value); text != nullptr && text->empty()) return;
    mStatisticBuilder.insert_or_assign(key, *value);
}

void AbstractAd::addSourceKeys() {
    addStatistic("ad_source", AdStatValue{adSource()});
    const std::optional<std::string> minor = adMinorPlacementId();
    addStatistic("minor_placement_id", minor ? std::optional<AdStatValue>(*minor) : std::nullopt);
}

void AbstractAd::setOtherStatistic(const std::string& key, const std::optional<AdStatValue>& value) {
    addStatistic(key, value);
}

void AbstractAd::statisics(const std::string& suffix) { AdUnitServices::Statisics("ad" + suffix, mStatisticBuilder); }

void AbstractAd::statisicsWithReason(const std::string& suffix, const std::string& error) {
    // The reason goes into a copy, so it does not travel with later events of the unit.
    AdStatMap copy = mStatisticBuilder;
    if (!error.empty()) copy.insert_or_assign("reason", AdStatValue{error});
    AdUnitServices::Statisics("ad" + suffix, copy);
}

void AbstractAd::setAdListener(const std::shared_ptr<IAdListener>& listener) {
    if (!listener) return;
    // Compared by object, so adding the same listener twice still gives one call. Entries whose
    // listener has died match nothing here and stay until destroySelf clears the list.
    for (const auto& held : mAdListenerList) {
        if (held.lock() == listener) return;
    }
    mAdListenerList.push_back(listener);
}

// Callbacks may add listeners or reset the unit, which changes mAdListenerList; looping over this
// copy keeps the iteration valid, and its strong pointers keep the listeners alive until the loop
// ends.
std::vector<std::shared_ptr<IAdListener>> AbstractAd::listenersCopy() const {
    std::vector<std::shared_ptr<IAdListener>> copy;
    copy.reserve(mAdListenerList.size());
    for (const auto& held : mAdListenerList) {
        if (auto listener = held.lock()) copy.push_back(std::move(listener));
    }
    return copy;
}

void AbstractAd::setAdId(const std::optional<std::string>& appPlacementId) {
    mAdId = appPlacementId;
    if (appPlacementId) addStatistic("app_placement_id", AdStatValue{*appPlacementId});
}

void AbstractAd::setSceneName(const std::optional<std::string>& sceneName) {
    mSceneName = sceneName;
    if (sceneName) addStatistic("ad_scene", AdStatValue{*sceneName});
}

void AbstractAd::cancelTimeout() {
    // -1 means no task is pending, so calling this repeatedly does nothing more.
    if (timerId == -1) return;
    if (TimeSys* timers = TimeSys::Instance()) timers->DelTimerTask(timerId);
    timerId = -1;
}

void AbstractAd::load(const std::optional<std::string>& unitId) {
    if (!unitId || unitId->empty()) {
        onAdLoadError("unit id is null");
        return;
    }
    // Read before LOADING overwrites it, because the last line of load decides by the state the
    // unit came in with.
    const std::int32_t entryState = mState;
    mPlacementId = unitId;
    mState = State::STATE_LOADING;
    addStatistic("ad_type", AdStatValue{adType()});
    addStatistic("ad_source", AdStatValue{adSource()});
    addStatistic("major_placement_id", AdStatValue{*mPlacementId});
    logLine("{0}, {1} <{2}> load {3}, {4}", mPlacementId.value_or(""), mAdId.value_or(""));
    // Start of the "duration" that onAdLoaded and onAdLoadError report.
    mLastRequestTime = Now();
    onAdRequest();
    // One time-out per load, always 60 s: a late answer of an earlier load never counts as this load's.
    cancelTimeout();
    if (TimeSys* timers = TimeSys::Instance()) {
        // The timer holds the unit weakly, so a pending time-out does not keep a released unit
        // alive.
        std::weak_ptr<AbstractAd> weak = weak_from_this();
        timerId = timers->AddTimerTask(
            kLoadTimeoutSeconds,
            [weak] {
                auto unit = weak.lock();
                if (!unit) return;
                // Forgotten first, so that cancelTimeout inside onAdLoadError does not try to
                // delete the task that is running right now.
                unit->timerId = -1;
                unit->mState = State::STATE_TIME_OUT;
                unit->onAdLoadError("time out");
            },
            TimeType::Second, 1);
    }
    // Asked last: an adapter that answers at once finds the state LOADING and a timer that its
    // answer can cancel.
    if (entryState != State::STATE_TIME_OUT) loadInternal();
}

void AbstractAd::onAdRequest() {
    logLine("{0}, {1} <{2}> request {3}", mPlacementId.value_or(""));
    statisics("_request");
    auto me = self();
    for (const auto& listener : listenersCopy()) listener->onAdRequest(me);
}

void AbstractAd::onAdLoaded() {
    // The counter is shared by all units, so a fill of any format, a banner too, starts it again
    // from 0.
    loadAdFailTimes = 0;
    cancelTimeout();
    mIsAdImpression = false;
    mIsAdClick = false;
    mHasCallShow = false;
    mLastLoadedTime = Now();
    logLine("{0}, {1} <{2}> loaded {3}, {4}", mPlacementId.value_or(""), engine::text::ToString(getRealEcpm()));
    // A repeated fill of a loaded unit renews its load time and flags, but sends no second event
    // and no second callback.
    if (mState == State::STATE_LOADED) return;
    // Belongs to this one event; it is erased after sending so that show, click and close events
    // do not carry it.
    addStatistic("duration", AdStatValue{mLastLoadedTime - mLastRequestTime});
    addSourceKeys();
    statisics("_load_success");
    mStatisticBuilder.erase("duration");
    mState = State::STATE_LOADED;
    auto me = self();
    for (const auto& listener : listenersCopy()) listener->onAdLoaded(me);
}

void AbstractAd::onAdLoadError(const std::string& error) {
    const std::string type = adType();
    // Banner and MRec failures are reported like the others but do not count towards the refresh.
    // With the counter at 4, an interstitial failure makes it 5, and 5 % 5 == 0 triggers the
    // update; the next one comes at 10.
    if (type != AdConstant::BANNER && type != AdConstant::MRec) {
        ++loadAdFailTimes;
        if (loadAdFailTimes % 5 == 0) AdUnitServices::StrategyUpdate(true);
    }
    cancelTimeout();
    logLine("{0}, {1} <{2}> load error [{3}], {4}", error, mPlacementId.value_or(""));
    mStatisticBuilder.insert_or_assign("duration", AdStatValue{Now() - mLastRequestTime});
    statisicsWithReason("_load_fail", error);
    // Short-lived: destroyInternal still sees this state, while the listeners already find INIT.
    mState = State::STATE_LOAD_FAILED;
    // Reset before telling the listeners: one of them may start the next load of this very unit, which a reset
    // afterwards would cancel (its time-out, listeners and unit id gone), leaving the placement stuck.
    auto listeners = listenersCopy();
    destroySelf();
    for (const auto& listener : listeners) listener->onLoadError(error);
}

void AbstractAd::onAdShowError(const std::string& error) {
    logLine("{0}, {1} <{2}> show error [{3}], {4}", error, mPlacementId.value_or(""));
    statisicsWithReason("_show_fail", error);
    mState = State::STATE_SHOW_FAILED;
    auto me = self();
    // Copied before destroySelf empties the list. The unit handed to the listeners is already
    // reset, so its placement id is null by then.
    auto listeners = listenersCopy();
    destroySelf();
    for (const auto& listener : listeners) listener->onShowError(me, error);
}

AdFunnelMessage AbstractAd::funnelMessage(std::int32_t state) {
    AdFunnelMessage message;
    message.state = state;
    message.adScene = mSceneName;
    message.adSource = adSource();
    message.adType = adType();
    message.adId = mAdId;
    message.adMajorId = mPlacementId;
    message.adMinorId = adMinorPlacementId();
    message.priority = mPriority;
    return message;
}

void AbstractAd::onAdClicked() {
    // One click counts per fill; onAdLoaded and destroySelf clear the flag.
    if (mIsAdClick) {
        logLine("{0}, {1} <{2}> has been click  {3}", mPlacementId.value_or(""));
        return;
    }
    logLine("{0}, {1} <{2}> click {3}", mPlacementId.value_or(""));
    statisics("_click");
    AdUnitServices::AddMessage(funnelMessage(4));
    mIsAdClick = true;
    mState = State::STATE_CLICKED;
    auto me = self();
    for (const auto& listener : listenersCopy()) listener->onAdClicked(me);
}

void AbstractAd::onAdImpression() {
    // This path always takes the new time, while onAdImpressionOld keeps a time already set. If
    // both arrive, "ad_show" and "ad_show_old" are both sent, but dealImpression lets the first
    // one through and ignores the second.
    mLastShowedTime = Now();
    logLine("{0}, {1} <{2}> newimpression {3} {4}", mPlacementId.value_or(""), engine::text::ToString(mLastShowedTime));
    addSourceKeys();
    statisics("_show");
    dealImpression();
}

void AbstractAd::onAdImpressionOld() {
    if (mLastShowedTime == 0) {
        mLastShowedTime = Now();
        logLine("{0}, {1} <{2}> oldimpression {3} {4}", mPlacementId.value_or(""),
                engine::text::ToString(mLastShowedTime));
    }
    addSourceKeys();
    statisics("_show_old");
    dealImpression();
}

void AbstractAd::dealImpression() {
    if (mIsAdImpression) {
        logLine("{0}, {1} <{2}> has been impression {3}", mPlacementId.value_or(""));
        return;
    }
    logLine("{0}, {1} <{2}> impression {3}", mPlacementId.value_or(""));
    mIsAdImpression = true;
    mState = State::STATE_SHOWING;
    // Read once, so the funnel message, the LTV event and the deferred totals all use the same
    // amount, even if setRealEcpm stores another in the meantime.
    const double revenue = getRealEcpm();
    AdFunnelMessage message = funnelMessage(3);
    // Revenue of one impression turned into a rate per thousand: 0.012 becomes 12.0.
    message.adEcpm = revenue * 1000.0;
    AdUnitServices::AddMessage(message);
    AdUnitServices::LogAppEvent("ad_show", 1.0, mStatisticBuilder);
    // A copy again, which keeps "ad_revenue" out of the close event.
    AdStatMap ltv = mStatisticBuilder;
    ltv.insert_or_assign("ad_revenue", AdStatValue{revenue});
    AdUnitServices::Statisics("LTV", ltv);
    // The bookkeeping runs a frame later; it books the revenue of this impression and tells the listeners who were
    // listening when it was recorded, even if the unit closes in between.
    std::weak_ptr<AbstractAd> weak = weak_from_this();
    auto listeners = listenersCopy();
    MinkrestThread::ExecuteUpdate([weak, listeners, revenue] {
        // The listeners are held strongly until the task runs, the unit is not: if it is gone by
        // then, nothing is booked and nobody is told.
        if (auto unit = weak.lock()) unit->onAdImpressionThread(revenue, listeners);
    });
}

void AbstractAd::onAdImpressionThread() { onAdImpressionThread(getRealEcpm(), listenersCopy()); }

void AbstractAd::onAdImpressionThread(double revenue, const std::vector<std::shared_ptr<IAdListener>>& listeners) {
    // Running totals over all units, kept in SpUtils. With 7 and 1.25 stored, a revenue of 0.25
    // writes 8 and 1.5, and the same two figures go out as super properties.
    const std::int32_t times = SpUtils::get("ad_times", std::int32_t{0}) + 1;
    const float ltv = SpUtils::get("LTV", 0.0F) + static_cast<float>(revenue);
    SpUtils::set("ad_times", times);
    SpUtils::set("LTV", ltv);
    AdStatMap super;
    super.insert_or_assign("ad_times", AdStatValue{times});
    super.insert_or_assign("LTV", AdStatValue{ltv});
    AdUnitServices::SetSuperProperties(super);
    if (isFullScreen()) AdUnitServices::SaveAd(revenue);
    auto me = self();
    for (const auto& listener : listeners) listener->onAdShow(me);
}

std::int64_t AbstractAd::useTimes() const {
    if (mLastShowedTime == 0) return 0;
    // Milliseconds to whole seconds, rounded down: 12999 ms gives 12.
    return (Now() - mLastShowedTime) / 1000;
}

void AbstractAd::onVideoComplete() {
    // The listeners are not called here; their onVideoComplete comes from onAdClose.
    logLine("{0}, {1} <{2}> VideoComplete {3}", mPlacementId.value_or(""));
    mStatisticBuilder.insert_or_assign("use_times", AdStatValue{useTimes()});
    statisics("_video_complete");
    mState = State::STATE_VIDEO_COMPLETE;
}

void AbstractAd::onSkippedVideo() {
    logLine("{0}, {1} <{2}> SkippedVideo {3}", mPlacementId.value_or(""));
    statisics("_skipped_video");
    mState = State::STATE_SKIPPED_VIDEO;
    for (const auto& listener : listenersCopy()) listener->onSkippedVideo();
}

void AbstractAd::onAdClose() {
    // Stops a second close that arrives while the listeners' onVideoComplete calls are running.
    // After destroy the state is INIT, and acceptShowAnswer turns late answers away.
    if (mState == State::STATE_CLOSED) return;
    logLine("{0}, {1} <{2}> close {3}", mPlacementId.value_or(""));
    mState = State::STATE_CLOSED;
    // Marks a close that had no impression before it. It must be set before "_close" is sent, and
    // destroy clears it with the rest.
    if (!mIsAdImpression) mStatisticBuilder.insert_or_assign("adAbnormal", AdStatValue{std::string("noShowCallback")});
    if (adType() == AdConstant::REWARD) {
        mStatisticBuilder.insert_or_assign("use_times", AdStatValue{useTimes()});
        statisics("_video_complete_v2");
    }
    statisics("_close");
    auto listeners = listenersCopy();
    for (const auto& listener : listeners) listener->onVideoComplete();
    // The events above need the statistics and ids that this clears, so it comes after them. It
    // comes before onAdClose so that a listener can load the same unit again from that callback.
    destroy();
    auto me = self();
    for (const auto& listener : listeners) listener->onAdClose(me);
}

void AbstractAd::destroy() {
    logLine("{0}, {1} <{2}> destroy {3}", mPlacementId.value_or(""));
    destroySelf();
}

void AbstractAd::destroySelf() {
    // A std::exception from the adapter must not stop the reset below, or the unit would keep its
    // old state and listeners.
    try {
        destroyInternal();
    } catch (const std::exception& failure) {
        if (mbTestDevice) Tsrn::LogUtils::e(TAG + ",destory error: " + failure.what());
    }
    mState = State::STATE_INIT;
    // Listeners, ad id and statistics go, so they have to be set again before the next load.
    // mSceneName and mPriority stay, but the "ad_scene" key returns only through setSceneName.
    mAdListenerList.clear();
    mStatisticBuilder.clear();
    mIsAdImpression = false;
    mIsAdClick = false;
    mHasCallShow = false;
    mPlacementId.reset();
    mAdId.reset();
    mLastLoadedTime = 0;
    mLastShowedTime = 0;
    mInShow = false;
    cancelTimeout();
}

bool AbstractAd::isValid() {
    if (mState == State::STATE_CLOSED) {
        logLine("{0}, {1} <{2}> destroyed {3}", mPlacementId.value_or(""));
        return false;
    }
    // After a reset mLastLoadedTime is 0, which makes the age far longer than the period, so an
    // unloaded unit is not valid. An age of exactly 14400000 ms is too old as well.
    return Now() - mLastLoadedTime < AD_VALID_PERIOD;
}

void AbstractAd::setRealEcpm(double revenue) {
    // NaN is not less than 0, so the sign test alone would let it through.
    if (!std::isfinite(revenue) || revenue < 0.0) {
        engine::Debug::LogWarning(TAG + ", " + sdkName() + " revenue " + engine::text::ToString(revenue) +
                                  " is not a number of 0 or more; 0 is booked");
        revenue = 0.0;
    }
    // Relaxed order is enough, as no other data is published together with this number.
    mRealEcpm.store(revenue, std::memory_order_relaxed);
}

bool AbstractAd::acceptLoadAnswer(std::string_view what) {
    // INIT also covers a fill that arrives after the time-out, since onAdLoadError has reset the
    // unit by then.
    const bool ok = mState != State::STATE_INIT && !(isFullScreen() && mInShow);
    if (!ok) ignoredLine(what);
    return ok;
}

bool AbstractAd::acceptShowAnswer(std::string_view what) {
    const bool ok = mState != State::STATE_INIT && (isFullScreen() ? mInShow : true);
    if (!ok) ignoredLine(what);
    return ok;
}

// Unlike logLine, this writes whatever mbTestDevice says.
void AbstractAd::ignoredLine(std::string_view what) {
    Tsrn::LogUtils::d(TAG + ", " + sdkName() + " <" + mSceneName.value_or("") + "> ignored " + std::string(what) +
                      " " + mPlacementId.value_or("") + " in state " + std::to_string(mState) +
                      (mInShow ? " (showing)" : ""));
}
