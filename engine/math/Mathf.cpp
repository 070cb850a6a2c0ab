/*
 * Implements the scalar helpers that need more than one expression: rounding, wrapping, easing and
 * powers of two. The angle functions build on Repeat through DeltaAngle, and the header's integer
 * roundings end in ToIntSaturated.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::Round(float v) {
    if (!std::isfinite(v)) return v;
    float f = std::floor(v);
    float d = v - f;  // exact for floats
    if (d > 0.5f) return f + 1.0f;
    if (d < 0.5f) return f;
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

int Mathf::ToIntSaturated(float v) {
    if (std::isnan(v)) return std::numeric_limits<int>::min();
    // 2^31 is exact as a float but one past the largest int, hence >=; -2^31 does fit, hence the
    // strict < below.
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Flooring keeps negative input in range: Repeat(-1, 3) is -1 + 3 = 2. The clamp absorbs
    // rounding error.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Heads for current + delta, not target, so the move takes the short way round; the result may
    // leave [0, 360).
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Padé approximation of exp(-omega * dt) of a critically damped spring.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the target caps the speed; with the default infinite maxSpeed
    // nothing is cut.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Never overshoot the original target.
    if ((original - current > 0.0f) == (result > original)) {
        result = original;
        velocity = deltaTime > 0.0f ? (result - original) / deltaTime : 0.0f;
    }
    return result;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is relative, about 0.001 near 1000, with a tiny floor for values around zero.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 0) return 0;
    // 2^30 is the largest power an int holds; without this cap the shift below would overflow.
    if (v > (1 << 30)) return 1 << 30;
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

int Mathf::ClosestPowerOfTwo(int v) {
    int next = NextPowerOfTwo(v);
    if (next == 0) return 0;
    int prev = next >> 1;
    if (prev == 0) return next;
    // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8.
    return (v - prev) < (next - v) ? prev : next;
}

}  // namespace engine
