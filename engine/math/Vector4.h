/*
 * Stores four floats and offers by-value arithmetic on them, with no state outside the object. The
 * friend operators do the component work; the compound assignments, Distance, LerpUnclamped and
 * MoveTowards are built on them, so a change to one operator reaches all of these. Length
 * questions go through sqrMagnitude, which magnitude, normalized and operator== share. Equality is
 * approximate, not bitwise.
 */
#pragma once
// 4D vector of floats (homogeneous points, shader parameters).
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // Widening sets w to 0, so a later translation by a 4x4 matrix would not move the result; pass
    // w_ = 1 to the next constructor for a point.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT: implicit widening
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    constexpr Vector3 xyz() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Any index other than 0, 1 or 2 selects w; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float m = magnitude();
        // Lengths up to 1e-5 give zero() instead of a division by a tiny number. {3, 0, 4, 0} has
        // length 5 and becomes {0.6, 0, 0.8, 0}.
        return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0..1 extrapolates: from x = 0 to x = 10, t = 1.5 gives 15.
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDelta) {
        Vector4 d = target - current;
        float m = d.magnitude();
        // Returning target itself avoids overshoot and rounding drift; the zero test keeps a
        // negative maxDelta from dividing by 0. With a distance of 10 and maxDelta 3, the step is
        // 3 units.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    Vector4& operator+=(Vector4 b) { *this = *this + b; return *this; }
    Vector4& operator-=(Vector4 b) { *this = *this - b; return *this; }
    Vector4& operator*=(float s) { *this = *this * s; return *this; }
    Vector4& operator/=(float s) { *this = *this / s; return *this; }
    // True when the points are closer than about 1e-5, so equality is not transitive and does not
    // suit hashing.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

}  // namespace engine
