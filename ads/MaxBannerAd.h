#pragma once
// "max_ban": the banner, created at BottomCenter on a clear background.
#include "ads/MaxViewAd.h"

class MaxBannerAd : public MaxViewAd {
public:
    MaxBannerAd()
        : MaxViewAd(ViewTraits(engine::sdk::AdFormat::Banner, "max_ban", "banner", "Banner"),
                    IAdViewPosition::BottomCenter, true) {}
};
