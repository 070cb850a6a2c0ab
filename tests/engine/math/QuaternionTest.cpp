/*
 * Fixes the rotation conventions that other code builds on: axis directions, the order of Euler
 * angles and the layout of transform matrices. Since one rotation can have several Euler readings
 * and two quaternion signs, most checks compare the angle between rotations or the vectors they
 * produce, not raw components. The matrix tests reuse quaternions as the reference for their
 * results.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Compares by component, so a failure shows which axis is off.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Degrees, allowing 0 and 360 as the same reading.
void ExpectSameAngle(float got, float want, float tol = 2e-3f) {
    // The difference is wrapped first: 359.999 against 0 counts as 0.001, not 359.999.
    float d = std::fabs(Mathf::DeltaAngle(got, want));
    EXPECT_LT(d, tol) << got << " vs " << want;
}

TEST(QuaternionConvention, axes_follow_left_handed_y_up_z_forward) {
    // Yaw turns forward to the right, pitch tips forward down, roll turns right up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(QuaternionConvention, euler_applies_z_then_x_then_y) {
    // A product applies its rightmost factor first, hence roll, then pitch, then yaw from right to
    // left.
    Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 0, 50);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(40, 30, 50), composed), 1e-3f);
}

// Angles in degrees: those given, and those expected when the rotation is read back.
struct EulerCase {
    Vector3 in;
    Vector3 readBack;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, reads_back_normalised_to_0_360) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // Strictly below 360: a full turn has to be reported as 0.
        EXPECT_LT(e[i], 360.0f);
        ExpectSameAngle(e[i], c.readBack[i]);
    }
    // Whatever the reading, it is the same rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 1e-2f);
}

// Out-of-range angles come back wrapped: -45 as 315, 400 as 40 and 725 as 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{370, 0, 0}, {10, 0, 0}},
                      EulerCase{{0, 370, 0}, {0, 10, 0}}, EulerCase{{0, 0, -10}, {0, 0, 350}},
                      EulerCase{{10, 20, 30}, {10, 20, 30}}, EulerCase{{-45, 400, 725}, {315, 40, 5}},
                      EulerCase{{80, 190, 300}, {80, 190, 300}}, EulerCase{{0, 359.5f, 0}, {0, 359.5f, 0}},
                      // Beyond 90 degrees of pitch the same rotation reads with pitch folded back.
                      EulerCase{{100, 0, 0}, {80, 180, 180}}),
    [](const ::testing::TestParamInfo<EulerCase>& info) { return "case_" + std::to_string(info.index); });

// At 90 degrees of pitch either way, yaw and roll turn about the same axis, so the separate angles
// are not unique. Only the resulting rotation is compared, with a wider tolerance.
TEST(QuaternionEuler, gimbal_lock_still_round_trips_the_rotation) {
    for (float pitch : {90.0f, -90.0f}) {
        Quaternion q = Quaternion::Euler(pitch, 30, 20);
        Vector3 e = q.eulerAngles();
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.1f) << pitch;
    }
}

TEST(QuaternionLookRotation, faces_forward_with_up_kept) {
    struct Case {
        Vector3 forward, up;
    };
    for (Case c : {Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, -1}, {0, 1, 0}}, Case{{1, 2, 3}, {0, 1, 0}},
                   Case{{0, 1, 0}, {0, 1, 0}} /* up parallel to forward */, Case{{0, -5, 0}, {0, 0, 1}}}) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        Vector3 upOut = q * Vector3::up();
        // The given up need not be perpendicular to forward, so the result is only required to be
        // perpendicular and, below, to lean towards it.
        EXPECT_NEAR(Vector3::Dot(upOut, c.forward.normalized()), 0.0f, 1e-4f);
        // With up parallel to forward the cross product vanishes and up says nothing about roll,
        // so the check is skipped.
        if (Vector3::Cross(c.forward, c.up).sqrMagnitude() > 1e-6f) {
            EXPECT_GT(Vector3::Dot(upOut, c.up), 0.0f);
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionInterpolation, slerp_and_lerp_hit_endpoints_and_clamp) {
    Quaternion a = Quaternion::Euler(10, 20, 30);
    Quaternion b = Quaternion::Euler(-60, 170, 5);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0), a), 1e-2f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 1), b), 1e-2f);
    // Factors outside 0 to 1 stop at the nearer end.
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2), b), 1e-2f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, -1), a), 1e-2f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, 7), b), 1e-2f);
    // Halfway by angle, and along the shorter arc even when b is given with the opposite sign.
    Quaternion q0 = Quaternion::identity();
    Quaternion q1 = Quaternion::AngleAxis(120, Vector3::up());
    // Negating all four components leaves the rotation the same. Without choosing the shorter arc,
    // the halfway point would be 120 degrees from q0 instead of 60.
    Quaternion negated{-q1.x, -q1.y, -q1.z, -q1.w};
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(q0, negated, 0.5f), q0), 60.0f, 1e-2f);
    Quaternion l = Quaternion::Lerp(q0, negated, 0.5f);
    // A plain component blend is shorter than unit length, so this shows that Lerp normalises its
    // result.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(l, q0), 60.0f, 1e-2f);
}

TEST(QuaternionOps, angle_axis_inverse_and_products) {
    // The axis has length 2 on purpose: it must be normalised, or the angle and the unit length
    // checked below would be wrong.
    Quaternion q = Quaternion::AngleAxis(90, Vector3{0, 2, 0});
    ExpectNear(q * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), Vector3{1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
    // Opposite vectors have a zero cross product and so no unique axis; any half turn that ends at
    // down is accepted.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
}

TEST(Matrix, trs_inverse_and_multiply) {
    Vector3 t{1, 2, 3};
    Quaternion r = Quaternion::Euler(30, 45, 60);
    Vector3 s{2, 3, 4};
    Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    Vector3 p{0.5f, -1, 2};
    // A point is scaled, then rotated, then translated. MultiplyVector below leaves the
    // translation out.
    ExpectNear(m.MultiplyPoint3x4(p), t + r * Vector3::Scale(p, s));
    ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    ExpectNear(m.MultiplyVector(p), r * Vector3::Scale(p, s));
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    Matrix4x4 id = m * m.inverse();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(id(i, j), i == j ? 1.0f : 0.0f, 1e-5f);
    ExpectNear(m.lossyScale(), s);
    EXPECT_LT(Quaternion::Angle(m.rotation(), r), 1e-2f);
    // A scale of 0 on one axis cannot be undone, so the inverse is the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix, perspective_maps_near_and_far_to_clip_depth) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 1.5f, 0.5f, 100);
    // Depth runs from -1 at the near plane to 1 at the far plane, for points along positive z.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    // The far upper right corner of the box lands on 1 in every axis.
    ExpectNear(o.MultiplyPoint({2, 1, 10}), {1, 1, 1});
    Matrix4x4 look = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    // The matrix turns local forward towards the target, as an object's transform does; a view
    // matrix would do the inverse.
    ExpectNear(look.MultiplyVector(Vector3::forward()), Vector3::right());
}

}  // namespace
}  // namespace engine
