/*
 * Turns the acceleration vector into tilt angles, and holds an axis at 0 on frames where a touch
 * begins or ends.
 */
#include "framework/ui/InputEX.h"

#include "engine/input/Input.h"
#include "framework/random/Num.h"

namespace Tsrn {

Vctr3 InputEX::gryAng() {
    engine::Vector3 a = engine::Input::acceleration();
    if (a.x == 0.0f && a.y == 0.0f && a.z == 0.0f) a = {0.0f, 0.0f, -1.0f};
    const Vctr3 pa = Vctr3::PntToAng(Vctr3(a));
    // The yaw goes into z; the half turn makes a device lying flat read 0.
    ang = Vctr3(-pa.x, 0.0f, Num::LimitAng(pa.y + 180.0f));
    return ang;
}

float InputEX::GetAxis(std::string_view name) {
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Ended) return 0.0f;
    }
    return engine::Input::GetAxis(name);
}

}  // namespace Tsrn
