#pragma once
// A snapshot of a transform's pose: world position, world rotation and local scale.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tsrn {

struct TransformSt {
    engine::Vector3 pos;
    engine::Quaternion rtn;
    engine::Vector3 sca;

    // Position and scale unclamped; the rotation by the engine's interpolation (t clamped, normalised).
    static TransformSt Lerp(const TransformSt& t1, const TransformSt& t2, float t);
};

}  // namespace Tsrn
