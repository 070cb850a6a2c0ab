/*
 * Draws random numbers from one shared generator and supplies small helpers for clamping,
 * stepping, interval tests and angles. Each draw ends in Source().Next(): NextDouble scales its
 * bits, RD reduces them to an integer range, and RF and IsDo build on NextDouble. All of them
 * advance the same sequence, so seeding repeats a run only when the calls also come in the same
 * order.
 */
#include "framework/random/Num.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "framework/values/MCN.h"

namespace Tsrn {
namespace {
// Plain decimal digits with a leading "-", locale-free.
std::string Digits(std::int64_t v) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}
}  // namespace
namespace {

// xoshiro256** seeded through splitmix64: small, fast and good enough for game draws.
struct Generator {
    // An all-zero state would produce zeros forever, which is why Next seeds before its first
    // step.
    std::uint64_t s[4] = {};
    bool seeded = false;

    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void Seed(std::uint64_t seed) {
        // SplitMix advances `seed` through its reference, so the four words come from successive
        // steps.
        for (auto& v : s) v = SplitMix(seed);
        seeded = true;
    }
    // k must stay within 1 to 63, since a shift by 64 is undefined.
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        if (!seeded) {
            Seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        }
        // The result and `t` both need the old s[1], so they are taken before the state is mixed.
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& Source() {
    static Generator generator;
    return generator;
}

}  // namespace

void Num::Seed(std::uint64_t seed) { Source().Seed(seed); }

std::uint64_t Num::NextBits() { return Source().Next(); }

// A double holds 53 bits exactly, so the largest result is 1 - 2^-53 and 1.0 is never reached.
double Num::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

std::int32_t Num::RD(std::int32_t a, std::int32_t b) {
    // 64-bit arithmetic: b may be the largest int, where b + 1 would not exist in 32 bits.
    const std::int64_t lo = a;
    const std::int64_t hi = static_cast<std::int64_t>(b) + 1;  // excluded
    if (hi == lo) return a;
    if (hi < lo) {
        engine::Debug::LogError("Num.RD: upper bound " + Digits(b) + " is below lower bound " +
                                Digits(a) + " - 1; returning the lower bound");
        return a;
    }
    const auto n = static_cast<std::uint64_t>(hi - lo);  // 1 .. 2^32
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n);
    // Draws from `limit` up are thrown away because they would favour the small remainders. For n
    // = 6 the limit is UINT64_MAX - 3, a multiple of 6, and only the top four values are redrawn.
    std::uint64_t r = NextBits();
    while (r >= limit) r = NextBits();
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(r % n));
}

void Num::RD(Struct::MCN<std::int32_t, std::int32_t, std::int32_t>& vle) { vle.cur = RD(vle.min, vle.max); }

// With b below a the difference is negative and the draw runs downward from a; equal bounds give
// a.
float Num::RF(float a, float b) {
    const float d = b - a;
    const double u = NextDouble();
    return static_cast<float>(u * static_cast<double>(d) + static_cast<double>(a));
}

void Num::RF(Struct::MCN<float, float, float>& vle) { vle.cur = RF(vle.min, vle.max); }

// The draw is at least 0, so a chance of 0 or less never succeeds.
bool Num::IsDo(float v) {
    const float u = static_cast<float>(NextDouble());
    return u < v;
}

// A negative input gives the negated root of its magnitude instead of NaN: -9 gives -3.
double Num::Sqrt(double value) { return value < 0.0 ? -std::sqrt(-value) : std::sqrt(value); }

// Moves n1 towards n2 by the size of `add`, whose sign is ignored, without overshooting: To(1, 5,
// 3) gives 4, and To(4, 5, 3) gives 5 because the remaining distance is only 1.
float Num::To(float n1, float n2, float add) {
    const float a = std::fabs(add);
    if (n1 < n2 && a < n2 - n1) return n1 + a;
    if (n1 > n2 && a < n1 - n2) return n1 - a;
    return n2;
}

void Num::To(float* n1, float n2, float add) {
    if (n1) *n1 = To(*n1, n2, add);
}

// The bounds may come in either order. Both ends are excluded, so equal bounds contain nothing.
bool Num::In(float a, float num, float b) { return (a < num && num < b) || (b < num && num < a); }

bool Num::In2(float a, float num, float b) { return (a <= num && num <= b) || (b <= num && num <= a); }

// Tests whether two intervals overlap, with the ends of each in either order: twice the distance
// between the centres must be less than the two lengths together. Touching is no overlap: 0 to 2
// and 2 to 4 give 4 < 4, false.
bool Num::Nock(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2) {
    // 64 bits: sums and differences of ints near the limits would overflow in 32.
    const std::int64_t l = std::llabs(std::int64_t{a1} + a2 - b1 - b2);
    const std::int64_t r = std::llabs(std::int64_t{a1} - a2) + std::llabs(std::int64_t{b1} - b2);
    return l < r;
}

// The cross product of (a1, a2) and (b1, b2): zero for parallel vectors, and its sign flips when
// the two are swapped.
float Num::Rect(float a1, float a2, float b1, float b2) {
    const float p = a1 * b2;
    const float q = a2 * b1;
    return p - q;
}

// The upper bound is applied last, so it wins when min is above max. NaN fails both tests and
// passes through.
float Num::Limit(float num, float min, float max) {
    if (num < min) num = min;
    if (num > max) num = max;
    return num;
}

void Num::Limit(float* num, float min, float max) {
    if (!num) return;
    const float v = Limit(*num, min, max);
    if (v != *num) *num = v;
}

float Num::Limit(float num, float limit) {
    const float l = std::fabs(limit);
    return Limit(num, -l, l);
}

void Num::Limit(float* num, float limit) {
    if (num) Limit(num, -std::fabs(limit), std::fabs(limit));
}

float Num::LimitAng(float ang) {
    if (!std::isfinite(ang)) return ang;
    // fmod is exact, so this equals stepping by 360 wherever stepping terminates, and ends for huge angles too.
    float r = std::fmod(ang, 360.0f);
    // The remainder keeps the sign of the angle and lies strictly between -360 and 360, so one
    // correction is enough: 270 becomes -90, -270 becomes 90, and 180 becomes -180.
    if (r >= 180.0f) r -= 360.0f;
    if (r < -180.0f) r += 360.0f;
    return r;
}

void Num::LimitAng(float* ang) {
    if (ang) *ang = LimitAng(*ang);
}

// Divides positive factors by their geometric mean, which keeps their ratios and brings their
// product to about 1: {2, 8} has product 16 and scale 4, giving {0.5, 2}.
void Num::KepBln(std::span<float> fls) {
    if (fls.empty()) return;
    float product = 1.0f;
    for (float f : fls) product *= f;
    // A zero factor, or a product that underflows to zero, would make the scale 0 and the division
    // meaningless, so all factors restart at 1.
    if (product == 0.0f) {
        for (float& f : fls) f = 1.0f;
        return;
    }
    const float exponent = 1.0f / static_cast<float>(fls.size());
    const float scale = static_cast<float>(std::pow(static_cast<double>(product), static_cast<double>(exponent)));
    for (float& f : fls) f = f / scale;
}

}  // namespace Tsrn
