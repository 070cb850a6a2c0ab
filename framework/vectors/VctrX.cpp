/*
 * Builds vector operations out of Num's scalar functions and the products of Vctr2 and Vctr3. To
 * and LimitAng treat each component separately, and their pointer forms store the value form's
 * result. WillHit reduces two moving points to one relative position and velocity, while Pre adds
 * the target's travel over the time PreTime finds, leaving the intermediate values in VctrX's
 * static fields. The angle conversions rotate a forward and an up direction, then AnglesOf turns
 * that pair back into Euler angles.
 */
#include "framework/vectors/VctrX.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "framework/random/Num.h"

namespace Tsrn {
namespace {
constexpr float kRad2Deg = 57.29578f;

// Euler angles of the direction pair (f, u), both already in the target space.
Vctr3 AnglesOf(engine::Vector3 f, engine::Vector3 u) {
    const float yaw = static_cast<float>(std::atan2(static_cast<double>(f.x), static_cast<double>(f.z))) * kRad2Deg;
    const float fxx = f.x * f.x;
    const float fzz = f.z * f.z;
    const float flat = std::sqrt(fxx + fzz);
    // f.y is negated, so a direction that points upward has negative pitch: (0, 1, 1) gives -45.
    const float pitch =
        static_cast<float>(std::atan2(static_cast<double>(-f.y), static_cast<double>(flat))) * kRad2Deg;
    // Horizontal perpendicular of f, the reference for roll. With f = (0, 0, 1) and u = (0, 1, 0),
    // c is (-1, 0, 0), the angle is 90, the sign test makes it -90, and adding 90 gives roll 0.
    const engine::Vector3 c{-f.z, 0.0f, f.x};
    float roll = engine::Vector3::Angle(c, u);
    if (engine::Vector3::Dot(f, engine::Vector3::Cross(c, u)) < 0.0f) roll = -roll;
    roll = Num::LimitAng(roll + 90.0f);
    return {pitch, yaw, roll};
}
}  // namespace

void VctrX::To(Vctr2* p1, Vctr2 p2, float spd) { if (p1) *p1 = To(*p1, p2, spd); }
Vctr2 VctrX::To(Vctr2 p1, Vctr2 p2, float spd) { return {Num::To(p1.x, p2.x, spd), Num::To(p1.y, p2.y, spd)}; }
void VctrX::To(Vctr3* p1, Vctr3 p2, float spd) { if (p1) *p1 = To(*p1, p2, spd); }
Vctr3 VctrX::To(Vctr3 p1, Vctr3 p2, float spd) {
    return {Num::To(p1.x, p2.x, spd), Num::To(p1.y, p2.y, spd), Num::To(p1.z, p2.z, spd)};
}
void VctrX::To(Vctr2* p1, Vctr2 p2, Vctr3 spd) { if (p1) *p1 = To(*p1, p2, spd); }
// spd.z plays no part in the 2D form.
Vctr2 VctrX::To(Vctr2 p1, Vctr2 p2, Vctr3 spd) { return {Num::To(p1.x, p2.x, spd.x), Num::To(p1.y, p2.y, spd.y)}; }
void VctrX::To(Vctr3* p1, Vctr3 p2, Vctr3 spd) { if (p1) *p1 = To(*p1, p2, spd); }
Vctr3 VctrX::To(Vctr3 p1, Vctr3 p2, Vctr3 spd) {
    return {Num::To(p1.x, p2.x, spd.x), Num::To(p1.y, p2.y, spd.y), Num::To(p1.z, p2.z, spd.z)};
}

void VctrX::LimitAng(Vctr2* ang) { if (ang) *ang = LimitAng(*ang); }
Vctr2 VctrX::LimitAng(Vctr2 ang) { return {Num::LimitAng(ang.x), Num::LimitAng(ang.y)}; }
void VctrX::LimitAng(Vctr3* ang) { if (ang) *ang = LimitAng(*ang); }
Vctr3 VctrX::LimitAng(Vctr3 ang) { return {Num::LimitAng(ang.x), Num::LimitAng(ang.y), Num::LimitAng(ang.z)}; }

bool VctrX::WillHit(Vctr2 p1, Vctr2 v1, Vctr2 p2, Vctr2 v2, float d) {
    const Vctr2 r = p2 - p1;
    const float dd = d * d;
    const float rr = r.m2();
    if (rr < dd) return true;
    const Vctr2 w = v1 - v2;
    // A negative product means the points are separating. Equal velocities make w zero and pass
    // this test.
    if (Vctr2::Dot(r, w) < 0.0f) return false;
    // Squared miss distance of the straight paths, with no time limit. For r = (10, 1), w = (1, 0)
    // and d = 2, s is about 1, below 4, so they hit; r = (10, 3) gives about 9 and a miss.
    const float s = rr * Vctr2::Sin2(w, r);
    return s < dd;
}

bool VctrX::WillHit(Vctr3 p1, Vctr3 v1, Vctr3 p2, Vctr3 v2, float d) {
    const Vctr3 r = p2 - p1;
    const float dd = d * d;
    const float rr = r.m2();
    if (rr < dd) return true;
    const Vctr3 w = v1 - v2;
    if (Vctr3::Dot(r, w) < 0.0f) return false;
    const float s = rr * Vctr3::Sin2(w, r);
    return s < dd;
}

namespace {
// Shared by both dimensions: fills the scratch values and returns the time to travel along v2.
template <class V>
float PreTime(V p2, V v2, V p1, float v1, float n) {
    // Meeting at time t means speed * t * t + 2 * dot * t - p = 0; its root is written as p / x,
    // which avoids dividing by speed when both speeds match. For p2 = (10, 0), v2 = (0, 3), p1 =
    // (0, 0), v1 = 5 and n = 10: p = 100, d = 1600, x = 40, so t = 2.5.
    const V r = p1 - p2;
    VctrX::dot = V::Dot(v2, r);
    VctrX::p = r.m2();
    const float vv = v1 * v1;
    const float speed = vv - v2.m2();
    const float dotdot = VctrX::dot * VctrX::dot;
    const float spread = speed * VctrX::p;
    VctrX::d = dotdot + spread;
    // d can be negative when the target is faster than the shot and no meeting exists; fabs keeps
    // the root from becoming NaN.
    VctrX::x = VctrX::dot + std::sqrt(std::fabs(VctrX::d));
    const float limit = VctrX::x * n;
    // For n >= 0 this also catches x <= 0, so the division below sees a positive x.
    if (VctrX::p >= limit) return n;
    return VctrX::p / VctrX::x;
}
}  // namespace

Vctr2 VctrX::Pre(Vctr2 p2, Vctr2 v2, Vctr2 p1, float v1, float n) {
    // A resting target needs no forecast; the scratch fields then keep their earlier values.
    if (v2.m2() == 0.0f) return p2;
    return p2 + v2 * PreTime(p2, v2, p1, v1, n);
}

Vctr3 VctrX::Pre(Vctr3 p2, Vctr3 v2, Vctr3 p1, float v1, float n) {
    if (v2.m2() == 0.0f) return p2;
    return p2 + v2 * PreTime(p2, v2, p1, v1, n);
}

Vctr3 VctrX::TransformAngles(const engine::Quaternion& rotation, Vctr3 ang) {
    const engine::Quaternion r = engine::Quaternion::Euler(engine::Vector3(ang));
    // Forward alone would lose the roll, hence the second direction. The orientation survives but
    // the numbers may not: under an identity rotation, yaw 270 comes back as about -90.
    const engine::Vector3 f = rotation * (r * engine::Vector3::forward());
    const engine::Vector3 u = rotation * (r * engine::Vector3::up());
    return AnglesOf(f, u);
}

Vctr3 VctrX::InverseTransformAngles(const engine::Quaternion& rotation, Vctr3 ang) {
    const engine::Quaternion r = engine::Quaternion::Euler(engine::Vector3(ang));
    const engine::Quaternion back = engine::Quaternion::Inverse(rotation);
    const engine::Vector3 f = back * (r * engine::Vector3::forward());
    const engine::Vector3 u = back * (r * engine::Vector3::up());
    return AnglesOf(f, u);
}

Vctr3 VctrX::TransformAngles(const engine::Transform& t, Vctr3 ang) { return TransformAngles(t.rotation(), ang); }

Vctr3 VctrX::InverseTransformAngles(const engine::Transform& t, Vctr3 ang) {
    return InverseTransformAngles(t.rotation(), ang);
}

}  // namespace Tsrn
