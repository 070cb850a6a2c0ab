#pragma once
// A particle setting that is a constant, a random pick between two constants, a curve, or a random pick between two
// curves; curves are scaled by the multiplier.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {

enum class MinMaxCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

struct MinMaxCurve {
    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;  // also the single constant
    float curveMultiplier = 1.0f;
    AnimationCurve curveMin;
    AnimationCurve curveMax;  // also the single curve

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: a number is a constant setting
    MinMaxCurve(float min, float max) : mode(MinMaxCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(MinMaxCurveMode::Curve), curveMultiplier(multiplier), curveMax(std::move(curve)) {}
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode(MinMaxCurveMode::TwoCurves), curveMultiplier(multiplier), curveMin(std::move(min)),
          curveMax(std::move(max)) {}

    float constant() const { return constantMax; }
    void SetConstant(float v) { constantMax = v; }
    const AnimationCurve& curve() const { return curveMax; }
    void SetCurve(AnimationCurve c) { curveMax = std::move(c); }

    // `time` in [0, 1] of the particle's life; `lerpFactor` in [0, 1] picks between the two ends.
    float Evaluate(float time, float lerpFactor = 0.5f) const {
        switch (mode) {
            case MinMaxCurveMode::Constant: return constantMax;
            case MinMaxCurveMode::TwoConstants: return Mathf::Lerp(constantMin, constantMax, lerpFactor);
            case MinMaxCurveMode::Curve: return curveMax.Evaluate(time) * curveMultiplier;
            case MinMaxCurveMode::TwoCurves:
                return Mathf::Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), lerpFactor) * curveMultiplier;
        }
        return constantMax;
    }
};

}  // namespace engine
