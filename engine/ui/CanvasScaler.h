#pragma once
// CanvasScaler: how a screen-space canvas scales with the screen. With ScaleWithScreenSize the canvas is laid out in
// reference pixels (1080 x 1920 by default); match 0 follows the width, 1 the height, in between a logarithmic mix.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode : unsigned char { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    // For a screen of `screen` pixels; never 0 or negative.
    float ScaleFor(Vector2 screen) const;
};

}  // namespace engine
