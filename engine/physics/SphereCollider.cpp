#include "engine/physics/SphereCollider.h"

#include <algorithm>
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

WorldShape SphereCollider::WorldShapeNow() const {
    const Transform& t = *transform();
    const Vector3 s = AbsScale(t);
    return physics_internal::MakeSphere(t.TransformPoint(center), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
