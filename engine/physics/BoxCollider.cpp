#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

using physics_internal::WorldShape;

namespace {
Vector3 AbsScale(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}
}  // namespace

WorldShape BoxCollider::WorldShapeNow() const {
    const Transform& t = *transform();
    const Vector3 half = Vector3::Scale(size, AbsScale(t)) * 0.5f;
    return physics_internal::MakeBox(t.TransformPoint(center), t.rotation(), half);
}

}  // namespace engine
