/*
 * Converts between RGB and HSV, with hue held as a fraction of a turn that is split into six
 * sectors; alpha takes no part.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
    float mn = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (mx == c.r) {
        hue = (c.g - c.b) / d;
        // With red largest and blue above green the quotient is negative, so it is wrapped: (1, 0,
        // 0.5) gives -0.5, then 5.5, and h is about 0.917.
        if (hue < 0.0f) hue += 6.0f;
    } else if (mx == c.g) {
        hue = 2.0f + (c.b - c.r) / d;
    } else {
        hue = 4.0f + (c.r - c.g) / d;
    }
    h = hue / 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (!std::isfinite(h)) h = 0.0f;
    if (s <= 0.0f) return {v, v, v, 1.0f};
    float hh = (h - std::floor(h)) * 6.0f;
    int sector = static_cast<int>(hh);
    // A tiny negative h can round to a fraction of exactly 1, making hh 6; the clamp keeps that
    // red.
    if (sector > 5) sector = 5;
    float f = hh - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

}  // namespace engine
