/*
 * Pins the random generator in two ways: exact outputs recorded for fixed seeds, and range or
 * shape properties checked over many draws. Some tests use a local RandomSource, others the static
 * Random, whose state is shared between calls and so is seeded or set before it is drawn from.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

TEST(RandomDeterminism, recorded_sequences_for_fixed_seeds) {
    // Recorded from an independent implementation of xorshift128+ seeded by splitmix64.
    RandomSource zero(0);
    EXPECT_EQ(zero.NextUInt64(), 0x509946a41cd733a3ull);
    EXPECT_EQ(zero.NextUInt64(), 0x020ee24bb357ee47ull);
    RandomSource neg(-1);
    EXPECT_EQ(neg.NextUInt64(), 0xd4d17ea7c3325574ull);
    Random::InitState(42);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i) got.push_back(Random::Range(0, 10));
    EXPECT_EQ(got, (std::vector<int>{9, 6, 7, 8, 9, 1, 4, 9, 7, 1}));
}

TEST(RandomDeterminism, reseeding_and_state_restore_repeat_the_sequence) {
    Random::InitState(7);
    RandomSource::State saved = Random::state();
    float a = Random::value();
    Vector3 s = Random::insideUnitSphere();
    // Restoring the state saved before the two draws must replay both, so they are repeated in the
    // same order.
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::insideUnitSphere(), s);
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
    // An all-zero state would be stuck; it is replaced.
    Random::SetState({0, 0});
    // Which of the two draws runs first is unspecified, but inequality holds either way.
    EXPECT_NE(Random::source().NextUInt64(), Random::source().NextUInt64());
}

TEST(RandomRanges, int_upper_excluded_float_both_ends_included) {
    RandomSource r(123);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        // Reversed float bounds are accepted and still give a value between them, unlike reversed
        // int bounds below, which return the first argument.
        float g = r.Range(3.0f, -3.0f);
        ASSERT_GE(g, -3.0f);
        ASSERT_LE(g, 3.0f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The range -2 to 3 holds five values: -2, -1, 0, 1 and 2.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
    // The full int span neither overflows nor reaches the upper end.
    for (int i = 0; i < 100; ++i) ASSERT_LT(r.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(RandomShapes, points_and_rotations_stay_in_their_sets) {
    RandomSource r(9);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(r.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(r.insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = r.rotation();
        // The dot product of a quaternion with itself is its squared length, so 1 means a unit
        // rotation.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
