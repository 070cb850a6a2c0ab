#pragma once
// Ease functions: pure maps from linear progress in [0, 1] to eased progress, exact at both ends. Back and elastic
// eases overshoot in between.
namespace engine {

enum class Ease : unsigned char {
    Unset,  // reads as the default ease
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
};

// The ease of a tween that sets none; sequences run their own clock linearly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress t is clamped to [0, 1]; Unset evaluates as kDefaultEase.
float EaseEvaluate(Ease ease, float t);

}  // namespace engine
