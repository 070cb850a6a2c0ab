/*
 * Starts the second network from the singleton's constructor, so the work happens once, at the
 * first Instance call, and logs when the network reports that it has started.
 */
#include "ads/IronSourceAdHelper.h"

#include "ads/AdUnitServices.h"
#include "engine/log/Debug.h"
#include "engine/sdk/SimAdNetwork.h"
#include "framework/runtime/Singleton.h"

IronSourceAdHelper& IronSourceAdHelper::Instance() { return Tsrn::Singleton<IronSourceAdHelper>::Instance(); }

IronSourceAdHelper::IronSourceAdHelper() {
    const std::string key = AdUnitServices::IronSourceId();
    if (key.empty()) return;
    engine::sdk::AdNetworkSdk& network = engine::sdk::AdNetworks::Get("second_network");
    network.ValidateIntegration();
    network.Start(key, {}, nullptr);
    // The subscription is held in a member so that it lasts as long as the singleton.
    initialised_ = network.Subscribe(engine::sdk::AdFormat::Rewarded, engine::sdk::AdEventKind::Started,
                                      [](const engine::sdk::AdEvent&) {
                                          engine::Debug::Log("IronSource: initialization completed");
                                      });
}
