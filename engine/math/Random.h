#pragma once
// The engine's random numbers: xorshift128+ seeded through splitmix64, so a seed gives the same sequence on every
// machine and library. `Random` is the one process-wide source (main thread only); tests reseed it with InitState.
// Algorithms in docs/engine-math.md.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomSource {
public:
    struct State {
        std::uint64_t s0 = 0;
        std::uint64_t s1 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomSource(int seed = 0) { InitState(seed); }
    void InitState(int seed);
    State state() const { return state_; }
    // An all-zero state would stay zero forever; it is replaced by the seed-0 state.
    void SetState(State s);

    std::uint64_t NextUInt64();
    // In [0, 1], both ends reachable.
    float value();
    // In [min, max); min when max <= min.
    int Range(int min, int max);
    // In [min, max], both ends included (either order).
    float Range(float min, float max);
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    Quaternion rotation();

private:
    State state_;
};

struct Random {
    static RandomSource& source();
    static void InitState(int seed) { source().InitState(seed); }
    static RandomSource::State state() { return source().state(); }
    static void SetState(RandomSource::State s) { source().SetState(s); }
    static float value() { return source().value(); }
    static int Range(int min, int max) { return source().Range(min, max); }
    static float Range(float min, float max) { return source().Range(min, max); }
    static Vector3 insideUnitSphere() { return source().insideUnitSphere(); }
    static Vector2 insideUnitCircle() { return source().insideUnitCircle(); }
    static Vector3 onUnitSphere() { return source().onUnitSphere(); }
    static Quaternion rotation() { return source().rotation(); }
    static Quaternion rotationUniform() { return source().rotation(); }
};

}  // namespace engine
