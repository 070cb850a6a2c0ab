#pragma once
// Input helpers: the device's tilt from the accelerometer, and input axes that never jump when a finger lands or
// lifts. Main thread only (the scratch angles are shared).
#include <string_view>

#include "framework/vectors/Vctr3.h"

namespace Tsrn {

class InputEX {
public:
    // The tilt angles last computed by gryAng.
    inline static Vctr3 ang;

    // (-pitch, 0, yaw + 180 wrapped into [-180, 180)) of the accelerometer reading; a zero reading counts as lying
    // flat, face up (0, 0, -1), which gives (0, 0, 0).
    static Vctr3 gryAng();
    // 0 while any touch of this frame began or ended; otherwise the engine's axis value.
    static float GetAxis(std::string_view name);
};

}  // namespace Tsrn
