/*
 * Checks the static helpers of Num: random draws, clamping, stepping toward a target, interval
 * tests, angle wrapping and scaling to a unit product. Tests that judge many draws call Seed
 * first, so their outcome repeats from run to run. Tables carry the edge values, above all those
 * at INT_MIN and INT_MAX, where plain int arithmetic would overflow. To, Limit and LimitAng are
 * checked in two forms, one that returns the result and one that changes a float through a
 * pointer.
 */
#include "framework/random/Num.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/values/MCN.h"

using Tsrn::Num;

namespace {

// a and b go to RD as they stand; lo and hi are the range expected back. They differ where b is
// below a: the pair 3, 2 has to give 3.
struct RdCase {
    const char* name;
    int a, b;
    int lo, hi;  // every draw in [lo, hi]
};

class NumRD : public ::testing::TestWithParam<RdCase> {};

TEST_P(NumRD, draws_stay_inside_both_ends) {
    const auto& c = GetParam();
    Num::Seed(7);
    for (int k = 0; k < 200; ++k) {
        const int v = Num::RD(c.a, c.b);
        EXPECT_GE(v, c.lo) << c.name;
        EXPECT_LE(v, c.hi) << c.name;
    }
}

// Both ends can be drawn, so the usual b + 1 would overflow an int when b is INT_MAX, and the
// whole range holds 2^32 values, more than an int can count. An upper end exactly one below the
// lower end counts as a range of one value.
INSTANTIATE_TEST_SUITE_P(Bounds, NumRD, ::testing::Values(
    RdCase{"equal_ends", 3, 3, 3, 3},
    RdCase{"upper_one_below_lower_gives_lower", 3, 2, 3, 3},
    RdCase{"upper_at_int_max", INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX},
    RdCase{"single_int_max", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    RdCase{"lower_at_int_min", INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN + 1},
    RdCase{"upper_one_below_lower_near_int_min", INT_MIN + 1, INT_MIN, INT_MIN + 1, INT_MIN + 1},
    RdCase{"whole_int_range", INT_MIN, INT_MAX, INT_MIN, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// Any int lies between INT_MIN and INT_MAX, so the bounds check in the table says little about
// this range. Seeing both signs shows that the draws really spread over it.
TEST(Num, rd_whole_int_range_reaches_both_signs) {
    Num::Seed(11);
    bool negative = false, positive = false;
    for (int k = 0; k < 200; ++k) {
        const int v = Num::RD(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Num, rd_with_upper_far_below_lower_logs_and_gives_lower) {
    engine::LogCapture log;
    EXPECT_EQ(Num::RD(5, 2), 5);
    EXPECT_EQ(Num::RD(INT_MAX, INT_MIN), INT_MAX);
    // One message for each of the two calls: here the upper end lies more than one below the lower
    // end.
    EXPECT_EQ(log.CountContaining("Num.RD"), 2u);
}

TEST(Num, rd_zero_one_is_fair) {
    Num::Seed(3);
    int ones = 0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) ones += Num::RD(0, 1);
    // For 20000 fair draws the share of ones has a standard deviation of about 0.0035, so a margin
    // of 0.02 is more than five deviations.
    EXPECT_NEAR(ones / double(n), 0.5, 0.02);
}

TEST(Num, rd_updates_an_int_triple_in_place) {
    Tsrn::Struct::MCN<int> t{4, 0, 4};
    Num::RD(t);
    EXPECT_EQ(t.cur, 4);
}

TEST(Num, seeding_repeats_the_sequence) {
    Num::Seed(42);
    std::vector<double> first;
    for (int k = 0; k < 5; ++k) first.push_back(Num::NextDouble());
    Num::Seed(42);
    // Exact equality is meant: the same seed must give the identical doubles, not close ones.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Num::NextDouble(), first[static_cast<std::size_t>(k)]);
}

TEST(Num, rf_stays_in_half_open_range) {
    Num::Seed(5);
    // With equal ends there is no value below the upper end, so the end itself is returned.
    EXPECT_EQ(Num::RF(2.0f, 2.0f), 2.0f);
    for (int k = 0; k < 5000; ++k) {
        const float v = Num::RF(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        const float w = Num::RF(-3.0f, 5.0f);
        ASSERT_GE(w, -3.0f);
        // The upper end is allowed here, unlike in the unit range above, which must stay strictly
        // below 1.
        ASSERT_LE(w, 5.0f);
    }
}

TEST(Num, is_do_never_below_zero_chance_and_always_above_one) {
    Num::Seed(9);
    for (int k = 0; k < 2000; ++k) {
        ASSERT_FALSE(Num::IsDo(0.0f));
        // The chance used is slightly above 1, so nothing is claimed here about a chance of
        // exactly 1.
        ASSERT_TRUE(Num::IsDo(1.01f));
    }
}

TEST(Num, sqrt_keeps_the_sign) {
    // The root is taken of the magnitude and the sign put back, so -4 gives -2 instead of
    // not-a-number.
    EXPECT_EQ(Num::Sqrt(-4.0), -2.0);
    EXPECT_EQ(Num::Sqrt(9.0), 3.0);
    EXPECT_EQ(Num::Sqrt(0.0), 0.0);
}

// n1 is the start, n2 the target and add the step. The direction comes from n1 and n2, not from
// the sign of add: 5 toward 3 by -0.5 gives 4.5. A step that would pass the target ends on it, as
// 1 toward 3 by 5 gives 3.
struct ToCase {
    float n1, n2, add, expected;
};

TEST(Num, to_steps_toward_the_target_without_passing_it) {
    const ToCase cases[] = {
        {5, 3, -0.5f, 4.5f}, {5, 4.8f, 0.5f, 4.8f}, {1, 3, 0.5f, 1.5f}, {1, 3, 2, 3},
        {1, 3, 5, 3},        {3, 3, 1, 3},          {-1, -4, 1, -2},     {0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Num::To(c.n1, c.n2, c.add), c.expected) << c.n1 << " -> " << c.n2 << " by " << c.add;
        float v = c.n1;
        Num::To(&v, c.n2, c.add);
        EXPECT_EQ(v, c.expected);
    }
    Num::To(nullptr, 1, 1);  // no target, no effect
}

// The middle argument is the value tested and the outer two are the ends. A not-a-number value
// compares false with both ends and so lies outside.
TEST(Num, in_is_strict_and_in2_inclusive_in_either_order) {
    EXPECT_TRUE(Num::In(3, 2, 1));
    EXPECT_TRUE(Num::In(1, 2, 3));
    EXPECT_FALSE(Num::In(1, 1, 3));
    EXPECT_FALSE(Num::In(1, 3, 3));
    EXPECT_TRUE(Num::In2(1, 1, 3));
    EXPECT_TRUE(Num::In2(3, 3, 1));
    EXPECT_FALSE(Num::In2(1, 4, 3));
    EXPECT_FALSE(Num::In(0, std::nanf(""), 1));
}

struct NockCase {
    int a1, a2, b1, b2;
    bool expected;
};

// The ends of either interval may come in reverse: 2,0 and 4,1 share the stretch from 1 to 2.
// Touching at one point, as 0..2 and 2..4 do, is not enough.
TEST(Num, nock_needs_overlap_beyond_a_point_also_at_int_limits) {
    const NockCase cases[] = {
        {0, 2, 2, 4, false},
        {0, 2, 1, 4, true},
        {2, 0, 4, 1, true},
        {0, 2, 5, 9, false},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX, true},
        {INT_MIN, 0, 0, INT_MAX, false},
        {INT_MIN, 1, 0, INT_MAX, true},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Num::Nock(c.a1, c.a2, c.b1, c.b2), c.expected) << c.a1 << "," << c.a2 << " / " << c.b1 << "," << c.b2;
    }
}

TEST(Num, rect_is_the_cross_term) { EXPECT_EQ(Num::Rect(2, 3, 4, 5), 2 * 5 - 3 * 4); }

TEST(Num, limit_raises_then_lowers) {
    // 5 is raised to 10 first and then lowered to 3, so the upper limit wins when the two limits
    // cross.
    EXPECT_EQ(Num::Limit(5, 10, 3), 3);
    EXPECT_EQ(Num::Limit(-7, -2), -2);
    // With one limit the value is held between minus and plus its magnitude, so the sign of the
    // limit does not matter.
    EXPECT_EQ(Num::Limit(7, -2), 2);
    EXPECT_EQ(Num::Limit(1, 0, 2), 1);
    float v = -3;
    Num::Limit(&v, 0, 2);
    EXPECT_EQ(v, 0);
    Num::Limit(&v, 0.5f);
    EXPECT_EQ(v, 0);
    v = 9;
    Num::Limit(&v, -1.5f);
    EXPECT_EQ(v, 1.5f);
}

struct AngCase {
    float in, expected;
};

// The range is -180 up to but not including 180, so 180 itself becomes -180. Others move by whole
// turns: -361 + 360 = -1 and 1080.25 - 3 * 360 = 0.25.
TEST(Num, limit_ang_wraps_into_half_open_range) {
    const AngCase cases[] = {
        {180, -180}, {-540, -180}, {359, -1}, {0, 0}, {-180, -180}, {540, -180},
        {179.5f, 179.5f}, {-179.5f, -179.5f}, {720, 0}, {-361, -1}, {1080.25f, 0.25f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Num::LimitAng(c.in), c.expected) << c.in;
        float v = c.in;
        Num::LimitAng(&v);
        EXPECT_EQ(v, c.expected);
    }
}

// Near 1.0e20 neighbouring floats lie far more than 360 apart, so taking off one turn at a time
// would not change the value and would not end. For 3.0e9 the residue is 120, as 8333333 turns
// make 2999999880.
TEST(Num, limit_ang_ends_on_huge_angles_with_the_exact_residue) {
    for (float big : {3.0e9f, -3.0e9f, 1.0e20f, -1.0e30f, std::numeric_limits<float>::max()}) {
        const float r = Num::LimitAng(big);
        ASSERT_TRUE(std::isfinite(r)) << big;
        EXPECT_GE(r, -180.0f) << big;
        EXPECT_LT(r, 180.0f) << big;
        // The residue is exact, so r - big is a whole multiple of 360.
        const double turns = (static_cast<double>(r) - static_cast<double>(big)) / 360.0;
        EXPECT_EQ(turns, std::round(turns)) << big;
    }
}

TEST(Num, limit_ang_passes_non_finite_angles_through) {
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity has no residue, so it comes back unchanged and keeps its sign.
    EXPECT_EQ(Num::LimitAng(inf), inf);
    EXPECT_EQ(Num::LimitAng(-inf), -inf);
    EXPECT_TRUE(std::isnan(Num::LimitAng(std::nanf(""))));
}

// The results equal each value divided by the n-th root of the product: 2 * 8 = 16, whose square
// root is 4, gives 0.5 and 2.
TEST(Num, kep_bln_scales_to_unit_product) {
    std::array<float, 2> a{2, 8};
    Num::KepBln(a);
    EXPECT_EQ(a[0], 0.5f);
    EXPECT_EQ(a[1], 2.0f);

    std::array<float, 2> z{0, 5};
    // A product of zero cannot be scaled to 1, so both values are set to 1.
    Num::KepBln(z);
    EXPECT_EQ(z[0], 1.0f);
    EXPECT_EQ(z[1], 1.0f);

    std::array<float, 3> t{1, 2, 4};
    Num::KepBln(t);
    // The product 8 needs a cube root, which may round, hence the tolerance.
    EXPECT_NEAR(t[0] * t[1] * t[2], 1.0f, 1e-6f);

    std::array<float, 2> n{-2, 8};
    Num::KepBln(n);  // negative product, even count: not numbers, as designed
    EXPECT_TRUE(std::isnan(n[0]) && std::isnan(n[1]));

    std::vector<float> empty;
    Num::KepBln(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
