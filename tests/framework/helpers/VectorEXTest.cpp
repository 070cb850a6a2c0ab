/*
 * Tests interpolation between points, rotations and whole poses. The Lerps overloads take a list
 * of control values and blend neighbours at the same t until one is left, which yields the point
 * on a Bezier curve; the result comes back as a list. Points and scales may run past their ends
 * when t leaves 0 to 1, but rotations clamp it. VectorEX also keeps its latest results in static
 * members, so those hold only until the next call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HelpersFixture.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "framework/helpers/VectorEX.h"

namespace Tsrn {
namespace {

using engine::Quaternion;
using engine::Vector3;
using testing::Near;

// Holds a result computed while the table is built, so the checking loop makes no calls of its
// own.
struct PointCase {
    const char* name;
    Vector3 result;
    Vector3 expected;
};

TEST(VectorEXTest, lerp_and_jump_points) {
    // Braced initialisers are evaluated in order, so the last row is the last call and leaves (4,
    // 5, 6) in v3. In the third row both ends are zero, so what remains is the arc: 2 on each
    // component at t = 0.5.
    const PointCase rows[] = {
        {"lerp_is_not_clamped", VectorEX::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {15, 0, 0}},
        {"lerp_below_zero", VectorEX::Lerp({0, 2, 0}, {10, 4, 0}, -0.5f), {-5, 1, 0}},
        {"jump_arc_on_every_component", VectorEX::Jump({0, 0, 0}, {0, 0, 0}, 2.0f, 0.5f), {2, 2, 2}},
        {"jump_starts_at_the_first_end", VectorEX::Jump({1, 2, 3}, {4, 5, 6}, 2.0f, 0.0f), {1, 2, 3}},
        {"jump_ends_at_the_second_end", VectorEX::Jump({1, 2, 3}, {4, 5, 6}, 2.0f, 1.0f), {4, 5, 6}},
    };
    for (const PointCase& r : rows) EXPECT_TRUE(Near(r.result, r.expected)) << r.name;
    EXPECT_TRUE(Near(VectorEX::v3, {4, 5, 6}));  // the latest result
}

TEST(VectorEXTest, lerps_reduces_control_points_to_the_curve_point) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    const auto out = VectorEX::Lerps(0.5f, points);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(Near(out[0], {1, 1, 0}));
    ASSERT_EQ(VectorEX::vtr3s.size(), 1u);

    const std::vector<Vector3> cubic{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
    // The weights at t = 0.25 are 27/64, 27/64, 9/64 and 1/64, so x = 3 * 10/64 = 0.46875 and y =
    // 3 * 36/64 = 1.6875.
    EXPECT_TRUE(Near(VectorEX::Lerps(0.25f, cubic)[0], {0.46875f, 1.6875f, 0}));
    EXPECT_TRUE(Near(VectorEX::Lerps(0.0f, cubic)[0], {0, 0, 0}));
    EXPECT_TRUE(Near(VectorEX::Lerps(1.0f, cubic)[0], {3, 0, 0}));
}

TEST(VectorEXTest, lerps_of_zero_or_one_point_returns_the_input) {
    EXPECT_TRUE(VectorEX::Lerps(0.5f, std::vector<Vector3>{}).empty());
    const auto one = VectorEX::Lerps(0.5f, std::vector<Vector3>{{7, 8, 9}});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(Near(one[0], {7, 8, 9}));
}

// The output keeps one slot per inner array so that indices still match: the empty one gives (0,
// 0, 0) and an error naming its index.
TEST(VectorEXTest, lerps_of_arrays_gives_one_point_each_and_logs_an_empty_one) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    const std::vector<std::vector<Vector3>> sets{{{0, 0, 0}, {2, 0, 0}}, {}, {{5, 5, 5}}};
    const auto out = VectorEX::Lerps(0.5f, sets);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(Near(out[0], {1, 0, 0}));
    EXPECT_TRUE(Near(out[1], {0, 0, 0}));
    EXPECT_TRUE(Near(out[2], {5, 5, 5}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("inner array 1 is empty"));
}

TEST(VectorEXTest, lerps_of_rotations_clamps_t_and_stays_normalised) {
    const std::vector<Quaternion> qs{Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 45, 0),
                                     Quaternion::Euler(0, 90, 0)};
    EXPECT_NEAR(VectorEX::Lerps(0.5f, qs)[0].eulerAngles().y, 45.0f, 1e-3f);
    // With t = 2 the rotation stops at the last one, 90 degrees. The dot product of the result
    // with itself is its squared length, so 1 means normalised.
    const Quaternion past = VectorEX::Lerps(2.0f, qs)[0];
    EXPECT_NEAR(past.eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Dot(past, past), 1.0f, 1e-5f);
    EXPECT_EQ(VectorEX::quas.size(), 1u);
}

TEST(VectorEXTest, lerps_of_poses_blends_position_rotation_and_scale) {
    const std::vector<TransformSt> poses{
        {{0, 0, 0}, Quaternion::Euler(0, 0, 0), {1, 1, 1}},
        {{1, 2, 0}, Quaternion::Euler(0, 90, 0), {3, 3, 3}},
        {{2, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
    };
    const auto out = VectorEX::Lerps(0.5f, poses);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(Near(out[0].pos, {1, 1, 0}));
    EXPECT_TRUE(Near(out[0].sca, {2, 2, 2}));
    // The first round gives 45 and 90 degrees and the second blends those two, so the angle must
    // lie strictly between them.
    EXPECT_GT(out[0].rtn.eulerAngles().y, 45.0f);
    EXPECT_LT(out[0].rtn.eulerAngles().y, 90.0f);
    // At t = 1.5 the position is 1.5 * (1, 2, 0) and the scale 1 + 1.5 * 2 = 4, while the rotation
    // stays at 90.
    const TransformSt mid = TransformSt::Lerp(poses[0], poses[1], 1.5f);  // position and scale not clamped
    EXPECT_TRUE(Near(mid.pos, {1.5f, 3, 0}));
    EXPECT_TRUE(Near(mid.sca, {4, 4, 4}));
    EXPECT_NEAR(mid.rtn.eulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace Tsrn
