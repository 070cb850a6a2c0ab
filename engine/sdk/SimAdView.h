#pragma once
// The fake ad view: a full-screen canvas named "SimAdView" built in code above every game canvas, with a dark panel, a
// title naming the network, format and unit id, a countdown and a "Close" button that becomes active when the
// countdown ends (rewarded) or after a short delay (interstitial, app-open); a tap on the panel is a click. One view
// at a time; main thread only. In a window a person closes it; headless, the profile's viewer does (no person).
#include <cstdint>
#include <functional>
#include <string>

namespace engine::sdk {

struct SimAdViewShow {
    std::string title;
    std::int64_t closeActiveAtMs = 0;  // device clock
    bool rewarded = false;
    std::function<void()> onClose;  // the Close button
    std::function<void()> onClick;  // a tap on the panel
};

class SimAdView {
public:
    static void Open(SimAdViewShow show);
    // Closes the view that stands (nothing when none).
    static void Close();
    static bool IsOpen();

    // The wendrake program sets it when a window is open: the viewer is then a person, who closes by the button.
    static void SetPersonPresent(bool present);
    static bool PersonPresent();
};

}  // namespace engine::sdk
