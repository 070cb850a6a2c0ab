/*
 * Connects colliders to the current PhysicsScene as they enter and leave the world, and casts a
 * ray at one collider by posing its shape at the moment of the call. RaycastHit keeps only a
 * collider reference; its accessors resolve it anew on each call and give null when it is empty.
 */
#include "engine/physics/ShapeCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_internal::WorldShape;

Vector3 ShapeCollider::AbsLossyScale(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Rigidbody* ShapeCollider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool ShapeCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Rejects a zero direction (squared length 0, against 1 for a unit vector), since the shape
    // query measures distance along a unit direction.
    if (transform() == nullptr || ray.direction.sqrMagnitude() < 0.5f) return false;
    const WorldShape shape = WorldShapeNow();
    if (!shape.finite()) return false;
    float distance = 0.0f;
    Vector3 normal;
    // `hit` is written only after this succeeds, so a miss leaves the caller's value untouched.
    if (!physics_internal::Raycast(shape, ray.origin, ray.direction, maxDistance, distance, normal)) return false;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = Ref<Collider>(const_cast<ShapeCollider*>(this));
    return true;
}

void ShapeCollider::OnAddedToWorld() { physics_internal::PhysicsScene::Current().Add(*this); }
void ShapeCollider::OnRemovedFromWorld() { physics_internal::PhysicsScene::Current().Remove(*this); }

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c != nullptr ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c != nullptr ? c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    // The cast gives null both for an empty reference and for a collider of another base.
    auto* c = dynamic_cast<ShapeCollider*>(collider.Get());
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

}  // namespace engine
