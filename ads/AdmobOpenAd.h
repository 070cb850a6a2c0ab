#pragma once
// "am_splash": the app-open unit. The app-open SDK answers on threads of its own: every answer that touches the unit
// is handed to the main thread first, and only the paid value is stored on the SDK's thread (the revenue field is
// atomic). Each load call and each show is numbered, so an answer of an earlier one is dropped.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AbstractAd.h"
#include "ads/IInterstitialAd.h"
#include "engine/sdk/AdNetworkSdk.h"

class AdmobOpenAd : public AbstractAd, public IInterstitialAd {
public:
    std::string sdkName() override { return "am_splash"; }
    std::string adSource() override { return AdConstant::ADMOB; }
    std::string adType() override { return AdConstant::SPLASH; }
    bool isValidInternal() override { return true; }
    void loadInternal() override;
    void show() override;
    void destroyInternal() override;

    std::shared_ptr<engine::sdk::LoadedAd> ad;
    std::string errorStr;

    inline static const std::string kNoAdToShow = "no app open ad loaded";

private:
    void onCompletion(std::uint64_t call, std::shared_ptr<engine::sdk::LoadedAd> loaded, const std::string& error);
    bool currentShow(std::uint64_t show, std::string_view what);

    std::uint64_t loadCall_ = 0;
    bool loadAnswered_ = false;
    std::uint64_t showNumber_ = 0;
    std::vector<engine::sdk::AdSubscription> callbacks_;
};
