#pragma once
// Rigid body helpers of the force components.
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace Tsrn {

class RigidbodyEX {
public:
    // f at the world point p as a pure couple about the body's position c: f / 2 at p and -f / 2 at 2c - p, so the net
    // force is zero and the torque (p - c) x f.
    static void AddFAP(engine::Rigidbody& r, engine::Vector3 f, engine::Vector3 p, engine::ForceMode fm);
};

}  // namespace Tsrn
