#pragma once
// Install attribution: starts the attribution SDK, keeps the attribution values in the store, derives a channel from
// the campaign words of an organic install, refreshes the strategies when the channel changes and tells its
// listeners. The SDK's callback may come on any thread: it only captures the reported values and posts the rest to
// the main thread (at most a frame later). Everything else runs on the main thread.
#include <optional>
#include <string>

#include "engine/sdk/AttributionSdk.h"
#include "framework/Delegates.h"
#include "framework/runtime/Singleton.h"

class BuyUserManager {
public:
    inline static std::string ADJUST_DEV_KEY;

    bool isNeedUpdateStrategy = false;
    std::string channel = "Organic";
    std::string campain;
    std::string siteId;
    std::string creative_id;
    std::string creative_name;
    bool isInit = false;
    std::string country;
    // Raised whenever attribution settles; listeners in the order they subscribed.
    Tsrn::Event<> onChannelChange;

    BuyUserManager();
    static BuyUserManager& getInstance() { return Tsrn::Singleton<BuyUserManager>::Instance(); }

    void init(bool isDebug);
    // The attribution SDK's callback; any thread.
    void AttributionChangedCallback(const engine::sdk::Attribution& attribution);
    void updateMain();
    void OnActiveFinish();
    void Statistics();

    // Step 3 of the callback: the network an organic or empty report is given from the campaign words.
    static std::string DeriveNetwork(const std::string& network, const std::string& campaign,
                                     const std::string& adgroup, const std::string& creative);

private:
    void Apply(const engine::sdk::Attribution& attribution);
    bool activeResultSent_ = false;
};
