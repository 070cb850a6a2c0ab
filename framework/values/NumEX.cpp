#include "framework/values/NumEX.h"

#include <cmath>

namespace Tsrn {

float NumEX::Lerp(float a, float b, float t) {
    const float d = b - a;
    const float s = d * t;
    return s + a;
}

float NumEX::Jump(float a, float b, float h, float t) {
    const float c = t - 0.5f;
    const float arc = 1.0f + c * (c * -4.0f);
    const float lift = arc * h;
    return Lerp(a, b, t) + lift;
}

float NumEX::SetDot(float f, std::int32_t dotCount) {
    const auto p = static_cast<float>(std::pow(10.0, static_cast<double>(dotCount)));
    const float x = p * f;
    f2 = std::fmod(x, 1.0f);  // keeps the sign of x
    const float v = f2 < 0.5f ? x : x + 1.0f;
    // trunc in float: a cast to int would overflow for large values.
    return std::trunc(v) / p;
}

}  // namespace Tsrn
