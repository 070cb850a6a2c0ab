/*
 * Pins the edge behaviour of the scalar helpers, then of vectors and rectangles. The cases
 * concentrate on places where a plain formula would go astray: ties in rounding, out-of-range
 * casts, wrapping angles, equal interpolation ends and zero-length vectors. The rectangle test
 * changes its object midway, so its last checks depend on the order of the lines.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2.
TEST(Mathf, round_is_half_to_even_and_int_casts_saturate) {
    struct Case {
        float in;
        int want;
    };
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.4f, 2},
                   Case{2.6f, 3}, Case{-2.6f, -3}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.want) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.1f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // Casting an out-of-range float to int is undefined in C++, so the limits are expected
    // explicitly, and NaN maps to the minimum.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), std::numeric_limits<int>::min());
}

TEST(Mathf, wrapping_and_angles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // PingPong with length 2 repeats every 4: 5 wraps to 1 on the way up, while 3 is on the way
    // down, 4 - 3 = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Exactly half a turn reads as positive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // 350 plus half of the 20 degree difference is 360; the result is not wrapped to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Mathf, interpolation_clamps_and_guards) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Equal ends give 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.29578f);
}

TEST(Mathf, smooth_damp_converges_without_overshoot) {
    float v = 0.0f, x = 0.0f;
    for (int i = 0; i < 600; ++i) {
        // v carries the velocity from one call to the next, so it must live outside the loop. 600
        // steps of 1/60 cover 10 seconds against a smoothing time of 0.3.
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Vectors, basic_geometry) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // Length is interpolated along with direction: lengths 1 and 3 give 2, at 45 degrees between
    // the axes.
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
              Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 2.0f);
    EXPECT_EQ(Vector3::Project({1, 1, 0}, {0, 0, 0}), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
}

TEST(RectTest, edges_contains_and_overlaps) {
    // Arguments are x, y, width and height, so it spans 1 to 5 across and 2 to 8 up.
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_FLOAT_EQ(r.xMax(), 5.0f);
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({5, 2}));  // max edge is outside
    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 2, 2)));
    // Sharing only the edge at x = 5 is not an overlap.
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));
    // Negative sizes cover the same area as r, so xMin is 5 - 4 = 1 and points inside are still
    // found.
    Rect flipped(5, 8, -4, -6);
    EXPECT_FLOAT_EQ(flipped.xMin(), 1.0f);
    EXPECT_TRUE(flipped.Contains({2, 3}));
    // Moves only the left edge: xMax stays at 5, so the width grows from 4 to 5.
    r.SetXMin(0);
    EXPECT_FLOAT_EQ(r.width, 5.0f);
    EXPECT_FLOAT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(0, 0, 10, 20), {0.5f, 0.25f}), Vector2(5, 5));
}

}  // namespace
}  // namespace engine
