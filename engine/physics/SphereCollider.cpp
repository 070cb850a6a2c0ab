/*
 * Poses the sphere in the world for the physics queries.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

using physics_internal::WorldShape;

WorldShape SphereCollider::WorldShapeNow() const {
    const Transform& t = *transform();
    const Vector3 s = AbsLossyScale(t);
    // Radius 0.5 under scale (1, -3, 2) becomes 1.5, as the signs are already gone.
    return physics_internal::MakeSphere(t.TransformPoint(center), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
