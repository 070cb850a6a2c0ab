/*
 * Stores colour and alpha keys as two separately sorted lists and samples each at a given time.
 * The setters do the sorting that Sample's binary search depends on, and Evaluate joins the two
 * results into one colour.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Needs a non-empty list sorted by time; callers check for empty first.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    auto it = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    // Only a NaN time or key time gets here with no key before it.
    if (it == keys.begin()) return get(keys.front());
    if (mode == GradientMode::Fixed || it->time == time) return get(*it);
    // Here k0.time < time < it->time, so the divisor is positive: keys at 0.5 and 1 sampled at
    // 0.75 give t = 0.5.
    const Key& k0 = *(it - 1);
    float t = (time - k0.time) / (it->time - k0.time);
    return mix(get(k0), get(*it), t);
}

}  // namespace

Gradient::Gradient() {
    colorKeys_ = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    alphaKeys_ = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    // A stable sort keeps keys with equal times in the caller's order, so a pair at one time forms
    // a hard edge: blending ends at the first and resumes from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    alphaKeys_ = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
    Color c = Color::white();
    if (!colorKeys_.empty()) {
        c = Sample(
            colorKeys_, time, mode, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    }
    // Discards any alpha carried by the colour keys; only alpha keys can change it.
    c.a = 1.0f;
    if (!alphaKeys_.empty()) {
        c.a = Sample(
            alphaKeys_, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float t) { return a + (b - a) * t; });
    }
    return c;
}

}  // namespace engine
