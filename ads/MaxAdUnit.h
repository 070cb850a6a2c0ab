#pragma once
// The common part of the five mediation-SDK units: the filling network's name and placement, the handlers of the
// SDK's callbacks (shared by every unit of a format, so each compares the callback's unit id with mPlacementId
// first), and what each callback does. The five classes differ only in the table of MaxTraits.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/AbstractAd.h"
#include "engine/sdk/AdNetworkSdk.h"

struct MaxTraits {
    engine::sdk::AdFormat format;
    const char* sdkName;
    const char* adType;
    std::vector<engine::sdk::AdEventKind> atLoad;
    bool loadHandlersGoAfterAnswer;  // the loaded and load-failed handlers, after the fill or failure
    std::vector<engine::sdk::AdEventKind> atShow;
    const char* notReady;          // the show error when the SDK says not ready; null: no readiness test
    bool displayedRecordsNew;      // displayed: onAdImpression (else onAdImpressionOld)
    bool hiddenCompletes;          // hidden: onVideoComplete before onAdClose
    bool paidRecords;              // revenue paid records an impression (else only stores the revenue)
    const char* viewLabel;         // "Banner" / "MRec" for the expanded and collapsed lines
};

class MaxAdUnit : public AbstractAd {
public:
    explicit MaxAdUnit(MaxTraits traits) : traits_(std::move(traits)) {}

    std::string sdkName() override { return traits_.sdkName; }
    std::string adType() override { return traits_.adType; }
    // The filling network when the SDK named one, else the SDK itself.
    std::string adSource() override;
    std::optional<std::string> adMinorPlacementId() override;
    void destroyInternal() override;

    std::optional<std::string> networkName;
    std::optional<std::string> networkPlacement;

    std::size_t subscribedHandlers() const { return subscriptions_.size(); }

protected:
    engine::sdk::AdNetworkSdk& sdk();
    void subscribe(const std::vector<engine::sdk::AdEventKind>& kinds);
    void unsubscribe(engine::sdk::AdEventKind kind);
    void handle(const engine::sdk::AdEvent& event);
    void takeNames(const engine::sdk::AdEvent& event);

    MaxTraits traits_;

private:
    std::map<engine::sdk::AdEventKind, engine::sdk::AdSubscription> subscriptions_;
};
