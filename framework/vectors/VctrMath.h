#pragma once
// The sums and angle rules Vctr2 and Vctr3 share, written once over the vector type (each supplies m2() and Dot):
// same operations in the same order, so both round alike.
#include <cmath>

namespace Tsrn::detail {

inline constexpr float kDeg2Rad = 0.017453292f;

// The design's trigonometry runs in double and rounds to single.
inline float SinDeg(float deg) { return static_cast<float>(std::sin(static_cast<double>(deg * kDeg2Rad))); }
inline float CosDeg(float deg) { return static_cast<float>(std::cos(static_cast<double>(deg * kDeg2Rad))); }
inline float TanDeg(float deg) { return static_cast<float>(std::tan(static_cast<double>(deg * kDeg2Rad))); }

template <class V>
float CosOf(V p1, V p2) {
    const float a = p1.m2();
    const float b = p2.m2();
    if (a == 0.0f || b == 0.0f) return 0.0f;
    const float prod = a * b;
    return V::Dot(p1, p2) / std::sqrt(prod);
}

template <class V>
float Cos2Of(V p1, V p2) {
    const float a = p1.m2();
    const float b = p2.m2();
    if (a == 0.0f || b == 0.0f) return 0.0f;
    const float d = V::Dot(p1, p2);
    const float dd = d * d;
    const float prod = a * b;
    return dd / prod;
}

// Rounding can push the squared sine a hair below 0 for parallel vectors; the root of that is 0, not NaN.
template <class V>
float SinOf(V p1, V p2) {
    const float s2 = V::Sin2(p1, p2);
    return s2 < 0.0f ? 0.0f : std::sqrt(s2);
}

}  // namespace Tsrn::detail
