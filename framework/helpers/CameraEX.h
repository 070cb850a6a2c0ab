#pragma once
// A camera's projection of a world point as screen pixels measured from the screen centre. Main thread only.
#include "engine/core/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Tsrn {

class CameraEX {
public:
    inline static engine::Vector3 cP;  // the latest result

    // x, y: (viewport point - 0.5) times the screen size, so (0, 0) is the centre; z: the point's depth in the
    // camera's own space clamped to [-1, 1] (positive in front, negative behind).
    static engine::Vector3 WorldToScreenPoint(const engine::Camera& camera, engine::Vector3 worldPoint,
                                              engine::Vector2 screenSize);
};

}  // namespace Tsrn
