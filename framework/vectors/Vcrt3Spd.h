#pragma once
// A 3D position sampled once per step turned into a velocity.
#include "framework/vectors/Vctr3.h"

namespace Tsrn {

struct Vcrt3Spd {
    bool be = false;  // a first position has been taken
    Vctr3 pre;        // the last position taken
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vcrt3Spd() = default;
    constexpr Vcrt3Spd(float X, float Y, float Z) : x(X), y(Y), z(Z) {}
    constexpr Vcrt3Spd(Vctr3 a) : x(a.x), y(a.y), z(a.z) {}  // NOLINT: converts both ways, as designed
    constexpr operator Vctr3() const { return {x, y, z}; }

    // The first call only records the position.
    void GetSpd(Vctr3 p) {
        if (be) SetSpd(p - pre);
        pre = p;
        be = true;
    }
    void GetSpd(Vctr3 p, float dTime) {
        if (be) SetSpd((p - pre) / dTime);
        pre = p;
        be = true;
    }
    void SetSpd(Vctr3 spd) { x = spd.x; y = spd.y; z = spd.z; }
};

}  // namespace Tsrn
