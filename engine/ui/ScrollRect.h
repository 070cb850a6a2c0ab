#pragma once
// ScrollRect: drags move `content` inside `viewport` (its own rectangle when none) along the enabled axes; with the
// clamped movement type the content never leaves the viewport's edges. Normalized positions run 0 (left / bottom)
// to 1 (right / top).
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public MonoBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType : unsigned char { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    bool dragging() const { return dragging_; }
    // The viewport, or this object's own rectangle when none is set; what lies outside it is clipped.
    RectTransform* viewRect() const { return View(); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void VisitRefs(RefVisitor& visitor) override { visitor(content, viewport, onValueChanged); }

private:
    RectTransform* View() const;
    // Content bounds and viewport bounds in the viewport's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
    void Clamp();
    bool dragging_ = false;
};

}  // namespace engine
