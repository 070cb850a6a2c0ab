#pragma once
// A particle colour that is one colour, a random pick between two colours, a gradient or a pick between two gradients.
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace engine {

enum class MinMaxGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };

struct MinMaxGradient {
    MinMaxGradientMode mode = MinMaxGradientMode::Color;
    engine::Color colorMin = Color::white();
    engine::Color colorMax = Color::white();  // also the single colour
    engine::Gradient gradientMin;
    engine::Gradient gradientMax;  // also the single gradient

    MinMaxGradient() = default;
    MinMaxGradient(engine::Color c) : colorMax(c) {}  // NOLINT: a colour is a plain setting
    MinMaxGradient(engine::Color min, engine::Color max)
        : mode(MinMaxGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(engine::Gradient g)  // NOLINT
        : mode(MinMaxGradientMode::Gradient), gradientMax(std::move(g)) {}
    MinMaxGradient(engine::Gradient min, engine::Gradient max)
        : mode(MinMaxGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

    engine::Color color() const { return colorMax; }
    void SetColor(engine::Color c) { colorMax = c; }
    const engine::Gradient& gradient() const { return gradientMax; }
    void SetGradient(engine::Gradient g) { gradientMax = std::move(g); }

    // `time` in [0, 1] of the particle's life; `lerpFactor` in [0, 1] picks between the two ends (and, for
    // RandomColor, the place in the gradient).
    engine::Color Evaluate(float time, float lerpFactor = 0.5f) const {
        switch (mode) {
            case MinMaxGradientMode::Color: return colorMax;
            case MinMaxGradientMode::TwoColors: return engine::Color::Lerp(colorMin, colorMax, lerpFactor);
            case MinMaxGradientMode::Gradient: return gradientMax.Evaluate(time);
            case MinMaxGradientMode::TwoGradients:
                return engine::Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerpFactor);
            case MinMaxGradientMode::RandomColor: return gradientMax.Evaluate(lerpFactor);
        }
        return colorMax;
    }
};

}  // namespace engine
