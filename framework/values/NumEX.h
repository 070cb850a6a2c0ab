#pragma once
// Small float helpers: unclamped interpolation, an arc between two values and rounding to decimals.
#include <cstdint>

namespace Tsrn {

class NumEX {
public:
    inline static float f2 = 0.0f;  // scratch of SetDot

    static float Lerp(float a, float b, float t);
    // The straight path plus an arc that is h at t = 0.5 and 0 at t = 0 and 1.
    static float Jump(float a, float b, float h, float t);
    // Non-negative values round half up to dotCount decimals; negative values are cut toward zero.
    static float SetDot(float f, std::int32_t dotCount);
};

}  // namespace Tsrn
