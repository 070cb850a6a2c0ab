#pragma once
// "max_ins_reward": the rewarded interstitial; all eight handlers at load, the impression recorded at displayed, the
// revenue only stored (for the next impression).
#include "ads/MaxFullScreenAd.h"

class MaxInsRewardAd : public MaxFullScreenAd {
public:
    MaxInsRewardAd()
        : MaxFullScreenAd(MaxTraits{
              .format = engine::sdk::AdFormat::RewardedInterstitial,
              .sdkName = "max_ins_reward",
              .adType = "rewardVideo",
              .atLoad = {K::Loaded, K::LoadFailed, K::DisplayFailed, K::Displayed, K::Clicked, K::Hidden, K::Reward,
                         K::Paid},
              .loadHandlersGoAfterAnswer = false,
              .atShow = {},
              .notReady = "MAX Rewarded interstitial Ad not ready",
              .displayedRecordsNew = true,
              .hiddenCompletes = false,
              .paidRecords = false,
              .viewLabel = "",
          }) {}

private:
    using K = engine::sdk::AdEventKind;
};
