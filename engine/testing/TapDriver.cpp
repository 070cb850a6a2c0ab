/*
 * Plays a user's finger on UI objects through the scripted input, stepping the host's frames so
 * the UI reacts as it goes. A press first finds the target's centre on screen and checks by
 * raycast that nothing covers it; only then does the touch begin. Press, MoveBy and Release share
 * the held flag and the last position, and must come in that order. Failures are logged, kept as
 * the last error and returned as false or an empty result.
 */
#include "engine/testing/TapDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing {

namespace {
// Walks up from the hit object, so touching a label inside a button counts as touching the button.
// A null hit gives false.
bool IsSelfOrBelow(const GameObject* hit, const GameObject& target) {
    for (const GameObject* o = hit; o != nullptr; o = o->parentObject()) {
        if (o == &target) return true;
    }
    return false;
}
}  // namespace

bool TapDriver::Fail(std::string message) {
    lastError_ = "TapDriver: " + std::move(message);
    Debug::LogError(lastError_);
    return false;
}

GameObject* TapDriver::Find(GameObject& root, std::string_view path) {
    if (path.empty()) return &root;
    Transform* found = root.transform()->Find(path);
    if (found == nullptr) {
        Fail("no \"" + std::string(path) + "\" under \"" + root.name() + "\"");
        return nullptr;
    }
    return found->gameObject();
}

std::optional<Vector2> TapDriver::ScreenCentre(GameObject& target) {
    auto* rect = target.GetComponent<RectTransform>();
    if (rect == nullptr) {
        Fail("\"" + target.name() + "\" has no rectangle");
        return std::nullopt;
    }
    auto* canvas = target.GetComponentInParent<Canvas>();
    if (canvas == nullptr) {
        Fail("\"" + target.name() + "\" is under no canvas");
        return std::nullopt;
    }
    // Layout may be pending from changes made since the last frame; without this the corners could
    // be stale.
    Canvas::ForceUpdateCanvases();
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so half their sum is the middle: (100, 40) and (300, 80) give
    // (200, 60).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Screen-space canvases lay out in screen pixels; world-space ones are seen through their event camera.
    Camera* camera = canvas->rootCanvas() != nullptr ? canvas->rootCanvas()->eventCamera() : nullptr;
    if (canvas->rootCanvas() != nullptr && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) {
        camera = nullptr;
    }
    const Vector2 screen = camera == nullptr ? Vector2(centre.x, centre.y)
                                             : RectTransformUtility::WorldToScreenPoint(camera, centre);
    // The finite test is needed because NaN would pass every range comparison. Points exactly on
    // the screen's edge are accepted.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || screen.x < 0 || screen.y < 0 ||
        screen.x > static_cast<float>(Screen::width()) || screen.y > static_cast<float>(Screen::height())) {
        Fail("\"" + target.name() + "\" is off screen");
        return std::nullopt;
    }
    return screen;
}

bool TapDriver::CanReach(GameObject& target) {
    const auto centre = ScreenCentre(target);
    if (!centre) return false;
    EventSystem* events = EventSystem::current();
    if (events == nullptr) return Fail("no event system");
    const auto hits = events->RaycastAll(*centre);
    if (hits.empty()) return Fail("nothing to touch at \"" + target.name() + "\"");
    // The first hit is the one that would receive the touch; anything outside the target there
    // means it is covered.
    const GameObject* top = hits.front().gameObject.Get();
    if (!IsSelfOrBelow(top, target)) {
        return Fail("\"" + target.name() + "\" is covered by \"" + (top != nullptr ? top->name() : "?") + "\"");
    }
    return true;
}

bool TapDriver::Press(GameObject& target) {
    if (held_) return Fail("the finger is already down");
    if (!CanReach(target)) return false;
    // Computed again after the check; no frame runs in between, so the value is present.
    position_ = *ScreenCentre(target);
    host_.input().BeginTouch(finger_, position_);
    held_ = true;
    // The touch is seen by the UI only when a frame polls the input, so the press is complete
    // after this step.
    host_.StepFrame();
    return true;
}

bool TapDriver::MoveBy(Vector2 delta, int frames) {
    if (!held_) return Fail("no finger down to move");
    // Zero or a negative count becomes one frame, which also avoids dividing by zero below.
    frames = std::max(frames, 1);
    const Vector2 start = position_;
    for (int k = 1; k <= frames; ++k) {
        // Each position is worked out from the start rather than added to the last, so rounding
        // does not build up and the last share is exactly 1. A move of 30 in 3 frames goes to 10,
        // 20 and 30.
        const float share = static_cast<float>(k) / static_cast<float>(frames);
        position_ = Vector2(start.x + delta.x * share, start.y + delta.y * share);
        host_.input().MoveTouch(finger_, position_);
        host_.StepFrame();
    }
    return true;
}

bool TapDriver::Release() {
    if (!held_) return Fail("no finger down to lift");
    host_.input().EndTouch(finger_);
    // Cleared before the step, so a new press is possible as soon as this returns.
    held_ = false;
    host_.StepFrame();
    return true;
}

bool TapDriver::Tap(GameObject& target) { return Press(target) && Release(); }

bool TapDriver::Hold(GameObject& target, double seconds) {
    if (!Press(target)) return false;
    // The small slack keeps rounding from adding a frame. Half a second at 1/60 s is 30 frames:
    // one spent by Press and 29 stepped here, before Release steps its own.
    const int frames = static_cast<int>(std::ceil(seconds / host_.frameSeconds() - 1e-9));
    host_.StepFrames(std::max(frames - 1, 0));  // the press frame counts
    return Release();
}

bool TapDriver::Drag(GameObject& target, Vector2 delta, int frames) {
    return Press(target) && MoveBy(delta, frames) && Release();
}

bool TapDriver::Type(std::string_view text) {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    auto* field = selected != nullptr ? selected->GetComponent<InputField>() : nullptr;
    // A field that is selected but not focused is refused too, so tap it first.
    if (field == nullptr || !field->isFocused()) return Fail("no focused input field to type into");
    // Goes straight to the field and not through the scripted input, so it does not depend on the
    // source's text entry switch.
    field->ProcessText(std::string(text));
    host_.StepFrame();
    return true;
}

}  // namespace engine::testing
