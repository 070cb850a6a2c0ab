/*
 * Decides whether one ad scene may show an ad now and reports refusals with a reason. ShowAd and
 * ShowViewAd count triggers and then run two gates: canShowAsSuccess for the switch, install
 * delay, trigger rhythm and time gap, and canShowAsFail for the daily cap. The counters come from
 * SpUtils at construction; the pacing comes from source_ and is asked for again as long as no
 * record is known.
 */
#include "ads/AppAdProvider.h"

#include <utility>

#include "engine/time/Time.h"
#include "services/MinkrestManager.h"
#include "services/SpUtils.h"
#include "state/TimeUtils.h"

namespace {
// Remainder of truncating division; a divisor of 0 leaves the dividend.
std::int32_t Remainder(std::int32_t n, std::int32_t k) { return k == 0 ? n : n % k; }

// A device clock set back makes the elapsed time negative: that counts as passed, so no scene is locked out.
bool WithinGap(std::int64_t gapMillis, std::int64_t since, std::int64_t now) {
    const std::int64_t elapsed = now - since;
    // The end is inclusive: with a gap of 30000 an elapsed 30000 is still inside, 30001 is not.
    return elapsed >= 0 && gapMillis >= elapsed;
}
}  // namespace

// Members are initialised in the order the class declares them, so mSceneName must be declared
// before the keys and the builder that read it. They use the member because the parameter has been
// moved from.
AppAdProvider::AppAdProvider(std::int32_t funId, std::int64_t sceneId, std::int64_t userType, std::string sceneName,
                             bool needShowTip, RecordSource source)
    : mFunId(funId),
      mSceneId(sceneId),
      mUserType(userType),
      mSceneName(std::move(sceneName)),
      mNeedShowTip(needShowTip),
      source_(std::move(source)),
      SP_KEY_LAST_SHOW_AD_TIME(mSceneName + "_show_ad_time"),
      SP_KEY_LAST_SHOW_AD_COUNT(mSceneName + "_show_ad_count"),
      SP_KEY_TRIGGER_TOTAL(mSceneName + "_trigger_total"),
      adStatisticBuilder(SceneStatistics::AdStatisticBuilder::newInstance(mSceneName)) {
    updateStrategy();
    const std::string storedTime = SpUtils::get(SP_KEY_LAST_SHOW_AD_TIME, "0");
    std::int64_t lastTime = 0;
    try {
        lastTime = std::stoll(storedTime);
    } catch (const std::exception&) {
        lastTime = 0;  // an unreadable stored time counts as no answer yet
    }
    // The stored count holds only for the day of the stored time; on another day it restarts at 0,
    // in storage too.
    if (TimeUtils::isSameDayOfMillis(lastTime, TimeUtils::CurrentTimeMillis())) {
        mShowAdCount = SpUtils::get(SP_KEY_LAST_SHOW_AD_COUNT, 0);
        mLastShowAdTimeMills = lastTime;
    } else {
        mShowAdCount = 0;
        SpUtils::set(SP_KEY_LAST_SHOW_AD_COUNT, 0);
    }
    triggerTotal = SpUtils::get(SP_KEY_TRIGGER_TOTAL, 0);
}

void AppAdProvider::updateStrategy() {
    if (!source_) return;
    // Without an answer the last known pacing stays in force and hasRecord_ is not cleared.
    if (std::optional<AdScenePacing> record = source_(mSceneId, mUserType)) {
        pacing_ = *record;
        hasRecord_ = true;
    }
}

void AppAdProvider::resetUserType(std::int32_t userType) {
    mUserType = userType;
    updateStrategy();
}

void AppAdProvider::triggerFail(const std::string& reason) const {
    SceneStatistics::AdStatisticBuilder::newInstance(&adStatisticBuilder)
        .addError(reason)
        .statistic(SceneStatistics::PREFIX + SceneStatistics::EVENT_SUFFIX_AD_TRIGGER_FAIL);
}

bool AppAdProvider::baseCanShowAsSuccess(bool needStatistics) {
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    const char* reason = nullptr;
    // The first rule that refuses names the reason. With adDelayMillis 60000, 59999 ms after
    // install is refused and 60000 passes; an install time in the future counts as passed.
    if (!pacing_.adSwitch) {
        reason = "ad_switch_false";
    } else if (const std::int64_t sinceInstall = now - MinkrestManager::GetInstance().mFirstInstallTime;
               sinceInstall >= 0 && sinceInstall < pacing_.adDelayMillis) {
        reason = "ad_delay";
    } else if (WithinGap(pacing_.adIntervalMillis, mLastShowAdTimeMills, now)) {
        reason = "ad_interval";
    }
    if (reason == nullptr) return true;
    if (needStatistics) triggerFail(reason);
    return false;
}

bool AppAdProvider::canShowAsSuccess(bool needStatistics) {
    const std::int32_t k = pacing_.adIntervalTime + 1;
    if (triggerTotal < pacing_.firstTrigger) {
        triggerFail("first_trigger");
        return false;
    }
    // Expects the current trigger to be counted already, hence the minus 1. With adIntervalTime 2,
    // k is 3 and triggers 1, 4 and 7 pass; if firstTrigger is 3, trigger 3 still fails here and 4
    // is the first to pass.
    if (Remainder(triggerTotal - 1, k) != 0) {
        triggerFail("ad_interval_time");
        return false;
    }
    return baseCanShowAsSuccess(needStatistics);
}

bool AppAdProvider::canShowAsFail(bool needStatistics) {
    // This check also changes state: on a new day it clears the count in memory.
    if (!TimeUtils::isSameDayOfMillis(mLastShowAdTimeMills, TimeUtils::CurrentTimeMillis())) {
        mShowAdCount = 0;
        return true;
    }
    if (mShowAdCount < pacing_.adMax) return true;
    if (needStatistics) triggerFail("ad_max");
    return false;
}

bool AppAdProvider::needShow() {
    if (!hasRecord_) updateStrategy();
    const std::int32_t n = triggerTotal;
    // Looks one trigger ahead without counting it: after n triggers the next is n + 1, so its
    // rhythm test is n % k. With adIntervalTime 2 and n 3, 3 % 3 is 0, which agrees with trigger 4
    // passing in canShowAsSuccess.
    if (n + 1 < pacing_.firstTrigger) return false;
    if (Remainder(n, pacing_.adIntervalTime + 1) != 0) return false;
    return baseCanShowAsSuccess(false);
}

void AppAdProvider::countTrigger() {
    ++triggerTotal;
    SpUtils::set(SP_KEY_TRIGGER_TOTAL, triggerTotal);
}

void AppAdProvider::ShowAd(bool isNewCall, Tsrn::Action<std::int32_t> onContinue) {
    const double now = engine::Time::unscaledTimeAsDouble();
    // A call less than one second after the last accepted one is dropped whole: nothing is counted
    // or reported and onContinue does not run. Dropped calls do not extend the second.
    if (now - lastCallShowTime < 1.0) return;
    lastCallShowTime = now;
    if (isNewCall) countTrigger();
    if (!hasRecord_) updateStrategy();

    // Both gates run before either result is used, so one trigger can report two reasons. When
    // both refuse, the caller gets 1, not 0, as this gate is tested first.
    const bool a = canShowAsSuccess(true);
    const bool b = canShowAsFail(true);
    const bool ready = false;  // no placement loader yet: nothing is ever loaded
    SceneStatistics::AdStatisticBuilder::newInstance(&adStatisticBuilder)
        .addKeyValue("is_effective", a && b)
        .addKeyValue("is_ready", ready)
        .statistic(SceneStatistics::PREFIX + SceneStatistics::EVENT_SUFFIX_AD_TRIGGER);
    // Refusals go straight to the caller and are not counted as answers.
    if (!a) {
        onContinue(1);
        return;
    }
    if (!b) {
        onContinue(0);
        return;
    }
    triggerFail("show_ad_but_no_ad");
    onContinue(0);
}

void AppAdProvider::ShowViewAd(IAdViewPosition /*position*/) {
    // Every call counts here, with no one-second guard, and adds to the same total that ShowAd
    // uses.
    countTrigger();
    if (!hasRecord_) updateStrategy();
    const bool a = canShowAsSuccess(true);
    const bool b = canShowAsFail(true);
    SceneStatistics::AdStatisticBuilder::newInstance(&adStatisticBuilder)
        .addKeyValue("is_effective", a && b)
        .addKeyValue("is_ready", false)
        .statistic(SceneStatistics::PREFIX + SceneStatistics::EVENT_SUFFIX_AD_TRIGGER);
    if (a && b) triggerFail("show_ad_but_no_ad");
}
