/*
 * Works out which part of the screen a UI object may show in and be hit in, by walking up its
 * parents and intersecting the screen bounds of those that clip. Clips decides whether an ancestor
 * counts, ScreenRect turns its rectangle into pixels, and Contains tests a point against the
 * result. Nothing is cached here, so each query walks the hierarchy again.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
bool Clips(const GameObject& o) {
    for (const auto* m : o.GetComponents<RectMask2D>()) {
        if (m->enabled()) return true;
    }
    for (const auto* m : o.GetComponents<Mask>()) {
        if (m->enabled()) return true;
    }
    // A scroll view always clips to its viewport (which may be its own rectangle), so rows scrolled out of sight
    // neither show nor take touches.
    const RectTransform* rt = o.GetComponent<RectTransform>();
    auto viewportHere = [rt](const GameObject* holder) {
        if (holder == nullptr) return false;
        for (const auto* scroll : holder->GetComponents<ScrollRect>()) {
            if (scroll->enabled() && rt != nullptr && scroll->viewRect() == rt) return true;
        }
        return false;
    };
    // The scroll component may sit on the viewport itself or on its direct parent, so both are
    // searched. The parent is null at a root, which the lambda accepts.
    return viewportHere(&o) || viewportHere(o.parentObject());
}
}  // namespace

Rect UiClip::ScreenRect(const RectTransform& rect) {
    const Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>();
    // Screen-space canvases are laid out in screen pixels; world-space ones are seen through their camera.
    Camera* camera = canvas != nullptr && canvas->rootCanvas()->renderMode == RenderMode::WorldSpace
                         ? canvas->eventCamera()
                         : nullptr;
    float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
    bool first = true;
    for (const Vector3& corner : rect.GetWorldCorners()) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        // Takes the axis-aligned bounds of the four corners, so a rotated rectangle yields a box
        // larger than itself. The first corner seeds the bounds, since starting from zero would
        // pull the origin in.
        xMin = first ? p.x : std::min(xMin, p.x);
        yMin = first ? p.y : std::min(yMin, p.y);
        xMax = first ? p.x : std::max(xMax, p.x);
        yMax = first ? p.y : std::max(yMax, p.y);
        first = false;
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

std::optional<Rect> UiClip::ScreenClip(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = object.parentObject(); o != nullptr; o = o->parentObject()) {
        if (!Clips(*o)) continue;
        const RectTransform* rt = o->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        const Rect r = ScreenRect(*rt);
        if (!clip) {
            clip = r;
            continue;
        }
        const float xMin = std::max(clip->xMin(), r.xMin()), yMin = std::max(clip->yMin(), r.yMin());
        // Keeps the maximum from falling below the minimum when the rectangles do not overlap: 0
        // to 100 against 150 to 300 gives xMin 150 and xMax 150, not a negative width.
        const float xMax = std::max(xMin, std::min(clip->xMax(), r.xMax()));
        const float yMax = std::max(yMin, std::min(clip->yMax(), r.yMax()));
        clip = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }
    return clip;
}

bool UiClip::Contains(const GameObject& object, Vector2 p) {
    const std::optional<Rect> clip = ScreenClip(object);
    if (!clip) return true;
    return p.x >= clip->xMin() && p.x <= clip->xMax() && p.y >= clip->yMin() && p.y <= clip->yMax();
}

}  // namespace engine
