/*
 * Keeps three floats together and gives them component-wise arithmetic, two-component pairs and
 * the products that VctrX builds its geometry on. Implicit conversions to and from engine::Vector3
 * let a value pass into engine calls and back without a cast. Operators and const methods return
 * new values; only the Set methods change the vector they are called on. The constants are
 * declared inside the struct and defined after it, and the std::hash specialisation at the end
 * makes the type usable as a key in unordered containers.
 */
#pragma once
// The framework's own 3D float vector value type. Angles in degrees; equality is exact per component.
#include <cstddef>
#include <string>

#include "engine/math/Vector3.h"
#include "framework/vectors/Vctr2.h"

namespace Tsrn {

// No rule ties the components together: nothing is cached or held at unit length, so x, y and z
// may be written directly.
struct Vctr3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vctr3() = default;
    constexpr Vctr3(float X, float Y, float Z) : x(X), y(Y), z(Z) {}
    constexpr Vctr3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: converts both ways, as designed
    constexpr operator engine::Vector3() const { return {x, y, z}; }

    static const Vctr3 zero, one, X, Y, Z, X_, Y_, Z_;  // X_, Y_, Z_ point along -x, -y, -z

    // Inside this body the parameters X, Y and Z hide the static constants of the same names.
    void Set(float X, float Y, float Z) { x = X; y = Y; z = Z; }
    void Set() { x = 0.0f; y = 0.0f; z = 0.0f; }

    // Horizontal perpendiculars; y is dropped.
    constexpr Vctr3 lf() const { return {-z, 0.0f, x}; }
    // Neither perpendicular is normalised; both keep the horizontal length. For (3, 5, 4), rg
    // gives (4, 0, -3) and lf gives (-4, 0, 3).
    constexpr Vctr3 rg() const { return {z, 0.0f, -x}; }
    // Signed, so components can cancel: (1, -1, 0) sums to 0.
    constexpr float sum() const { return x + y + z; }
    float m2() const;
    float m() const;
    float sinAngX() const;
    float sinAngY() const;
    float sinAngZ() const;
    float cosAngX() const;
    float cosAngY() const;
    float cosAngZ() const;
    float tanAngX() const;
    float tanAngY() const;
    float tanAngZ() const;
    Vctr3 M(float length) const;

    // Pairs of components in the named order; the setters give the first named component v.x, the second v.y.
    constexpr Vctr2 xy() const { return {x, y}; }
    constexpr Vctr2 yx() const { return {y, x}; }
    constexpr Vctr2 xz() const { return {x, z}; }
    constexpr Vctr2 zx() const { return {z, x}; }
    constexpr Vctr2 yz() const { return {y, z}; }
    constexpr Vctr2 zy() const { return {z, y}; }
    // The component missing from a setter's name keeps its value: Setzy with (1, 2) on (7, 8, 9)
    // leaves (7, 2, 1).
    void Setxy(Vctr2 v) { x = v.x; y = v.y; }
    void Setyx(Vctr2 v) { y = v.x; x = v.y; }
    void Setxz(Vctr2 v) { x = v.x; z = v.y; }
    void Setzx(Vctr2 v) { z = v.x; x = v.y; }
    void Setyz(Vctr2 v) { y = v.x; z = v.y; }
    void Setzy(Vctr2 v) { z = v.x; y = v.y; }

    static float Dot(Vctr3 v1, Vctr3 v2);
    static float Cos(Vctr3 p1, Vctr3 p2);
    static float Cos2(Vctr3 p1, Vctr3 p2);
    static float Sin(Vctr3 p1, Vctr3 p2);
    static float Sin2(Vctr3 p1, Vctr3 p2);
    static bool In(Vctr3 a, Vctr3 value, Vctr3 b);
    // v2 x v1.
    static Vctr3 Nrl(Vctr3 v1, Vctr3 v2);
    // Euler angles (pitch, yaw, 0) that look along pnt; straight up or down (or zero) gives (90, 0, 0).
    static Vctr3 PntToAng(Vctr3 pnt);

    bool Equals(const Vctr3& other) const { return *this == other; }
    std::size_t GetHashCode() const;
    std::string ToString() const { return "Tsrn.Vctr3"; }

    // 0.0f and -0.0f compare equal, while a vector holding NaN is unequal even to itself.
    friend constexpr bool operator==(Vctr3 a, Vctr3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vctr3 a, Vctr3 b) { return !(a == b); }
    friend constexpr Vctr3 operator-(Vctr3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vctr3 operator+(Vctr3 a, float n) { return {a.x + n, a.y + n, a.z + n}; }
    friend constexpr Vctr3 operator+(float n, Vctr3 a) { return {a.x + n, a.y + n, a.z + n}; }
    friend constexpr Vctr3 operator-(Vctr3 a, float n) { return {a.x - n, a.y - n, a.z - n}; }
    friend constexpr Vctr3 operator-(float n, Vctr3 a) { return {n - a.x, n - a.y, n - a.z}; }
    friend constexpr Vctr3 operator*(Vctr3 a, float n) { return {a.x * n, a.y * n, a.z * n}; }
    friend constexpr Vctr3 operator*(float n, Vctr3 a) { return {a.x * n, a.y * n, a.z * n}; }
    friend constexpr Vctr3 operator/(Vctr3 a, float n) { return {a.x / n, a.y / n, a.z / n}; }
    friend constexpr Vctr3 operator/(float n, Vctr3 a) { return {n / a.x, n / a.y, n / a.z}; }
    friend constexpr Vctr3 operator+(Vctr3 a, Vctr3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vctr3 operator-(Vctr3 a, Vctr3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Component by component, neither dot nor cross product: (1, 2, 3) * (4, 5, 6) is (4, 10, 18).
    friend constexpr Vctr3 operator*(Vctr3 a, Vctr3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vctr3 operator/(Vctr3 a, Vctr3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
};

// Defined out here because Vctr3 is still incomplete inside its own body; inline lets several
// source files include the definitions.
inline constexpr Vctr3 Vctr3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vctr3 Vctr3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vctr3 Vctr3::X{1.0f, 0.0f, 0.0f};
inline constexpr Vctr3 Vctr3::Y{0.0f, 1.0f, 0.0f};
inline constexpr Vctr3 Vctr3::Z{0.0f, 0.0f, 1.0f};
inline constexpr Vctr3 Vctr3::X_{-1.0f, 0.0f, 0.0f};
inline constexpr Vctr3 Vctr3::Y_{0.0f, -1.0f, 0.0f};
inline constexpr Vctr3 Vctr3::Z_{0.0f, 0.0f, -1.0f};

}  // namespace Tsrn

template <>
struct std::hash<Tsrn::Vctr3> {
    // Containers need equal keys to hash alike, so GetHashCode and operator== have to change
    // together.
    std::size_t operator()(const Tsrn::Vctr3& v) const noexcept { return v.GetHashCode(); }
};
