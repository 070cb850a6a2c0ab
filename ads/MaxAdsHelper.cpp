#include "ads/MaxAdsHelper.h"

#include "ads/AdUnitServices.h"
#include "engine/log/Debug.h"
#include "engine/sdk/SimAdNetwork.h"
#include "framework/runtime/Singleton.h"
#include "services/IdTool.h"

const std::string& MaxAdsHelper::sdkKey() {
    static const std::string key = AdUnitServices::MaxId();
    return key;
}

MaxAdsHelper& MaxAdsHelper::Instance() { return Tsrn::Singleton<MaxAdsHelper>::Instance(); }

MaxAdsHelper::MaxAdsHelper() : enableTestMode(engine::Debug::isDebugBuild()) {
    engine::sdk::AdNetworkSdk& sdk = engine::sdk::AdNetworks::Get("mediation");
    // 1. A successful start sends "max_init"; a failed one sends nothing.
    initialised_ = sdk.Subscribe(engine::sdk::AdFormat::Rewarded, engine::sdk::AdEventKind::Started,
                                 [](const engine::sdk::AdEvent& event) {
                                     if (event.error.empty()) AdUnitServices::Statisics("max_init", AdStatMap{});
                                 });
    // 2 to 5. Key, user id, verbose logging (the stand-in logs every step anyway), then the start itself.
    sdk.Start(sdkKey(), IdTool::GetDeviceCode(), nullptr);
}
