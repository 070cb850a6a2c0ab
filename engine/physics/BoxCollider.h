#pragma once
// A box of `size` around `center` (own space), turned and scaled with its object.
#include "engine/physics/ShapeCollider.h"

namespace engine {

class BoxCollider final : public ShapeCollider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();  // negative components count as their size; zero makes a flat box

    physics_internal::WorldShape WorldShapeNow() const override;
};

}  // namespace engine
