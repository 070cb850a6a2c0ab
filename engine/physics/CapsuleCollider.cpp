/*
 * Builds the world-space capsule from the current transform as a core segment and a radius, both
 * scaled.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

using physics_internal::WorldShape;

WorldShape CapsuleCollider::WorldShapeNow() const {
    const Transform& t = *transform();
    const Vector3 s = AbsLossyScale(t);
    const int d = direction == 0 || direction == 2 ? direction : 1;
    const float axial = s[d];
    const float radial = std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
    const float r = std::fabs(radius) * radial;
    // With radius 0.5, height 2 and scale (3, 1, 1), r is 1.5 and 1 - 1.5 clamps to 0: a sphere.
    const float halfCore = std::max(0.0f, std::fabs(height) * axial * 0.5f - r);
    Vector3 along;
    along[d] = 1.0f;
    const Vector3 axis = t.rotation() * along;
    const Vector3 c = t.TransformPoint(center);
    return physics_internal::MakeCapsule(c - axis * halfCore, c + axis * halfCore, r);
}

}  // namespace engine
