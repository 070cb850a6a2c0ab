#pragma once
// A 2D position sampled once per step turned into a velocity.
#include "framework/vectors/Vctr2.h"

namespace Tsrn {

struct Vcrt2Spd {
    bool be = false;  // a first position has been taken
    Vctr2 pre;        // the last position taken
    float x = 0.0f, y = 0.0f;

    constexpr Vcrt2Spd() = default;
    constexpr Vcrt2Spd(float X, float Y) : x(X), y(Y) {}
    constexpr Vcrt2Spd(Vctr2 a) : x(a.x), y(a.y) {}  // NOLINT: converts both ways, as designed
    constexpr operator Vctr2() const { return {x, y}; }

    // The first call only records the position.
    void GetSpd(Vctr2 p) {
        if (be) SetSpd(p - pre);
        pre = p;
        be = true;
    }
    void GetSpd(Vctr2 p, float dTime) {
        if (be) SetSpd((p - pre) / dTime);
        pre = p;
        be = true;
    }
    void SetSpd(Vctr2 spd) { x = spd.x; y = spd.y; }
};

}  // namespace Tsrn
