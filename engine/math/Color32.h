#pragma once
// RGBA colour of bytes; converting from Color clamps to [0, 1] and rounds to the nearest step.
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c)  // NOLINT: implicit, both ways, like the float colour
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const {  // NOLINT
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        auto l = [t](std::uint8_t p, std::uint8_t q) {
            float v = static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t;
            return static_cast<std::uint8_t>(v > 0.0f ? Mathf::Min(v, 255.0f) : 0.0f);  // NaN reads as 0
        };
        return {l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    // NaN reads as 0.
    static std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(Mathf::RoundToInt((v > 0.0f ? Mathf::Min(v, 1.0f) : 0.0f) * 255.0f));
    }
};

}  // namespace engine
