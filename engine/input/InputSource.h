#pragma once
// What an input source hands the engine once per frame: the held state now, plus the presses and releases that
// happened since the last frame (a press and release within one frame shows as both).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase : unsigned char { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct InputFrame {
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vector3 mousePosition;
    std::vector<Touch> touches;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    std::map<std::string, float, std::less<>> axes;
    Vector3 acceleration;
    // Text typed since the last frame while text entry is on: UTF-8, '\b' for a backspace, '\n' for Enter.
    std::string inputString;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills the frame that starts now. Called once per frame on the main thread.
    virtual void Poll(InputFrame& frame) = 0;
    // Starts or stops text entry (the desktop's text events, a phone's keyboard) while a text field has focus.
    virtual void SetTextInput(bool /*on*/) {}
};

}  // namespace engine
