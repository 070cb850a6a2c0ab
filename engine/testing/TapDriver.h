#pragma once
// Drives UI as a player's finger does, for tests: finds an object by path under a root, works out its screen centre
// through its canvas, checks that the topmost raycast target there is that object or one of its children, then
// presses, releases, taps, holds or drags through ScriptedInputSource, so EventSystem delivers every event as on a
// phone. Typed text goes to the focused input field. Each action returns false (and keeps a message naming the cause,
// also written to the engine log as an error) when the object is missing, off screen or covered.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/testing/HeadlessHost.h"

namespace engine::testing {

class TapDriver {
public:
    explicit TapDriver(HeadlessHost& host, int fingerId = 0) : host_(host), finger_(fingerId) {}

    // "a/b/c" below root (root itself for an empty path); null with a message when a step is missing.
    GameObject* Find(GameObject& root, std::string_view path);
    // The centre of the object's rectangle in screen pixels, through its canvas's event camera.
    std::optional<Vector2> ScreenCentre(GameObject& target);
    // True when the topmost raycast target at the object's centre is the object or one of its children.
    bool CanReach(GameObject& target);

    // The finger goes down on the object's centre and the frame runs; the finger stays down.
    bool Press(GameObject& target);
    // Moves the held finger by delta over `frames` frames (at least one), one even step per frame.
    bool MoveBy(Vector2 delta, int frames = 1);
    // The held finger lifts where it is and the frame runs.
    bool Release();
    // Press, then release in the next frame.
    bool Tap(GameObject& target);
    // Press, frames for at least `seconds`, release.
    bool Hold(GameObject& target, double seconds);
    // Press, move by delta over `frames`, release.
    bool Drag(GameObject& target, Vector2 delta, int frames);
    // Text into the focused input field (as the keyboard sends it: '\n' ends a single-line edit), then a frame.
    bool Type(std::string_view text);

    bool held() const { return held_; }
    Vector2 position() const { return position_; }
    const std::string& lastError() const { return lastError_; }

private:
    bool Fail(std::string message);

    HeadlessHost& host_;
    int finger_;
    bool held_ = false;
    Vector2 position_;
    std::string lastError_;
};

}  // namespace engine::testing
