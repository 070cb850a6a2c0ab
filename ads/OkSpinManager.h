#pragma once
// The offerwall entry: starts the offerwall SDK under the remote switch, keeps its icon loaded, reports each opening
// of the space and answers the SDK's reward and script callbacks. Not an ad unit. Every applied record starts the SDK
// again with its key, also with the switch off; only the main page's button follows the switch.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/sdk/OfferwallSdk.h"

class OkSpinManager {
public:
    static OkSpinManager& Instance();

    std::string appKey;
    std::string placementId;
    bool isSwitch = false;
    // Optional hooks for other code; nothing in the game sets them.
    std::function<void()> onInitSuccessEvent;
    std::function<void()> onIconLoadSuccessEvent;
    std::function<void(const std::string&)> onGetGSRewardsEvent;

    void init();
    void updateStrategy();
    void initSdk();
    void InitEvents();
    std::int32_t getFunId();
    void onUpdate() { updateStrategy(); }
    bool IsSwitch() const { return isSwitch; }
    void OpenSpace();

    bool isInit();
    void loadIcon();
    bool isIconReady();
    void showIcon(float width, float height, float left, float top);
    void hideIcon();
    bool isSpaceReady();

    static engine::sdk::OfferwallSdk& sdk();

private:
    bool listening_ = false;
};
