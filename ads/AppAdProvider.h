#pragma once
// The scene provider with the scene's pacing rules: trigger counting (first trigger, triggers skipped between
// offers), the switch, the delay after install, the interval since the scene's last answer and the daily cap, all
// from the scene's strategy record. Counters live in the key-value store under the scene name. Until the placement
// loader exists no unit is ever loaded, so a request the rules let through answers 0 ("show_ad_but_no_ad").
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/AdSceneProvider.h"
#include "ads/SceneStatistics.h"

// The pacing values of one scene's strategy record.
struct AdScenePacing {
    bool adSwitch = false;
    std::int64_t adDelayMillis = 0;
    std::int64_t adIntervalMillis = 0;
    std::int32_t adMax = 9999;
    std::int32_t firstTrigger = 0;
    std::int32_t adIntervalTime = 0;  // triggers skipped between two offered ones
};

class AppAdProvider : public AdSceneProvider {
public:
    // The scene's record for (scene id, user type), or none.
    using RecordSource = std::function<std::optional<AdScenePacing>(std::int64_t, std::int64_t)>;

    AppAdProvider(std::int32_t funId, std::int64_t sceneId, std::int64_t userType, std::string sceneName,
                  bool needShowTip, RecordSource source = {});

    void ShowAd(bool isNewCall, Tsrn::Action<std::int32_t> onContinue) override;
    void ShowViewAd(IAdViewPosition position) override;
    void HideViewAd() override {}
    bool needShow() override;
    bool hasAd() override { return false; }
    bool isAdShowing() override { return false; }
    void resetUserType(std::int32_t userType) override;

    void updateStrategy();
    std::int32_t getFunId() const { return mFunId; }
    std::int64_t sceneId() const { return mSceneId; }
    const std::string& sceneName() const { return mSceneName; }
    bool needShowTip() const { return mNeedShowTip; }
    std::int32_t getTriggerTotal() const { return triggerTotal; }
    std::int32_t getShowAdCount() const { return mShowAdCount; }

private:
    bool canShowAsSuccess(bool needStatistics);
    bool baseCanShowAsSuccess(bool needStatistics);
    bool canShowAsFail(bool needStatistics);
    void countTrigger();
    void triggerFail(const std::string& reason) const;

    std::int32_t mFunId;
    std::int64_t mSceneId;
    std::int64_t mUserType;
    std::string mSceneName;
    bool mNeedShowTip;
    RecordSource source_;
    std::string SP_KEY_LAST_SHOW_AD_TIME;
    std::string SP_KEY_LAST_SHOW_AD_COUNT;
    std::string SP_KEY_TRIGGER_TOTAL;
    SceneStatistics::AdStatisticBuilder adStatisticBuilder;

    bool hasRecord_ = false;
    AdScenePacing pacing_{.adMax = 0};  // before any record: switch off, cap 0
    std::int32_t mShowAdCount = 0;
    std::int64_t mLastShowAdTimeMills = 0;
    std::int32_t triggerTotal = 0;
    double lastCallShowTime = 0.0;  // unscaled seconds: a paused game must not drop every later request
};
