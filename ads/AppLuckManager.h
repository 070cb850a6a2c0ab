#pragma once
// The interactive-ads entry: starts the SDK under the remote switch and opens its web ads from the main page's
// web-entry button. Follows the first app record of the app strategy id for the current user type; every applied
// record starts the SDK again, also with the switch off.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/sdk/InteractiveAdsSdk.h"

class AppLuckManager {
public:
    static AppLuckManager& Instance();

    std::optional<std::string> placementId;
    bool isSwitch = false;

    void init();
    void updateStrategy();
    std::int32_t getFunId();
    void onUpdate() { updateStrategy(); }
    bool IsSwitch() const { return isSwitch; }
    void ShowWeb();

    static engine::sdk::InteractiveAdsSdk& sdk();

private:
    // The init-success hook: one free function, so subscribing it again is ignored by the SDK.
    static void OnInitSuccess();
    bool listening_ = false;
};
