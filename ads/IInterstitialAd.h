#pragma once
// A full-screen unit (rewarded, interstitial, app-open, web): shown once per fill.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual void show() = 0;
};
