#pragma once
// A stand-in's own random source (64-bit SplitMix), never the game's shared one, so an ad outcome never shifts a
// level's draws. The same seed gives the same draws on every machine: no standard-library distribution is used.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::sdk {

class SimRandom {
public:
    explicit SimRandom(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    bool Chance(double p) { return Unit() < p; }
    double Between(double a, double b) { return a + Unit() * (b - a); }
    std::int64_t Between(std::int64_t a, std::int64_t b) {
        if (b <= a) return a;
        return a + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(b - a + 1));
    }
    // Log-normal around `median` with sigma `spread`, clamped to [lo, hi].
    double LogNormal(double median, double spread, double lo, double hi) {
        const double u1 = std::max(Unit(), 1e-12);
        const double u2 = Unit();
        const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
        const double value = std::max(median, 1e-9) * std::exp(spread * normal);
        return std::clamp(value, lo, hi);
    }

private:
    std::uint64_t state_;
};

}  // namespace engine::sdk
