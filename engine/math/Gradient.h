#pragma once
// Colour gradient over [0, 1]: colour keys give red, green and blue, alpha keys give alpha, each blended between
// keys and held before the first and after the last.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color c, float t) : color(c), time(t) {}
    friend bool operator==(const GradientColorKey& a, const GradientColorKey& b) {
        return a.color == b.color && a.time == b.time;
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
    friend bool operator==(const GradientAlphaKey& a, const GradientAlphaKey& b) {
        return a.alpha == b.alpha && a.time == b.time;
    }
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    // White and opaque from 0 to 1.
    Gradient();

    // Keys are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode mode = GradientMode::Blend;

    // Fixed mode takes the first key at or after `time`. No colour keys read as white, no alpha keys as opaque.
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient& a, const Gradient& b) {
        return a.mode == b.mode && a.colorKeys_ == b.colorKeys_ && a.alphaKeys_ == b.alphaKeys_;
    }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
