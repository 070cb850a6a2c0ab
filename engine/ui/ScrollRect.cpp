#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectOf(*this);
}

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
        const float wantMin = v.xMin() - Mathf::Clamp01(n.x) * (c.width - v.width);
        pos.x += (wantMin - c.xMin()) * scaleX;
    }
    if (c.height > v.height) {
        const float wantMin = v.yMin() - Mathf::Clamp01(n.y) * (c.height - v.height);
        pos.y += (wantMin - c.yMin()) * scaleY;
    }
    content_->SetAnchoredPosition(pos);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, verticalNormalizedPosition()}); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({horizontalNormalizedPosition(), v}); }

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (isActiveAndEnabled()) dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!dragging_ || c == nullptr || !isActiveAndEnabled()) return;
    // Screen pixels to the content's parent units.
    const Vector3 scale = c->transformRef().lossyScale();
    Vector2 delta = eventData.delta;
    if (scale.x != 0.0f) delta.x /= scale.x;
    if (scale.y != 0.0f) delta.y /= scale.y;
    Vector2 pos = c->anchoredPosition();
    if (horizontal) pos.x += delta.x;
    if (vertical) pos.y += delta.y;
    c->SetAnchoredPosition(pos);
    if (movementType != MovementType::Unrestricted) Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Clamp() {
    RectTransform* content_ = content.Get();
    Rect c, v;
    if (content_ == nullptr || !Bounds(c, v)) return;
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
    content_->SetAnchoredPosition(content_->anchoredPosition() + shift);
}

}  // namespace engine
