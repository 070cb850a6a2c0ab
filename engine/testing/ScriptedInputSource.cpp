/*
 * Collects the input a test queues and hands it over as one frame's snapshot. The press, release
 * and touch methods only change pending state; Poll copies that state into the frame, then clears
 * what lasts a single frame and keeps what is still held. Several calls between two polls
 * therefore merge into one frame.
 */
#include "engine/testing/ScriptedInputSource.h"

#include <algorithm>

namespace engine::testing {
namespace {
bool Valid(int b) { return b >= 0 && b < 3; }
}  // namespace

void ScriptedInputSource::PressMouse(int b) {
    if (!Valid(b)) return;
    // Only a real change makes a down edge; pressing a held button again does nothing.
    if (!held_[b]) down_[b] = true;
    held_[b] = true;
}

void ScriptedInputSource::ReleaseMouse(int b) {
    if (!Valid(b)) return;
    if (held_[b]) up_[b] = true;
    held_[b] = false;
}

// The next frame sees both the down and the up edge while the button reads as not held.
void ScriptedInputSource::ClickMouse(int b) {
    PressMouse(b);
    ReleaseMouse(b);
}

Touch* ScriptedInputSource::FindTouch(int fingerId) {
    for (auto& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void ScriptedInputSource::BeginTouch(int fingerId, Vector2 position) {
    // A finger id is unique in the list. An ended touch keeps its id until the next Poll has
    // reported it, so beginning again before that is ignored.
    if (FindTouch(fingerId) != nullptr) return;
    touches_.push_back(Touch{fingerId, position, Vector2{}, TouchPhase::Began, 1});
}

void ScriptedInputSource::MoveTouch(int fingerId, Vector2 position) {
    Touch* t = FindTouch(fingerId);
    if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    // Moves between two polls add up: from x 10 to 15 and then to 18 reports a delta of 8.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A touch not yet reported keeps Began, or the frame would never see it start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void ScriptedInputSource::EndTouch(int fingerId) {
    if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Ended;
}

void ScriptedInputSource::CancelTouch(int fingerId) {
    if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Canceled;
}

void ScriptedInputSource::Tap(int fingerId, Vector2 position) {
    // Reported as began this frame and ended the next, so both phases are seen.
    BeginTouch(fingerId, position);
    tapped_.push_back(Touch{fingerId, position, Vector2{}, TouchPhase::Ended, 1});
}

void ScriptedInputSource::PressKey(KeyCode key) {
    // The set's insert tells whether the key was new, so a key already held gives no second down
    // edge.
    if (keysHeld_.insert(key).second) keysDown_.insert(key);
}

void ScriptedInputSource::ReleaseKey(KeyCode key) {
    if (keysHeld_.erase(key) > 0) keysUp_.insert(key);
}

void ScriptedInputSource::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void ScriptedInputSource::Poll(InputFrame& frame) {
    for (int b = 0; b < 3; ++b) {
        frame.mouseHeld[b] = held_[b];
        frame.mouseDown[b] = down_[b];
        frame.mouseUp[b] = up_[b];
        down_[b] = up_[b] = false;
    }
    frame.mousePosition = pointer_;
    frame.touches = touches_;
    frame.keysHeld = keysHeld_;
    frame.keysDown = std::move(keysDown_);
    frame.keysUp = std::move(keysUp_);
    // A moved-from set has unspecified contents, so it is cleared before reuse.
    keysDown_.clear();
    keysUp_.clear();
    frame.axes = axes_;
    frame.acceleration = acceleration_;
    if (textInput_) frame.inputString = typed_;
    // Dropped even when text entry is off, so old text cannot turn up in a field focused later.
    typed_.clear();

    // Ended touches leave; the rest stand still until moved again.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{};
    }
    // Must follow the loop above, which would turn Ended back into Stationary. A tap is thus
    // reported as Began by this poll and marked Ended here; the next poll reports that and then
    // removes it.
    for (const Touch& tap : tapped_) {
        if (Touch* t = FindTouch(tap.fingerId)) t->phase = TouchPhase::Ended;
    }
    tapped_.clear();
}

}  // namespace engine::testing
