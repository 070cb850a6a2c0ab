/*
 * Implements the 3D vector's lengths, products, range test, hash and the conversion of a direction
 * into pitch and yaw. The direction conversion relies on AsinDeg for both angles and on the sign
 * of z to pick the half circle that asin alone cannot tell apart.
 */
#include "framework/vectors/Vctr3.h"

#include <cmath>
#include <functional>

#include "framework/random/Num.h"
#include "framework/vectors/VctrMath.h"

namespace Tsrn {
namespace {
constexpr float kRad2Deg = 57.29578f;

// Rounding can carry a ratio a hair past 1; clamping keeps asin defined.
float AsinDeg(float v) {
    // NaN fails both comparisons and passes through to the result.
    if (v > 1.0f) v = 1.0f;
    if (v < -1.0f) v = -1.0f;
    const float a = static_cast<float>(std::asin(static_cast<double>(v)));
    return a * kRad2Deg;
}
}  // namespace

float Vctr3::m2() const {
    const float xx = x * x;
    const float yy = y * y;
    const float zz = z * z;
    return xx + yy + zz;
}
float Vctr3::m() const { return std::sqrt(m2()); }
float Vctr3::sinAngX() const { return detail::SinDeg(x); }
float Vctr3::sinAngY() const { return detail::SinDeg(y); }
float Vctr3::sinAngZ() const { return detail::SinDeg(z); }
float Vctr3::cosAngX() const { return detail::CosDeg(x); }
float Vctr3::cosAngY() const { return detail::CosDeg(y); }
float Vctr3::cosAngZ() const { return detail::CosDeg(z); }
float Vctr3::tanAngX() const { return detail::TanDeg(x); }
float Vctr3::tanAngY() const { return detail::TanDeg(y); }
float Vctr3::tanAngZ() const { return detail::TanDeg(z); }

Vctr3 Vctr3::M(float length) const {
    // Without this a zero vector would divide 0 by 0 and return NaN components.
    if (m2() == 0.0f) return zero;
    const float mm = m();
    return {x / mm * length, y / mm * length, z / mm * length};
}

float Vctr3::Dot(Vctr3 v1, Vctr3 v2) {
    const float a = v1.x * v2.x;
    const float b = v1.y * v2.y;
    const float c = v1.z * v2.z;
    return a + b + c;
}

float Vctr3::Cos(Vctr3 p1, Vctr3 p2) { return detail::CosOf(p1, p2); }
float Vctr3::Cos2(Vctr3 p1, Vctr3 p2) { return detail::Cos2Of(p1, p2); }
float Vctr3::Sin2(Vctr3 p1, Vctr3 p2) { return 1.0f - Cos2(p1, p2); }
float Vctr3::Sin(Vctr3 p1, Vctr3 p2) { return detail::SinOf(p1, p2); }

bool Vctr3::In(Vctr3 a, Vctr3 value, Vctr3 b) {
    return Num::In(a.x, value.x, b.x) && Num::In(a.y, value.y, b.y) && Num::In(a.z, value.z, b.z);
}

Vctr3 Vctr3::Nrl(Vctr3 v1, Vctr3 v2) {
    // This is the cross product v2 x v1, so argument order decides the sign: +x and +y give (0, 0,
    // -1). The result is not normalized, and parallel inputs give zero.
    return {v1.z * v2.y - v1.y * v2.z, v1.x * v2.z - v1.z * v2.x, v1.y * v2.x - v1.x * v2.y};
}

Vctr3 Vctr3::PntToAng(Vctr3 pnt) {
    const float xx = pnt.x * pnt.x;
    const float zz = pnt.z * pnt.z;
    const float h = xx + zz;
    // Without a horizontal part there is no yaw to derive, and the division by sqrt(h) below would
    // be 0 / 0.
    if (h == 0.0f) return {90.0f, 0.0f, 0.0f};
    float yaw = AsinDeg(pnt.x / std::sqrt(h));
    // The minus sign makes points above the origin pitch negative: (0, 1, 1) gives about -45.
    const float pitch = AsinDeg(-pnt.y / pnt.m());
    // asin only covers -90 to 90, so points with negative z are mirrored: (1, 0, -1) first yields
    // 45, then 180 - 45 = 135.
    if (pnt.z < 0.0f) yaw = Num::LimitAng(180.0f - yaw);
    return {pitch, yaw, 0.0f};
}

std::size_t Vctr3::GetHashCode() const {
    const std::size_t hx = std::hash<float>{}(x + 0.0f);
    const std::size_t hy = std::hash<float>{}(y + 0.0f);
    const std::size_t hz = std::hash<float>{}(z + 0.0f);
    // Different shifts for y and z keep swapped components from cancelling or matching by
    // symmetry.
    return hx ^ (hy << 2) ^ (hz >> 2);
}

}  // namespace Tsrn
