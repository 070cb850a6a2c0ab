/*
 * Supplies 3D arithmetic, products, projections, angles and stepping, mostly inline, with the
 * rotation-based functions declared here and defined elsewhere so that this header need not
 * include Quaternion. Very short vectors normalise to exact zero, and the quaternion builders test
 * for that zero to detect a missing direction. Angles come back in degrees, while RotateTowards
 * takes its limit in radians. Equality is approximate, as in Vector2.
 */
#pragma once
// 3D vector of floats. Left-handed, y up, z forward (see docs/engine-math.md).
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit, as game code widens 2D freely
    // Widening from 2D is implicit but narrowing must be written out, because it drops z.
    explicit constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Indices other than 0 and 1 select z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when too short to normalise.
    Vector3 normalized() const {
        // Short lengths give zero() rather than a direction made of rounding noise, so callers can
        // test the result against zero instead of checking the length beforehand.
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign. Cross(up(), forward()) is
    // right(), the identity LookRotation uses to build its axes. The length is |a||b|sin(angle),
    // so parallel inputs give zero, and code that wants an axis has to handle that case.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside [0, 1] extrapolates: t = 2 lands as far beyond b as b is from a. Rounding may
    // leave t = 1 a hair off b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // The per-component product has no operator for two Vector3 values, so it is spelled out here.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Together with Max this grows a bounding box: each call takes the lower corner component by
    // component.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        float m = d.magnitude();
        // The first test lets the last step land on target exactly; the second guards the division
        // when maxDelta is negative and the points coincide. A negative maxDelta otherwise moves
        // away from target.
        if (m <= maxDelta || m == 0.0f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.magnitude();
        // The vector passes through unchanged when it is within the limit, so no rounding creeps
        // in from repeated clamping.
        return m > maxLength && m > 0.0f ? Vector3{v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength} : v;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        // One square root of the product replaces two separate lengths. Inputs need not be
        // normalised, and a vanishing product reports 0 degrees instead of dividing by it.
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to`, signed by the turn about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // Only the sign of s is used, so axis may have any positive length. From forward() to
        // right() about up() the cross product is up(), giving +90; about down() it gives -90.
        // When s is 0 the sign is positive.
        float s = Dot(axis, Cross(from, to));
        return Angle(from, to) * (s >= 0.0f ? 1.0f : -1.0f);
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.sqrMagnitude();
        if (sq < 1e-15f) return zero();
        // Dividing by the squared length lets onNormal have any usable length. Projecting (3, 4,
        // 0) on (2, 0, 0) gives d = 6 / 4 = 1.5 and the result (3, 0, 0).
        float d = Dot(v, onNormal) / sq;
        return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
    }
    // Removes the part along the normal. With a normal too short to use, Project returns zero and
    // v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    // Assumes a unit normal: a longer one would overshoot the mirror image. Either side's normal
    // works, because its sign cancels between f and the product.
    static Vector3 Reflect(Vector3 dir, Vector3 normal) {
        float f = -2.0f * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
    }
    // velocity is the caller's running state: keep one variable per smoothed value and pass it
    // again on the next call.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Mathf::Infinity);
    // Spherical interpolation of directions; lengths are interpolated linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Two separate budgets apply per call: maxRadians limits the turn and maxMagnitude the change
    // of length. If either vector is nearly zero, or they already point the same way, it becomes a
    // plain MoveTowards using maxMagnitude.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    // s must be nonzero, or the components become infinite or NaN.
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { x += b.x; y += b.y; z += b.z; return *this; }
    Vector3& operator-=(Vector3 b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Equal when closer than 1e-5, the tolerance game code compares positions with.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    // Points 0.000005 apart count as equal, so this cannot detect very small movements.
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

}  // namespace engine
