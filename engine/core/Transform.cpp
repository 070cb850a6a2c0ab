/*
 * Works out the world pose from the local position, rotation and scale by walking up the parent
 * chain on each call. Nothing is cached, so a getter costs time in proportion to depth, and a
 * changed parent shows in its descendants at the next read. World setters convert through the
 * parent and store local values only. Hierarchy reads use the owning GameObject's parent_ and
 * children_, while SetParent hands the move of ownership to World::Reparent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent_ : nullptr;
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// Recurses to the root and multiplies parent by local, so a point goes through this node's own
// scale, rotation and translation first and the outermost parent's last.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

// Stores the point as seen from the parent, which relies on the parent's matrix having an inverse;
// a zero scale up the chain takes that away.
void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->worldToLocalMatrix().MultiplyPoint3x4(world) : world;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // Since world = parent * local, the local part is the parent's inverse times world, in that
    // order.
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * world : world;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    // The direction is rotated but not scaled, so a Self step of 1 moves one world unit even under
    // a parent scaled by 2.
    if (relativeTo == Space::Self) delta = TransformDirection(delta);
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, so the parent does not
        // matter here.
        localRotation_ = localRotation_ * turn;
    } else {
        // Multiplying on the left turns about the world axes, so the world rotation is read,
        // turned and converted back to local.
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * Quaternion::AngleAxis(degrees, axis);
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 forward = worldTarget - position();
    // Below 1e-12 squared, the target is within a millionth of a unit and gives no usable
    // direction; the rotation stays as it was.
    if (forward.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// The walk starts at this transform, so IsChildOf(this) is true. SetParent relies on that to
// refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (self == nullptr || !self->IsAlive()) return;
    // Leaving early keeps the sibling order; Reparent would move the object to the end of the
    // list.
    if (newParent == parent()) return;
    if (newParent != nullptr) {
        if (!newParent->IsAlive() || newParent->IsChildOf(this)) {
            Debug::LogError("'" + self->name() + "' cannot be parented under itself, a descendant or a destroyed object");
            return;
        }
        const bool fromPrototype = self->space() == ObjectSpace::Prototype;
        const bool toPrototype = newParent->gameObject()->space() == ObjectSpace::Prototype;
        if (fromPrototype != toPrototype) {
            Debug::LogError("'" + self->name() + "' cannot move between a template and a scene; clone it instead");
            return;
        }
    }
    // Read before Reparent, because these getters follow parent_, which the move replaces.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    World::Current().Reparent(*self, newParent ? newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Transform* p = parent();
        if (p != nullptr) {
            const Vector3 ps = p->lossyScale();
            // The scale is divided per axis: world 6 under a parent of 2 gives local 3. An axis
            // where the parent is 0 keeps the world value.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children_.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (gameObject() == nullptr || index < 0 || index >= childCount()) return nullptr;
    return gameObject()->children_[static_cast<std::size_t>(index)]->transform();
}

// A root is looked up in the world's root list. A template root is not kept there, so it gets 0.
int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    if (self == nullptr) return 0;
    if (self->parent_ == nullptr) {
        const auto& roots = World::Current().roots();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i].get() == self) return static_cast<int>(i);
        }
        return 0;
    }
    const auto& siblings = self->parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    if (self == nullptr || self->parent_ == nullptr) return;  // root order is creation order
    auto& siblings = self->parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [self](const auto& c) { return c.get() == self; });
    if (it == siblings.end()) return;
    // Ownership is taken out first, so erase destroys an empty pointer and not the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    // Clamped after the erase: of 4 siblings 3 remain, so the largest int becomes 3 and the object
    // is appended.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

// Empty parts are skipped, so "a//b" works like "a/b".
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    std::size_t start = 0;
    while (at != nullptr && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(start, slash - start);
        start = slash + 1;
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : at->gameObject()->children_) {
            // The first living match is final at each level. If two children are named "a" and
            // only the second has a "b", "a/b" gives null.
            if (child->IsAlive() && child->name() == part) {
                next = child->transform();
                break;
            }
        }
        at = next;
    }
    // A path of slashes alone never leaves this transform and gives null, while an empty path
    // returns this transform.
    return at == this && !path.empty() ? nullptr : const_cast<Transform*>(at);
}

}  // namespace engine
