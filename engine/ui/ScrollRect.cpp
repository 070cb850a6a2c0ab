/*
 * Scrolls a content rectangle behind a view by dragging, then lets it coast or spring back after
 * release. Drag events add up pointer movement and place the content, while LateUpdate measures
 * its speed during the drag and uses that speed once the drag ends. Bounds puts content and view
 * into one space, and Offset uses it to tell how far the content is from an allowed place. Drag
 * and coasting moves go through SetContentPosition, which notifies listeners only when the
 * position changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectOf(*this);
}

// Measures the content in the view's local space, so both rectangles can be compared directly.
// Corners 0 and 2 are opposite ones; taking min and max keeps the result ordered when a negative
// scale flips them.
bool ScrollRect::Bounds(Rect& contentRect, Rect& viewRect) const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (c == nullptr || v == nullptr) return false;
    viewRect = v->rect();
    const auto corners = c->GetWorldCorners();
    Vector3 lo = v->transformRef().InverseTransformPoint(corners[0]);
    Vector3 hi = v->transformRef().InverseTransformPoint(corners[2]);
    contentRect = Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return Vector2::zero();
    auto axis = [](float cmin, float csize, float vmin, float vsize) {
        // The room is how far the content can travel. With content from -100 to 200 and a view
        // from -50 to 50, the room is 200 and the result (-50 + 100) / 200 = 0.25. Content that
        // fits has no room and reports 0, which also avoids dividing by zero.
        const float room = csize - vsize;
        if (room <= 0.0f) return 0.0f;
        return Mathf::Clamp01((vmin - cmin) / room);
    };
    return {axis(c.xMin(), c.width, v.xMin(), v.width), axis(c.yMin(), c.height, v.yMin(), v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    RectTransform* content_ = content.Get();
    Rect c, v;
    if (content_ == nullptr || !Bounds(c, v)) return;
    Vector2 pos = content_->anchoredPosition();
    const float scaleX = c.width != 0.0f ? content_->rect().width / c.width : 1.0f;
    const float scaleY = c.height != 0.0f ? content_->rect().height / c.height : 1.0f;
    if (c.width > v.width) {
        // Inverts normalizedPosition: with a view from -50 to 50 and a room of 200, 0 puts the
        // content's left edge at -50 and 1 puts it at -250, which lines up the right edges. An
        // axis whose content fits is not moved.
        const float wantMin = v.xMin() - Mathf::Clamp01(n.x) * (c.width - v.width);
        pos.x += (wantMin - c.xMin()) * scaleX;
    }
    if (c.height > v.height) {
        const float wantMin = v.yMin() - Mathf::Clamp01(n.y) * (c.height - v.height);
        pos.y += (wantMin - c.yMin()) * scaleY;
    }
    content_->SetAnchoredPosition(pos);
    // Listeners are called here even if the content did not move.
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, verticalNormalizedPosition()}); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({horizontalNormalizedPosition(), v}); }

void ScrollRect::OnBeginDrag(PointerEventData&) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || c == nullptr) return;
    dragging_ = true;
    // Stops any coasting, so the speed at release comes from this drag alone.
    velocity_ = Vector2::zero();
    dragStart_ = c->anchoredPosition();
    dragTotal_ = Vector2::zero();
}

namespace {
// How far content dragged `over` past an edge of a view `size` long is shown past it: less and less, never beyond
// the view's size.
float RubberDelta(float over, float size) {
    // For a view 200 long and content dragged 100 past the edge, the result is (1 - 1 / 1.275) *
    // 200, about 43. An empty view would divide by zero, so it gives 0.
    if (!(size > 0.0f)) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / size + 1.0f)) * size * Mathf::Sign(over);
}
}  // namespace

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!dragging_ || c == nullptr || !isActiveAndEnabled()) return;
    // Screen pixels to the content's parent units.
    const Vector3 scale = c->transformRef().lossyScale();
    Vector2 delta = eventData.delta;
    if (scale.x != 0.0f) delta.x /= scale.x;
    if (scale.y != 0.0f) delta.y /= scale.y;
    if (horizontal) dragTotal_.x += delta.x;
    if (vertical) dragTotal_.y += delta.y;
    // Starts from the drag's origin and the full pointer travel, not from the current position, so
    // the rubber-band reduction is not applied again on top of itself with each event.
    Vector2 pos = dragStart_ + dragTotal_;
    if (movementType != MovementType::Unrestricted) {
        const Vector2 offset = Offset(pos - c->anchoredPosition());
        // Adding the offset puts the content exactly on the edge. Elastic movement then gives back
        // a damped part of the overshoot: an offset of -100 in a view 200 wide leaves the content
        // about 43 past the edge.
        pos += offset;
        if (movementType == MovementType::Elastic) {
            Rect cr, vr;
            if (Bounds(cr, vr)) {
                if (offset.x != 0.0f) pos.x -= RubberDelta(offset.x, vr.width);
                if (offset.y != 0.0f) pos.y -= RubberDelta(offset.y, vr.height);
            }
        }
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 now = c->anchoredPosition();
    if (!dragging_ && dt > 0.0f) {
        Vector2 offset = Offset(Vector2::zero());
        if (offset != Vector2::zero() || velocity_ != Vector2::zero()) {
            Vector2 pos = now;
            for (int axis = 0; axis < 2; ++axis) {
                float& v = axis == 0 ? velocity_.x : velocity_.y;
                float& p = axis == 0 ? pos.x : pos.y;
                const float off = axis == 0 ? offset.x : offset.y;
                // SmoothDamp updates v by reference, so the spring carries its speed from frame to
                // frame. The floor on the smoothing time keeps it above zero when elasticity is 0.
                if (movementType == MovementType::Elastic && off != 0.0f) {
                    // Spring back to the edge.
                    p = Mathf::SmoothDamp(p, p + off, v, std::max(elasticity, 1e-3f), dt);
                    // Settle exactly on the edge once within a hundredth of a unit.
                    const float edge = (axis == 0 ? now.x : now.y) + off;
                    if (std::fabs(p - edge) < 0.01f) {
                        p = edge;
                        v = 0.0f;
                    }
                } else if (inertia) {
                    // The rate is the share of speed kept per second, so the decay does not depend
                    // on frame rate: a rate of 0.25 over 0.5 seconds halves the speed. Speeds
                    // below 1 unit per second are cut to zero, or the decay would go on with ever
                    // smaller moves.
                    v *= std::pow(Mathf::Clamp01(decelerationRate), dt);
                    if (std::fabs(v) < 1.0f) v = 0.0f;
                    p += v * dt;
                } else {
                    v = 0.0f;
                }
            }
            if (!horizontal) {
                velocity_.x = 0.0f;
                pos.x = now.x;
            }
            if (!vertical) {
                velocity_.y = 0.0f;
                pos.y = now.y;
            }
            if (movementType == MovementType::Clamped) {
                // The content has not moved yet, so the planned step is passed in to find how far
                // it would overshoot. Speed is dropped on an axis that hit its edge.
                offset = Offset(pos - now);
                pos += offset;
                if (offset.x != 0.0f) velocity_.x = 0.0f;
                if (offset.y != 0.0f) velocity_.y = 0.0f;
            }
            if (pos != now) SetContentPosition(pos);
        }
    }
    if (dragging_ && inertia && dt > 0.0f && hasLast_) {
        // The release keeps the drag's recent speed.
        const Vector2 measured = (c->anchoredPosition() - lastPosition_) / dt;
        // Blends towards the newest speed to smooth out uneven frames: at 0.02 seconds per frame
        // it takes 20 percent of the new value, and from 0.1 seconds on it takes all of it.
        velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    // Recorded every frame after any coasting, dragging or not, so the first measurement of a drag
    // does not include earlier movement.
    lastPosition_ = c->anchoredPosition();
    hasLast_ = true;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr || position == c->anchoredPosition()) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

// Returns the shift that would bring the content back to an allowed place after moving by `delta`.
// Content that fits is held at the view's left and top edges; larger content may leave no gap, so
// with a view from -50 to 50, content from -40 to 260 gets a shift of -10. Axes that do not scroll
// get 0.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Rect c, v;
    if (content.Get() == nullptr || !Bounds(c, v)) return Vector2::zero();
    c.x += delta.x;
    c.y += delta.y;
    Vector2 shift;
    if (c.width <= v.width) {
        shift.x = v.xMin() - c.xMin();
    } else if (c.xMin() > v.xMin()) {
        shift.x = v.xMin() - c.xMin();
    } else if (c.xMax() < v.xMax()) {
        shift.x = v.xMax() - c.xMax();
    }
    if (c.height <= v.height) {
        shift.y = v.yMax() - c.yMax();
    } else if (c.yMin() > v.yMin()) {
        shift.y = v.yMin() - c.yMin();
    } else if (c.yMax() < v.yMax()) {
        shift.y = v.yMax() - c.yMax();
    }
    if (!horizontal) shift.x = 0.0f;
    if (!vertical) shift.y = 0.0f;
    return shift;
}

}  // namespace engine
