#pragma once
// The base of the physics module's colliders: joins the physics scene of the running world while its object is in
// a live scene, and gives the step its shape posed from the transform as it is at that moment.
#include "engine/core/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;

class ShapeCollider : public Collider {
public:
    // The body on this object or the nearest ancestor; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // This collider alone, whatever its layer or trigger setting.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // World shape from the current transforms (scale included).
    virtual physics_internal::WorldShape WorldShapeNow() const = 0;

protected:
    // The world scale per axis without its sign: a mirrored collider keeps its size.
    static Vector3 AbsLossyScale(const Transform& t);

    void OnAddedToWorld() override;
    void OnRemovedFromWorld() override;
};

}  // namespace engine
