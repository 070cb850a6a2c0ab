#pragma once
// A sphere around `center` (own space). Its radius grows with the largest axis of the object's scale.
#include "engine/physics/ShapeCollider.h"

namespace engine {

class SphereCollider final : public ShapeCollider {
public:
    Vector3 center;
    float radius = 0.5f;  // a negative radius counts as its size

    physics_internal::WorldShape WorldShapeNow() const override;
};

}  // namespace engine
