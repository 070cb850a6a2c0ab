/*
 * Sets the shared full-screen unit up for rewarded ads, with load and show events in separate
 * lists and no code beyond the constructor.
 */
#pragma once
// "max_reward": the mediation SDK's rewarded format.
#include "ads/MaxFullScreenAd.h"

class MaxRewardAd : public MaxFullScreenAd {
public:
    // Designated initialisers must follow the declaration order of MaxTraits, so a new field goes
    // in at its declared place.
    MaxRewardAd()
        : MaxFullScreenAd(MaxTraits{
              .format = engine::sdk::AdFormat::Rewarded,
              .sdkName = "max_reward",
              .adType = "rewardVideo",
              .atLoad = {K::Loaded, K::LoadFailed},
              .loadHandlersGoAfterAnswer = true,
              .atShow = {K::DisplayFailed, K::Displayed, K::Clicked, K::Hidden, K::Reward, K::Paid},
              .notReady = "MAX Rewarded Ad not ready",
              .displayedRecordsNew = false,
              .hiddenCompletes = false,
              .paidRecords = true,
              .viewLabel = "",
          }) {}

private:
    using K = engine::sdk::AdEventKind;
};
