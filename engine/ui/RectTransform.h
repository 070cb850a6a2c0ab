#pragma once
// RectTransform: the layout rectangle of a UI object, kept beside the object's Transform (which stays the one
// transform of the object and is what tweens and parenting act on). The anchored position is where the pivot sits
// relative to the anchor reference point in the parent's rectangle; this component writes the Transform's local x
// and y from it, and adopts the Transform's local x and y when other code moved it. Main thread only.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform final : public Component {
public:
    enum class Axis : unsigned char { Horizontal, Vertical };
    enum class Edge : unsigned char { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // In local space, around the pivot.
    Rect rect() const;

    // Keeps the anchors and makes the rectangle `size` wide (or high).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle (a zero rectangle at the origin for a root without a canvas).
    Rect parentRect() const;
    // The rectangle of the object's parent, when it has one.
    RectTransform* parentRectTransform() const;
    Transform& transformRef() const { return *transform(); }

    // Writes the local position again from the anchored position, here and below (after a parent changed size).
    void ApplyTree();
    // Places this rectangle and those below it by their anchors wherever the parent is new or was resized since
    // they were last placed; positions other code wrote are adopted instead. The canvas update runs it every frame.
    void FollowAnchors() const;

private:
    template <class F>
    void Change(F&& change);
    void Sync() const;
    void Apply();
    void SyncChildren() const;
    void ApplyChildren();
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_;
    mutable Vector2 written_;    // the local x and y last written or adopted
    mutable Vector2 reference_;  // the anchor reference point in the parent at that time
    mutable bool known_ = false;
};

// The RectTransform of a component's object, or null.
RectTransform* RectOf(const Component& component);

}  // namespace engine
