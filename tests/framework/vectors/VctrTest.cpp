/*
 * Checks the vector types against small hand-computed cases: component arithmetic, comparison,
 * angles, speed tracking and prediction of moving bodies. EXPECT_EQ relies on the exact operator==
 * that is itself tested here, so it is used where the expected floats come out exactly; results
 * that pass through trigonometry or roots are compared with a tolerance. The tests build their own
 * values and share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/math/Quaternion.h"
#include "framework/vectors/Vcrt2Spd.h"
#include "framework/vectors/Vcrt3Spd.h"
#include "framework/vectors/Vctr2.h"
#include "framework/vectors/Vctr3.h"
#include "framework/vectors/VctrX.h"

using namespace Tsrn;

namespace {

// Compares the raw components, so angles of 180 and -180 count as different although they name the
// same direction. A failure shows which component is off.
void ExpectNear(Vctr3 a, Vctr3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Vctr, constants_and_perpendiculars) {
    EXPECT_EQ(Vctr2::X_, Vctr2(-1, 0));
    EXPECT_EQ(Vctr3::Z_, Vctr3(0, 0, -1));
    EXPECT_EQ(Vctr2(2, 3).lf(), Vctr2(-3, 2));
    EXPECT_EQ(Vctr2(2, 3).rg(), Vctr2(3, -2));
    EXPECT_EQ(Vctr3(2, 3, 4).lf(), Vctr3(-4, 0, 2));
    EXPECT_EQ(Vctr3(2, 3, 4).rg(), Vctr3(4, 0, -2));
    EXPECT_EQ(Vctr3(2, 3, 4).sum(), 9.0f);
    EXPECT_EQ(Vctr2(3, 4).m2(), 25.0f);
    EXPECT_EQ(Vctr2(3, 4).m(), 5.0f);
}

TEST(Vctr, scaling_to_a_length_keeps_zero_at_zero) {
    EXPECT_EQ(Vctr2(0, 0).M(5), Vctr2(0, 0));
    EXPECT_EQ(Vctr2(3, 4).M(10), Vctr2(6, 8));
    EXPECT_EQ(Vctr3(0, 3, 4).M(10), Vctr3(0, 6, 8));
    // A zero vector has no direction, and dividing by its length would give NaN, so zero is the
    // expected answer here too.
    EXPECT_EQ(Vctr3::zero.M(1), Vctr3::zero);
}

TEST(Vctr, angle_helpers_of_a_zero_vector) {
    // The plain formula would divide 0 by 0. A zero vector is instead treated as perpendicular to
    // the other one: cosine 0, sine 1.
    EXPECT_EQ(Vctr2::Cos(Vctr2::zero, Vctr2::X), 0.0f);
    EXPECT_EQ(Vctr2::Sin(Vctr2::zero, Vctr2::X), 1.0f);
    EXPECT_EQ(Vctr3::Cos2(Vctr3::X, Vctr3::zero), 0.0f);
    EXPECT_EQ(Vctr3::Sin2(Vctr3::X, Vctr3::zero), 1.0f);
    EXPECT_FLOAT_EQ(Vctr3::Cos(Vctr3(1, 1, 0), Vctr3::X), std::sqrt(0.5f));
    // Squaring loses the sign, so opposite vectors also give 1: the dot product is -4, and 16 / (2
    // * 8) = 1.
    EXPECT_EQ(Vctr2::Cos2(Vctr2(1, 1), Vctr2(-2, -2)), 1.0f);
}

TEST(Vctr, sine_of_parallel_vectors_is_zero_not_nan) {
    // These factors make a and b parallel but differently rounded. A squared cosine that rounds to
    // just above 1 would put a negative number under the root and give NaN. The tolerance is wide
    // because the root magnifies errors: 1e-7 under it becomes about 3e-4.
    for (float k : {0.1f, 0.3f, 1.7f, 3.3f, 1e-3f, 123.456f}) {
        const Vctr3 a(0.1f * k, 0.7f * k, 0.3f * k);
        const Vctr3 b(0.1f, 0.7f, 0.3f);
        EXPECT_FALSE(std::isnan(Vctr3::Sin(a, b))) << k;
        EXPECT_NEAR(Vctr3::Sin(a, b), 0.0f, 1e-3f);
    }
}

TEST(Vctr, degree_helpers_use_the_single_precision_factor) {
    EXPECT_NEAR(Vctr2(30, 60).sinAngX(), 0.5f, 1e-6f);
    EXPECT_NEAR(Vctr2(30, 60).cosAngY(), 0.5f, 1e-6f);
    EXPECT_NEAR(Vctr3(0, 0, 45).tanAngZ(), 1.0f, 1e-6f);
    // 90 * 0.017453292f lands a hair past pi / 2 in single precision, so the cosine is a tiny negative number.
    EXPECT_LT(Vctr2(90, 0).cosAngX(), 0.0f);
    EXPECT_GT(Vctr2(90, 0).cosAngX(), -1e-6f);
}

TEST(Vctr, in_is_strict_per_component_in_either_order) {
    // x lies exactly on a bound, which is enough to fail although y is inside.
    EXPECT_FALSE(Vctr2::In({0, 0}, {0, 1}, {2, 2}));
    EXPECT_TRUE(Vctr2::In({2, 2}, {1, 1}, {0, 0}));
    // The second argument is the full size of a box centred on the origin: size 2 reaches from -1
    // to 1, and the edge at 1 is outside.
    EXPECT_FALSE(Vctr2::InBox({1, 0}, {2, 2}));
    EXPECT_TRUE(Vctr2::InBox({0.5f, 0}, {2, 2}));
    EXPECT_TRUE(Vctr3::In({0, 0, 0}, {1, 1, 1}, {2, 2, 2}));
    EXPECT_FALSE(Vctr3::In({0, 0, 0}, {1, 1, 2}, {2, 2, 2}));
}

TEST(Vctr, equality_is_exact_and_signed_zero_equal) {
    EXPECT_TRUE(Vctr3(0, 0, -1) == Vctr3(-0.0f, 0, -1));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Vctr3(nan, 0, 0) == Vctr3(nan, 0, 0));
    EXPECT_TRUE(Vctr3(nan, 0, 0) != Vctr3(nan, 0, 0));
    // 1.0000001f is the next float above 1, so this fails if the comparison ever gets a tolerance.
    EXPECT_FALSE(Vctr2(1, 1) == Vctr2(1, 1.0000001f));
    std::unordered_set<Vctr2> set{Vctr2(0, 1)};
    // Equal keys must hash alike, so the hash has to give 0.0f and -0.0f the same value even
    // though their bits differ.
    EXPECT_EQ(set.count(Vctr2(-0.0f, 1)), 1u);
    EXPECT_EQ(Vctr2(1, 2).ToString(), "Tsrn.Vctr2");
}

TEST(Vctr, scalar_and_vector_operators) {
    const Vctr2 a(2, 4);
    EXPECT_EQ(a + 1, Vctr2(3, 5));
    EXPECT_EQ(1 + a, Vctr2(3, 5));
    EXPECT_EQ(a - 1, Vctr2(1, 3));
    EXPECT_EQ(1 - a, Vctr2(-1, -3));
    EXPECT_EQ(a * 2, Vctr2(4, 8));
    EXPECT_EQ(a / 2, Vctr2(1, 2));
    EXPECT_EQ(8 / a, Vctr2(4, 2));
    EXPECT_EQ(a * Vctr2(3, 0.5f), Vctr2(6, 2));
    EXPECT_EQ(-a, Vctr2(-2, -4));
    const Vctr3 b(1, 2, 3);
    EXPECT_EQ(b * b, Vctr3(1, 4, 9));
    EXPECT_EQ(6 / b, Vctr3(6, 3, 2));
    EXPECT_EQ(Vctr3::Dot(b, b), 14.0f);
}

TEST(Vctr, pairs_read_and_write_in_the_named_order) {
    Vctr3 v(1, 2, 3);
    EXPECT_EQ(v.zx(), Vctr2(3, 1));
    EXPECT_EQ(v.yz(), Vctr2(2, 3));
    // The first component goes to y and the second to x; z keeps its 3.
    v.Setyx(Vctr2(7, 8));
    EXPECT_EQ(v, Vctr3(8, 7, 3));
    v.Setzy(Vctr2(5, 6));
    EXPECT_EQ(v, Vctr3(8, 6, 5));
}

TEST(Vctr, nrl_is_the_swapped_cross_product) {
    // The usual X cross Y is +Z, so the argument order decides which way the normal faces.
    EXPECT_EQ(Vctr3::Nrl(Vctr3::X, Vctr3::Y), Vctr3(0, 0, -1));
    EXPECT_EQ(Vctr3::Nrl(Vctr3::Y, Vctr3::X), Vctr3(0, 0, 1));
}

TEST(Vctr, converts_to_and_from_engine_vectors) {
    const engine::Vector3 e = Vctr3(1, 2, 3);
    EXPECT_EQ(e.z, 3.0f);
    const Vctr3 back = engine::Vector3(4, 5, 6);
    EXPECT_EQ(back, Vctr3(4, 5, 6));
    const Vctr2 flat = engine::Vector2(7, 8);
    EXPECT_EQ(flat, Vctr2(7, 8));
}

struct AngCase {
    Vctr3 pnt;
    Vctr3 expected;
};

TEST(Vctr, pnt_to_ang_points_along_the_vector) {
    // Pitch is in x and yaw in y, with yaw counted from +z towards +x, so {1, 0, -1} gives 135.
    // Vectors without a horizontal part have no yaw and give {90, 0, 0}, the zero vector included.
    const AngCase cases[] = {
        {{0, 5, 0}, {90, 0, 0}},   {{0, -5, 0}, {90, 0, 0}}, {{0, 0, 0}, {90, 0, 0}},
        {{0, 0, 1}, {0, 0, 0}},    {{0, 0, -1}, {0, -180, 0}}, {{1, 0, 0}, {0, 90, 0}},
        {{-1, 0, 0}, {0, -90, 0}}, {{1, 0, -1}, {0, 135, 0}},  {{0, -1, 1}, {45, 0, 0}},
    };
    for (const auto& c : cases) ExpectNear(Vctr3::PntToAng(c.pnt), c.expected);
    EXPECT_EQ(Vctr3::PntToAng({0, 0, -1}).y, -180.0f);
}

TEST(Vctr, speed_tracker_first_sample_only_records) {
    Vcrt3Spd s(1, 2, 3);
    s.GetSpd(Vctr3(10, 10, 10));
    EXPECT_EQ(Vctr3(s), Vctr3(1, 2, 3));
    // The speed is the difference from the previous sample: (11, 13, 10) - (10, 10, 10).
    s.GetSpd(Vctr3(11, 13, 10));
    EXPECT_EQ(Vctr3(s), Vctr3(1, 3, 0));
    // The second argument is the time between samples: (1, 2, 0) / 0.5 = (2, 4, 0).
    s.GetSpd(Vctr3(12, 15, 10), 0.5f);
    EXPECT_EQ(Vctr3(s), Vctr3(2, 4, 0));
    s.SetSpd(Vctr3(9, 9, 9));
    // Setting the speed by hand leaves the last sample alone, so the next difference still starts
    // from it.
    EXPECT_EQ(s.pre, Vctr3(12, 15, 10));

    Vcrt2Spd t = Vctr2(4, 4);
    EXPECT_FALSE(t.be);
    t.GetSpd(Vctr2(1, 1));
    t.GetSpd(Vctr2(2, 3));
    EXPECT_EQ(Vctr2(t), Vctr2(1, 2));
}

TEST(VctrX, to_steps_per_component) {
    Vctr3 p(0, 10, 5);
    // x is only 1 away with a step of 2 and must stop at its target, not overshoot to 2.
    VctrX::To(&p, Vctr3(1, 0, 5), 2);
    EXPECT_EQ(p, Vctr3(1, 8, 5));
    EXPECT_EQ(VctrX::To(Vctr2(0, 0), Vctr2(10, -10), Vctr3(1, 3, 99)), Vctr2(1, -3));
}

TEST(VctrX, limit_ang_per_component) {
    EXPECT_EQ(VctrX::LimitAng(Vctr2(180, -180)), Vctr2(-180, -180));
    // The range is half open, from -180 up to but not including 180: 540 - 720 = -180.
    EXPECT_EQ(VctrX::LimitAng(Vctr2(540, 0)), Vctr2(-180, 0));
    // Floats near 1e30 lie much further apart than 360, so taking off 360 in a loop would never
    // change the value or end.
    Vctr3 v(1e30f, 359, -361);
    VctrX::LimitAng(&v);
    EXPECT_LT(v.x, 180.0f);
    EXPECT_EQ(v.y, -1.0f);
    EXPECT_EQ(v.z, -1.0f);
}

TEST(VctrX, will_hit_table) {
    EXPECT_TRUE(VctrX::WillHit(Vctr3(1, 1, 1), Vctr3::zero, Vctr3(1, 1, 1), Vctr3::zero, 0.1f));
    // With a reach of 0 even bodies at the same place are expected to miss.
    EXPECT_FALSE(VctrX::WillHit(Vctr3(1, 1, 1), Vctr3::X, Vctr3(1, 1, 1), Vctr3::zero, 0.0f));
    // Moving apart.
    EXPECT_FALSE(VctrX::WillHit(Vctr2(0, 0), Vctr2(-1, 0), Vctr2(5, 0), Vctr2::zero, 1));
    // Head on, and passing 0.5 to the side of a body of reach 1, and 2 to the side.
    EXPECT_TRUE(VctrX::WillHit(Vctr2(0, 0), Vctr2(1, 0), Vctr2(5, 0), Vctr2::zero, 1));
    EXPECT_TRUE(VctrX::WillHit(Vctr2(0, 0.5f), Vctr2(1, 0), Vctr2(5, 0), Vctr2::zero, 1));
    EXPECT_FALSE(VctrX::WillHit(Vctr2(0, 2), Vctr2(1, 0), Vctr2(5, 0), Vctr2::zero, 1));
    // Standing still relative to each other, apart.
    EXPECT_FALSE(VctrX::WillHit(Vctr2(0, 0), Vctr2(1, 0), Vctr2(5, 0), Vctr2(1, 0), 1));
}

TEST(VctrX, pre_meets_a_moving_target) {
    EXPECT_EQ(VctrX::Pre(Vctr3(5, 0, 0), Vctr3::zero, Vctr3::zero, 2, 10), Vctr3(5, 0, 0));
    // A time limit of 0 gives the target no time to move, so its present place is the answer.
    EXPECT_EQ(VctrX::Pre(Vctr3(5, 0, 0), Vctr3(0, 1, 0), Vctr3::zero, 2, 0), Vctr3(5, 0, 0));
    const Vctr3 p2(10, 0, 0), v2(0, 3, 0), p1(0, 0, 0);
    const float v1 = 5;
    const Vctr3 hit = VctrX::Pre(p2, v2, p1, v1, 100);
    // Recovers the meeting time from the target's path, then checks that the pursuer covers its
    // own distance in that time: 12.5 at speed 5.
    const float t = (hit - p2).m() / v2.m();
    EXPECT_NEAR((hit - p1).m(), v1 * t, 1e-3f);
    EXPECT_NEAR(t, 2.5f, 1e-4f);  // 25 t^2 = 100 + 9 t^2
    // A limit shorter than the meeting gives the target's place at the limit.
    EXPECT_EQ(VctrX::Pre(p2, v2, p1, v1, 1), Vctr3(10, 3, 0));
    const Vctr2 h2 = VctrX::Pre(Vctr2(10, 0), Vctr2(0, 3), Vctr2(0, 0), 5, 100);
    EXPECT_NEAR(h2.y, 7.5f, 1e-3f);
}

TEST(VctrX, transform_angles_round_trip_through_a_rotation) {
    const engine::Quaternion identity = engine::Quaternion::identity();
    ExpectNear(VctrX::TransformAngles(identity, Vctr3(10, 20, 0)), Vctr3(10, 20, 0));
    ExpectNear(VctrX::TransformAngles(identity, Vctr3(10, 20, 30)), Vctr3(10, 20, 30));
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    ExpectNear(VctrX::TransformAngles(turn, Vctr3(10, 20, 0)), Vctr3(10, 110, 0));
    const engine::Quaternion tilt = engine::Quaternion::Euler(15, 40, 5);
    const Vctr3 ang(20, -30, 10);
    // The tilt mixes all three angles, so only the way there and back is checked. The pitch stays
    // well away from 90 degrees, where different angles can describe one rotation.
    ExpectNear(VctrX::InverseTransformAngles(tilt, VctrX::TransformAngles(tilt, ang)), ang);
}

}  // namespace
