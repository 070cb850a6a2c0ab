#pragma once
// ScrollRect: drags move `content` inside `viewport` (its own rectangle when none) along the enabled axes. Clamped:
// the content never leaves the viewport's edges. Elastic: dragged past an edge it follows less and less, and springs
// back after the release in about `elasticity` seconds. With `inertia` the content keeps the drag's velocity after
// the release and slows by `decelerationRate` per second. Movement runs on unscaled time, in LateUpdate.
// Normalized positions run 0 (left / bottom) to 1 (right / top).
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
    float elasticity = 0.1f;        // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the velocity left after one second
    UiEvent<Vector2> onValueChanged;

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Ends the movement after a release: no inertia, no spring until the next drag.
    void StopMovement() { velocity_ = Vector2::zero(); }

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
    void LateUpdate() override;
    void VisitRefs(RefVisitor& visitor) override { visitor(content, viewport, onValueChanged); }

private:
    RectTransform* View() const;
    // Content bounds and viewport bounds in the viewport's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;
    // The shift that brings the content, moved by `delta`, back inside its bounds (zero on disabled axes).
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 dragStart_;      // the content's anchored position when the drag began
    Vector2 dragTotal_;      // the pointer's movement since then, in content units
    Vector2 lastPosition_;   // the content's anchored position at the last LateUpdate
    bool hasLast_ = false;
};

}  // namespace engine
