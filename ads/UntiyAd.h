#pragma once
// The stub network's units: every load fails at once (in the same frame), so the waterfall goes on to its next unit.
#include <string>

#include "ads/AbstractAd.h"
#include "ads/IInterstitialAd.h"

class UntiyAd : public AbstractAd, public IInterstitialAd {
public:
    UntiyAd(const char* sdkName, const std::string& adType) : sdkName_(sdkName), adType_(adType) {}
    std::string sdkName() override { return sdkName_; }
    std::string adSource() override { return AdConstant::UNITY; }
    std::string adType() override { return adType_; }
    bool isValidInternal() override { return true; }
    void destroyInternal() override {}
    void loadInternal() override { onAdLoadError("unity is not suppport"); }
    void show() override {}
    // Nothing calls it.
    void handleLoad() { onAdLoaded(); }

private:
    const char* sdkName_;
    std::string adType_;
};

class UntiyInsAd : public UntiyAd {
public:
    UntiyInsAd() : UntiyAd("unt_ins", AdConstant::INTERSTITIAL) {}
};

class UntiyRewardAd : public UntiyAd {
public:
    UntiyRewardAd() : UntiyAd("unt_reward", AdConstant::REWARD) {}
};
