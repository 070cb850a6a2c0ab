#pragma once
// A full-screen mediation unit (rewarded, interstitial, rewarded interstitial).
#include "ads/IInterstitialAd.h"
#include "ads/MaxAdUnit.h"

class MaxFullScreenAd : public MaxAdUnit, public IInterstitialAd {
public:
    using MaxAdUnit::MaxAdUnit;
    void loadInternal() override;
    void show() override;
    bool isValidInternal() override;
};
