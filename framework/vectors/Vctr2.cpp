/*
 * Holds the length, angle, range and hash code of the 2D vector. Length questions build on m2,
 * which needs no square root, and Sin2 is derived from Cos2.
 */
#include "framework/vectors/Vctr2.h"

#include <cmath>
#include <functional>

#include "framework/random/Num.h"
#include "framework/vectors/VctrMath.h"

namespace Tsrn {
float Vctr2::m2() const {
    const float xx = x * x;
    const float yy = y * y;
    return xx + yy;
}
float Vctr2::m() const { return std::sqrt(m2()); }
float Vctr2::sinAngX() const { return detail::SinDeg(x); }
float Vctr2::sinAngY() const { return detail::SinDeg(y); }
float Vctr2::cosAngX() const { return detail::CosDeg(x); }
float Vctr2::cosAngY() const { return detail::CosDeg(y); }
float Vctr2::tanAngX() const { return detail::TanDeg(x); }
float Vctr2::tanAngY() const { return detail::TanDeg(y); }

Vctr2 Vctr2::M(float length) const {
    // Guards the division by the length below, and also catches vectors so short that their
    // squares underflow to 0. Otherwise (3, 4) with length 10 is divided by 5 and becomes (6, 8).
    if (m2() == 0.0f) return zero;
    const float mm = m();
    return {x / mm * length, y / mm * length};
}

float Vctr2::Dot(Vctr2 v1, Vctr2 v2) {
    const float a = v1.x * v2.x;
    const float b = v1.y * v2.y;
    return a + b;
}

float Vctr2::Cos(Vctr2 p1, Vctr2 p2) { return detail::CosOf(p1, p2); }
float Vctr2::Cos2(Vctr2 p1, Vctr2 p2) { return detail::Cos2Of(p1, p2); }
float Vctr2::Sin2(Vctr2 p1, Vctr2 p2) { return 1.0f - Cos2(p1, p2); }
float Vctr2::Sin(Vctr2 p1, Vctr2 p2) { return detail::SinOf(p1, p2); }

bool Vctr2::In(Vctr2 a, Vctr2 value, Vctr2 b) { return Num::In(a.x, value.x, b.x) && Num::In(a.y, value.y, b.y); }

bool Vctr2::InBox(Vctr2 value, Vctr2 size) {
    // The box is centred on the origin and size is its full extent: size (4, 2) spans x from -2 to
    // 2 and y from -1 to 1.
    const Vctr2 half = size / 2.0f;
    return In(-half, value, half);
}

std::size_t Vctr2::GetHashCode() const {
    // +0.0f folds -0.0f into 0, so equal vectors hash alike.
    const std::size_t hx = std::hash<float>{}(x + 0.0f);
    const std::size_t hy = std::hash<float>{}(y + 0.0f);
    // The shift makes the order of the components count, so (1, 2) and (2, 1) do not collide by
    // symmetry.
    return hx ^ (hy << 2);
}

}  // namespace Tsrn
