#pragma once
// The framework's shared random source and small numeric toolkit. Main thread only: the source is shared unlocked.
#include <cstdint>
#include <span>

namespace Tsrn {

namespace Struct {
template <class T1, class T2, class T3>
struct MCN;
}

// In-place forms take a pointer (the call reads like the design's `ref` argument); a null pointer does nothing.
class Num {
public:
    // The generator: seeded from the clock on first use unless seeded before; its sequence is no interface.
    static void Seed(std::uint64_t seed);
    static std::uint64_t NextBits();
    // u in [0, 1) from 53 random bits.
    static double NextDouble();

    // a to b, both included; b = a - 1 gives a; b below a - 1 logs an error and gives a.
    static std::int32_t RD(std::int32_t a, std::int32_t b);
    static void RD(Struct::MCN<std::int32_t, std::int32_t, std::int32_t>& vle);
    // [a, b): b - a in single precision, the draw in double, rounded to single at the end.
    static float RF(float a, float b);
    static void RF(Struct::MCN<float, float, float>& vle);
    static bool IsDo(float v);
    static double Sqrt(double value);

    static float To(float n1, float n2, float add);
    static void To(float* n1, float n2, float add);
    static bool In(float a, float num, float b);
    static bool In2(float a, float num, float b);
    static bool Nock(std::int32_t a1, std::int32_t a2, std::int32_t b1, std::int32_t b2);
    static float Rect(float a1, float a2, float b1, float b2);
    static float Limit(float num, float min, float max);
    static void Limit(float* num, float min, float max);
    static float Limit(float num, float limit);
    static void Limit(float* num, float limit);
    // Degrees into [-180, 180); non-finite angles pass through unchanged.
    static float LimitAng(float ang);
    static void LimitAng(float* ang);
    static void KepBln(std::span<float> fls);
};

}  // namespace Tsrn
