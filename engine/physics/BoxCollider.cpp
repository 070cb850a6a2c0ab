/*
 * Turns the box's own center and size into a world-space shape, worked out afresh from the
 * transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

using physics_internal::WorldShape;

WorldShape BoxCollider::WorldShapeNow() const {
    const Transform& t = *transform();
    const Vector3 half = Vector3::Scale(size, AbsLossyScale(t)) * 0.5f;
    return physics_internal::MakeBox(t.TransformPoint(center), t.rotation(), half);
}

}  // namespace engine
