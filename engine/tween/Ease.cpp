/*
 * Evaluates an ease curve by clamping progress first and then switching to a closed formula. The
 * clamp is what makes the ends exact, since some formulas miss them slightly: InExpo would give
 * about 0.001 at 0. In-out curves use one formula per half, and the halves meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kBack = 1.70158f;             // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot over each half
// Turns 10 * t into an angle, so one full swing takes 0.3 of the progress; the in-out factor with
// 20 * t makes it 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float Cube(float v) { return v * v * v; }
}  // namespace

float EaseEvaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN reads as the start
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        // Recurses once, which holds only while kDefaultEase is not Unset itself.
        case Ease::Unset: return EaseEvaluate(kDefaultEase, t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // Each half is a squeezed quadratic: 0.25 gives 0.125, and 0.75 has u = 0.5 and gives
        // 0.875.
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InBack: return (kBack + 1.0f) * Cube(t) - kBack * t * t;
        // With u running from -1 to 0, the curve peaks near t = 0.58 at about 1.1 and then settles
        // back to 1.
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * Cube(u) + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
        // The offset 10.75 puts the sine at -1 when t is 1, so the product arrives at exactly the
        // end value in principle.
        case Ease::InElastic:
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f;
            return std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) / 2.0f + 1.0f;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
