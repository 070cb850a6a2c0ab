/*
 * Configures the shared full-screen unit for interstitials through one table of constants handed
 * to the base constructor, and adds no behaviour of its own.
 */
#pragma once
// "max_ins": the mediation SDK's interstitial format; its hidden callback also reports the video complete.
#include "ads/MaxFullScreenAd.h"

class MaxInsAd : public MaxFullScreenAd {
public:
    // K is declared below its use, which works because a constructor's initialisers are compiled
    // with the whole class in view.
    MaxInsAd()
        : MaxFullScreenAd(MaxTraits{
              .format = engine::sdk::AdFormat::Interstitial,
              .sdkName = "max_ins",
              .adType = "interstitial",
              .atLoad = {K::Loaded, K::LoadFailed},
              .loadHandlersGoAfterAnswer = true,
              .atShow = {K::DisplayFailed, K::Hidden, K::Paid, K::Clicked, K::Displayed},
              .notReady = "MAX interstitial Ad not ready",
              .displayedRecordsNew = false,
              .hiddenCompletes = true,
              .paidRecords = true,
              .viewLabel = "",
          }) {}

private:
    using K = engine::sdk::AdEventKind;
};
