/*
 * Computes a UI rectangle from its parent's rectangle, anchors, pivot and size delta, and keeps
 * the Transform's local x and y in step with it. Sync adopts a local position that other code
 * wrote, or moves the Transform when the anchor reference point has shifted. Apply goes one way
 * and overwrites the local position from the anchored one. Setters alter their field through
 * Change, which syncs the subtree first and applies it afterwards; without that sync, moves made
 * directly on a Transform would be lost.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 LerpV(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectOf(const Component& component) {
    return component.gameObject() != nullptr ? component.gameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* t = transform();
    if (t == nullptr || t->parent() == nullptr) return nullptr;
    return t->parent()->gameObject()->GetComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
    if (RectTransform* p = parentRectTransform()) return p->rect();
    return Rect{};
}

// Interpolates between the anchors by the pivot, then maps that fraction onto the parent's
// rectangle. In a parent spanning -100 to 100, anchors 0 and 1 with pivot 0.25 give x = -100 + 200
// * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = parentRect();
    return parent.position() + Mul(parent.size(), LerpV(anchorMin_, anchorMax_, pivot_));
}

void RectTransform::Sync() const {
    Transform* t = transform();
    if (t == nullptr) return;
    const Vector2 local = XY(t->localPosition());
    const Vector2 reference = AnchorReference();
    // A local position that differs from the last one recorded wins, even if the parent changed as
    // well: with the reference at -50 and a local x of 10, anchored_ becomes 60. The first call
    // also lands here, as nothing has been recorded yet.
    if (!known_ || !(local == written_)) {
        anchored_ = local - reference;
        written_ = local;
        reference_ = reference;
        known_ = true;
        return;
    }
    if (!(reference == reference_)) {
        // The rectangle has a new parent (a reparent, an instantiated template) or its parent was resized: it
        // follows its anchors there.
        Vector3 moved = t->localPosition();
        // With anchored_ at 60 and the reference moved from -50 to -100, local x becomes -40. z is
        // left as it was.
        moved.x = reference.x + anchored_.x;
        moved.y = reference.y + anchored_.y;
        t->SetLocalPosition(moved);
        written_ = XY(moved);
        reference_ = reference;
    }
}

void RectTransform::Apply() {
    Transform* t = transform();
    if (t == nullptr) return;
    Vector3 local = t->localPosition();
    const Vector2 reference = AnchorReference();
    const Vector2 xy = reference + anchored_;
    local.x = xy.x;
    local.y = xy.y;
    t->SetLocalPosition(local);
    written_ = xy;
    reference_ = reference;
    known_ = true;
}

// The descent stops at a child without a RectTransform, so rectangles below such a child are not
// reached.
void RectTransform::SyncChildren() const {
    Transform* t = transform();
    if (t == nullptr) return;
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>()) {
            child->Sync();
            child->SyncChildren();
        }
    }
}

void RectTransform::ApplyChildren() {
    Transform* t = transform();
    if (t == nullptr) return;
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>()) {
            child->Apply();
            child->ApplyChildren();
        }
    }
}

void RectTransform::FollowAnchors() const {
    Sync();
    SyncChildren();
}

void RectTransform::ApplyTree() {
    Sync();
    SyncChildren();
    Apply();
    ApplyChildren();
}

// Children keep their anchored positions when this rectangle changes, so they move with their anchors.
template <class F>
void RectTransform::Change(F&& change) {
    Sync();
    SyncChildren();
    // Runs after the syncs, which settle the anchored positions against the old rectangle, and
    // before Apply, which uses the new one. When a centred parent grows from 100 to 200 wide, a
    // child with both anchors at 1 and anchored x -10 goes from local x 40 to 90.
    change();
    Apply();
    ApplyChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    Change([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    Change([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    // Sync has adopted any outside move by now, so equality means the Transform already stands
    // where asked.
    if (v == anchored_ && transform() != nullptr && Vector2{transform()->localPosition().x, transform()->localPosition().y} == written_) return;
    Change([&] { anchored_ = v; });
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    Transform* t = transform();
    return {a.x, a.y, t != nullptr ? t->localPosition().z : 0.0f};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    if (Transform* t = transform()) {
        Vector3 local = t->localPosition();
        // Writing z directly is not mistaken for an outside move, because Sync compares only x and
        // y.
        local.z = v.z;
        t->SetLocalPosition(local);
    }
    SetAnchoredPosition({v.x, v.y});
}

// The size is the parent's size times the anchor span, plus sizeDelta: a parent 400 wide, anchors
// 0 and 1 and sizeDelta -20 give 380, and pivot 0.5 puts x at -190. With equal anchors, sizeDelta
// alone is the size. The parent's rectangle is computed the same way, up to the root.
Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    const Vector2 size = Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before the change, so the opposite corner stays put. With offsetMax 50, pivot 0.5 and v
    // -30, sizeDelta_ becomes 80 and anchored_ -30 + 40 = 10; the size must be set first because
    // the second line uses it.
    const Vector2 max = offsetMax();
    Change([&] {
        sizeDelta_ = max - v;
        anchored_ = v + Mul(sizeDelta_, pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = offsetMin();
    Change([&] {
        sizeDelta_ = v - min;
        anchored_ = min + Mul(sizeDelta_, pivot_);
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = parentRect();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Solves the size formula of rect() for sizeDelta: parent width 400, anchors 0 and 0.5 and
        // size 250 give 250 - 200 = 50.
        delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The rectangles above may not have been placed in a parent they arrived in this frame: place them first.
    std::vector<const RectTransform*> chain;
    // A world corner depends on the local position of each ancestor, so the chain is placed before
    // TransformPoint is used. It ends at the first parent without a RectTransform.
    for (const RectTransform* r = this; r != nullptr; r = r->parentRectTransform()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (Transform* t = transform()) {
        for (auto& c : corners) c = t->TransformPoint(c);
    }
    return corners;
}

}  // namespace engine
