#pragma once
// An input source driven by a test: queue presses, releases and touches; the next frame sees them.
#include <string>
#include <map>
#include <set>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine::testing {

class ScriptedInputSource final : public InputSource {
public:
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);
    // Down and up in the same frame.
    void ClickMouse(int button = 0);
    void SetPointer(Vector3 position) { pointer_ = position; }

    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    // Began and ended within one frame.
    void Tap(int fingerId, Vector2 position);

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TapKey(KeyCode key);

    // Text typed before the next frame ('\b' a backspace, '\n' Enter); it reaches the frame only while text entry
    // is on, as a keyboard's would.
    void TypeText(const std::string& text) { typed_ += text; }
    // Whether the engine asked for text entry (a text field has focus).
    bool textInputOn() const { return textInput_; }
    void SetTextInput(bool on) override { textInput_ = on; }

    void SetAxis(std::string name, float value) { axes_[std::move(name)] = value; }
    void SetAcceleration(Vector3 value) { acceleration_ = value; }

    void Poll(InputFrame& frame) override;

private:
    Touch* FindTouch(int fingerId);

    bool held_[3] = {false, false, false};
    bool down_[3] = {false, false, false};
    bool up_[3] = {false, false, false};
    Vector3 pointer_;
    std::vector<Touch> touches_;
    std::vector<Touch> tapped_;
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::map<std::string, float, std::less<>> axes_;
    Vector3 acceleration_;
    std::string typed_;
    bool textInput_ = false;
};

}  // namespace engine::testing
