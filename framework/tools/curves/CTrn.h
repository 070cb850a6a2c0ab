#pragma once
// The track of one object: its name and three channels (0 local position, 1 local Euler angles in degrees, 2 local
// scale).
#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "framework/tools/curves/CV3.h"

namespace Tsrn {

class CTrn {
public:
    std::string name;
    std::array<CV3, 3> cV3;

    CTrn() = default;
    // Records trn as three constant channels over mt.
    CTrn(const engine::Transform& trn, float mt);
    // Copies are deep.

    // Channel k of trn set to its value at `time`; nothing for a null trn or a k outside 0..2.
    void Trn(int k, float time, engine::Transform* trn) const;
    // k 1: local Euler angles; k 2: local scale; any other k: local position.
    static void SetV3(int k, engine::Transform& child, engine::Vector3 v);
    static engine::Vector3 GetV3(int k, const engine::Transform& child);
    // Unwraps the angle keys so successive keys differ by at least -180 and less than 180 degrees per component.
    void LimitAng();
};

}  // namespace Tsrn
