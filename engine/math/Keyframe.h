#pragma once
// One key of an AnimationCurve: a value at a time with the slopes arriving at and leaving the key.
// An infinite out tangent holds the value until the next key (a step).
namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}

    friend constexpr bool operator==(const Keyframe& a, const Keyframe& b) {
        return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
    }
    friend constexpr bool operator!=(const Keyframe& a, const Keyframe& b) { return !(a == b); }
};

}  // namespace engine
