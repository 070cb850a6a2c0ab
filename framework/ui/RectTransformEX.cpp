/*
 * Converts a rectangle's placement into fractions of its parent's size and stores them as anchors.
 * All geometry is read and checked before the first write, since moving the anchors changes what
 * the rectangle reports, and a refused call leaves it untouched.
 */
#include "framework/ui/RectTransformEX.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"

namespace Tsrn {

void RectTransformEX::MatchAnchors(engine::RectTransform* rectTransform) {
    if (rectTransform == nullptr || !rectTransform->IsAlive()) {
        engine::Debug::LogError("RectTransformEX.MatchAnchors: no rectangle transform");
        return;
    }
    if (rectTransform->parentRectTransform() == nullptr) {
        engine::Debug::LogError("RectTransformEX.MatchAnchors: " + rectTransform->gameObject()->name() +
                                " has no parent rectangle");
        return;
    }
    // The rectangle in the parent's space.
    engine::Rect r = rectTransform->rect();
    // The rectangle is measured from its own pivot, so the local position is added.
    const engine::Vector3 local = rectTransform->transformRef().localPosition();
    r.x += local.x;
    r.y += local.y;
    const engine::Rect parent = rectTransform->parentRect();
    const float pw = parent.width;
    const float ph = parent.height;
    // A zero-sized parent would give non-finite anchors that break every later layout of the object.
    if (pw == 0.0f || ph == 0.0f || !std::isfinite(pw) || !std::isfinite(ph)) {
        engine::Debug::LogError("RectTransformEX.MatchAnchors: the parent of " + rectTransform->gameObject()->name() +
                                " has no width or height");
        return;
    }
    // Half the parent's size moves the origin from its centre to its corner: with pw 200, r.x -50
    // and r.width 100, the x anchors are 50 / 200 = 0.25 and 150 / 200 = 0.75.
    rectTransform->SetAnchorMin({(pw * 0.5f + r.x) / pw, (ph * 0.5f + r.y) / ph});
    rectTransform->SetAnchorMax({(pw * 0.5f + r.x + r.width) / pw, (ph * 0.5f + r.y + r.height) / ph});
    // Offsets kept from the old anchors would shift and resize the rectangle relative to the new
    // ones.
    rectTransform->SetSizeDelta({0.0f, 0.0f});
    rectTransform->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Tsrn
