#pragma once
// The interactive SDK's web ads as ad units: "appluck_ins" opens a web interstitial (mode 1), "appluck_reward" a web
// rewarded ad (mode 2). Both need no loading, report their impression as they open, and carry revenue 0.
#include <cstdint>
#include <string>

#include "ads/AbstractAd.h"
#include "ads/IInterstitialAd.h"

class AppluckAd : public AbstractAd, public IInterstitialAd {
public:
    AppluckAd(const char* sdkName, std::int32_t mode) : sdkName_(sdkName), mode_(mode) {}

    std::string sdkName() override { return sdkName_; }
    std::string adSource() override { return AdConstant::APPLUCK; }
    std::string adType() override { return AdConstant::REWARD; }
    bool isValidInternal() override { return true; }
    void loadInternal() override;
    void show() override;
    void destroyInternal() override;

    void adLoad();
    // The ads-hidden callback (placement key, status: 1 watched to the end).
    void onAdsHidden(std::string key, std::int32_t status);

private:
    void onSdkReady();
    const char* sdkName_;
    std::int32_t mode_;
};

class AppluckInsAd : public AppluckAd {
public:
    AppluckInsAd() : AppluckAd("appluck_ins", 1) {}
};

class AppluckRewardAd : public AppluckAd {
public:
    AppluckRewardAd() : AppluckAd("appluck_reward", 2) {}
};
