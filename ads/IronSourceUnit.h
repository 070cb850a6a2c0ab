#pragma once
// The common part of the second network's two units. The network serves one rewarded video and one interstitial for
// the whole app and names no unit in its callbacks, so nothing is filtered: every subscribed unit of a class hears
// them. Its load handlers stay subscribed until destroyInternal; its impression callback is one for all formats.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/AbstractAd.h"
#include "ads/IInterstitialAd.h"
#include "engine/sdk/AdNetworkSdk.h"

struct IronSourceTraits {
    engine::sdk::AdFormat format;
    const char* sdkName;
    const char* adType;
    std::vector<engine::sdk::AdEventKind> atLoad;
    std::vector<engine::sdk::AdEventKind> atShow;
    const char* notReady;
};

class IronSourceUnit : public AbstractAd, public IInterstitialAd {
public:
    explicit IronSourceUnit(IronSourceTraits traits) : traits_(std::move(traits)) {}

    std::string sdkName() override { return traits_.sdkName; }
    std::string adType() override { return traits_.adType; }
    std::string adSource() override;
    std::optional<std::string> adMinorPlacementId() override;
    void loadInternal() override;
    void show() override;
    void destroyInternal() override;
    bool isValidInternal() override;

    std::optional<std::string> networkName;
    std::optional<std::string> networkPlacement;

private:
    engine::sdk::AdNetworkSdk& sdk();
    void subscribe(const std::vector<engine::sdk::AdEventKind>& kinds);
    void handle(const engine::sdk::AdEvent& event);

    IronSourceTraits traits_;
    std::map<engine::sdk::AdEventKind, engine::sdk::AdSubscription> subscriptions_;
};

// "iron_reward": the second network's rewarded video; "unavailable" fails the load.
class IronSourceRewardAd : public IronSourceUnit {
public:
    IronSourceRewardAd();
};

// "iron_ins": the second network's interstitial; no reward callback, so completion comes only from the close.
class IronSourceInsAd : public IronSourceUnit {
public:
    IronSourceInsAd();
};
