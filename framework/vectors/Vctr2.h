/*
 * A plain pair of floats that converts implicitly to and from the engine's vector, so either can
 * be passed where the other is expected. Arithmetic works on each component separately and returns
 * a new value; only Set and direct writes to x and y change a vector in place. Equality, Equals
 * and the std::hash specialization agree with each other, which lets the type serve as a key in
 * unordered containers.
 */
#pragma once
// The framework's own 2D float vector value type. Angles in degrees; equality is exact per component.
#include <cstddef>
#include <string>

#include "engine/math/Vector2.h"

namespace Tsrn {

struct Vctr2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vctr2() = default;
    constexpr Vctr2(float X, float Y) : x(X), y(Y) {}
    constexpr Vctr2(engine::Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: converts both ways, as designed
    constexpr operator engine::Vector2() const { return {x, y}; }

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vctr2 zero, one, X, Y, X_, Y_;  // X_ and Y_ point along -x and -y

    void Set(float X, float Y) { x = X; y = Y; }
    void Set() { x = 0.0f; y = 0.0f; }

    // Quarter turn that takes +x to +y: (1, 0) becomes (0, 1). rg turns the opposite way, to (0,
    // -1), and both keep the length.
    constexpr Vctr2 lf() const { return {-y, x}; }
    constexpr Vctr2 rg() const { return {y, -x}; }
    constexpr float sum() const { return x + y; }
    float m2() const;
    float m() const;
    // This group reads a single component as an angle itself, not as the angle between the vector
    // and an axis.
    float sinAngX() const;
    float sinAngY() const;
    float cosAngX() const;
    float cosAngY() const;
    float tanAngX() const;
    float tanAngY() const;
    // Scaled to `length`; zero stays zero.
    Vctr2 M(float length) const;

    static float Dot(Vctr2 v1, Vctr2 v2);
    static float Cos(Vctr2 p1, Vctr2 p2);
    static float Cos2(Vctr2 p1, Vctr2 p2);
    static float Sin(Vctr2 p1, Vctr2 p2);
    static float Sin2(Vctr2 p1, Vctr2 p2);
    static bool In(Vctr2 a, Vctr2 value, Vctr2 b);
    static bool InBox(Vctr2 value, Vctr2 size);

    bool Equals(const Vctr2& other) const { return *this == other; }
    std::size_t GetHashCode() const;
    std::string ToString() const { return "Tsrn.Vctr2"; }

    // Zero equals negative zero, and a vector with a NaN component is unequal even to itself.
    friend constexpr bool operator==(Vctr2 a, Vctr2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vctr2 a, Vctr2 b) { return !(a == b); }
    friend constexpr Vctr2 operator-(Vctr2 a) { return {-a.x, -a.y}; }
    friend constexpr Vctr2 operator+(Vctr2 a, float n) { return {a.x + n, a.y + n}; }
    friend constexpr Vctr2 operator+(float n, Vctr2 a) { return {a.x + n, a.y + n}; }
    friend constexpr Vctr2 operator-(Vctr2 a, float n) { return {a.x - n, a.y - n}; }
    // The scalar stands on the left for each component: 1 - (2, 3) is (-1, -2).
    friend constexpr Vctr2 operator-(float n, Vctr2 a) { return {n - a.x, n - a.y}; }
    friend constexpr Vctr2 operator*(Vctr2 a, float n) { return {a.x * n, a.y * n}; }
    friend constexpr Vctr2 operator*(float n, Vctr2 a) { return {a.x * n, a.y * n}; }
    friend constexpr Vctr2 operator/(Vctr2 a, float n) { return {a.x / n, a.y / n}; }
    friend constexpr Vctr2 operator/(float n, Vctr2 a) { return {n / a.x, n / a.y}; }
    friend constexpr Vctr2 operator+(Vctr2 a, Vctr2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vctr2 operator-(Vctr2 a, Vctr2 b) { return {a.x - b.x, a.y - b.y}; }
    // Not a dot product: (1, 2) * (3, 4) is (3, 8), while Dot gives 11.
    friend constexpr Vctr2 operator*(Vctr2 a, Vctr2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vctr2 operator/(Vctr2 a, Vctr2 b) { return {a.x / b.x, a.y / b.y}; }
};

inline constexpr Vctr2 Vctr2::zero{0.0f, 0.0f};
inline constexpr Vctr2 Vctr2::one{1.0f, 1.0f};
inline constexpr Vctr2 Vctr2::X{1.0f, 0.0f};
inline constexpr Vctr2 Vctr2::Y{0.0f, 1.0f};
inline constexpr Vctr2 Vctr2::X_{-1.0f, 0.0f};
inline constexpr Vctr2 Vctr2::Y_{0.0f, -1.0f};

}  // namespace Tsrn

template <>
struct std::hash<Tsrn::Vctr2> {
    std::size_t operator()(const Tsrn::Vctr2& v) const noexcept { return v.GetHashCode(); }
};
