#pragma once
// A capsule around `center` along own axis `direction` (0 x, 1 y, 2 z): `height` end to end, ends of `radius`.
// A height below twice the radius makes a sphere.
#include "engine/physics/ShapeCollider.h"

namespace engine {

class CapsuleCollider final : public ShapeCollider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // other values count as 1

    physics_internal::WorldShape WorldShapeNow() const override;
};

}  // namespace engine
