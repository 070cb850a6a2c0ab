/*
 * Turns a two-word generator state into integers, floats, points and rotations. Everything draws
 * through NextUInt64, which advances that state, so results depend on the order of calls. The
 * rejection loops use a varying number of draws, so one extra call shifts all later results.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine {
namespace {

// Advances x through the reference, so back-to-back calls in InitState yield different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomSource::InitState(int seed) {
    // Going through 32 unsigned bits stops sign extension: seed -1 becomes 4294967295.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    state_.s0 = SplitMix64(x);
    state_.s1 = SplitMix64(x);
    if (state_.s0 == 0 && state_.s1 == 0) state_.s1 = 1;
}

void RandomSource::SetState(State s) {
    if (s.s0 == 0 && s.s1 == 0) {
        InitState(0);
        return;
    }
    state_ = s;
}

std::uint64_t RandomSource::NextUInt64() {
    std::uint64_t a = state_.s0;
    const std::uint64_t b = state_.s1;
    const std::uint64_t result = a + b;
    state_.s0 = b;
    a ^= a << 23;
    state_.s1 = a ^ b ^ (a >> 18) ^ (b >> 5);
    return result;
}

float RandomSource::value() {
    // The top 24 bits over 2^24 - 1: exact in float, and 1 is reachable.
    return static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);  // <= 2^32 - 1
    // Multiply-shift with rejection (Lemire): unbiased, one draw almost always.
    const std::uint64_t threshold = (std::uint64_t{1} << 32) % span;
    // The high word of m scales r into [0, span). With span 10 the threshold is 6; r = 3 * 2^30
    // gives m = 7.5 * 2^32, whose low word 2^31 passes, and the result is min + 7.
    for (;;) {
        const std::uint64_t r = NextUInt64() >> 32;
        const std::uint64_t m = r * span;
        if ((m & 0xFFFFFFFFull) >= threshold) {
            return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
        }
    }
}

float RandomSource::Range(float min, float max) {
    const float t = value();
    // This form returns min at t = 0 and max at t = 1 exactly.
    float v = min * (1.0f - t) + max * t;
    // Rounding in the blend can land just outside the ends, so the result is clamped; lo and hi
    // also cover a reversed range.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return v < lo ? lo : (v > hi ? hi : v);
}

// About 52% of the cube lies in the ball, so two tries are typical.
Vector3 RandomSource::insideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 RandomSource::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::onUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        float sq = p.sqrMagnitude();
        // Cube corners are dropped because they would crowd directions towards the diagonals; the
        // lower bound avoids dividing by a tiny length.
        if (sq <= 1.0f && sq > 1e-6f) return p / std::sqrt(sq);
    }
}

Quaternion RandomSource::rotation() {
    // Uniform over rotations from three uniform numbers.
    const float u1 = value(), u2 = value(), u3 = value();
    // a² + b² = 1, so the four components below already have unit length up to rounding.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    const float t2 = 2.0f * Mathf::PI * u2, t3 = 2.0f * Mathf::PI * u3;
    return Quaternion::Normalize({a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)});
}

// Built on first use with seed 0, so the sequence repeats from run to run until something reseeds
// it.
RandomSource& Random::source() {
    static RandomSource s(0);
    return s;
}

}  // namespace engine
