#pragma once
// The input snapshot of this frame. Presses and releases are per frame: every physics step of the frame sees them.
// Touches also drive mouse button 0 and the pointer position (as a phone does), unless that is switched off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // With multi-touch off only the first finger counts.
    static int touchCount();
    // A default touch when out of range.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // A named axis in [-1, 1]; 0 for names no source sets.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static Vector3 acceleration();

    // Text typed since the last frame (see InputFrame::inputString); empty while text entry is off.
    static const std::string& inputString();
    // A focused text field turns text entry on, and off when it loses focus; the source is told.
    static void SetTextInputActive(bool on);
    static bool textInputActive();

    // The source polled at the start of each frame; null means no input. Not owned.
    static void SetSource(InputSource* source);
    static InputSource* source();
    // Takes the next snapshot (the frame loop calls this once per frame).
    static void BeginFrame();
    // Clears the snapshot and the settings (tests and world resets).
    static void ResetState();
};

}  // namespace engine
