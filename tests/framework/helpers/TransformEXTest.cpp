/*
 * Tests helpers that move, turn and scale a Transform, plus the camera's world-to-screen
 * conversion. Most tests act on a child whose parent is offset, so a helper that mixes up world
 * and local space lands 10 units off in x. The approach helpers are stepwise: one call closes part
 * of the remaining gap, and the fraction depends on the global time scale. Some helpers also leave
 * their latest values in static members, which the tests read after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HelpersFixture.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/CameraView.h"
#include "engine/time/Time.h"
#include "framework/helpers/CameraEX.h"
#include "framework/helpers/TransformEX.h"

namespace Tsrn {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing::Near;

// A child under a moved, unrotated parent, so world and local values differ by (10, 0, 0).
class TransformEXTest : public testing::HostTest {
protected:
    // Passing false keeps the child's local pose rather than its world pose, so it starts at local
    // (0, 0, 0) and world (10, 0, 0).
    TransformEXTest() {
        parent = engine::GameObject::Create("parent")->transform();
        parent->SetPosition({10, 0, 0});
        tfm = engine::GameObject::Create("child")->transform();
        tfm->SetParent(parent, false);
    }
    Transform* parent = nullptr;
    Transform* tfm = nullptr;
};

TEST_F(TransformEXTest, jump_arcs_in_y_only_in_the_chosen_space) {
    // Halfway between the ends is (1, 2, 3), and at t = 0.5 the arc adds its full height of 3 to y
    // alone, which gives (1, 5, 3).
    TransformEX::Jump(*tfm, {0, 0, 0}, {2, 4, 6}, 3.0f, 0.5f, engine::Space::Self);
    EXPECT_TRUE(Near(tfm->localPosition(), {1, 5, 3}));
    TransformEX::Jump(*tfm, {0, 0, 0}, {2, 4, 6}, 3.0f, 0.5f, engine::Space::World);
    EXPECT_TRUE(Near(tfm->position(), {1, 5, 3}));
    // A value outside the enum leaves the child at the world position set by the call before.
    // Handling it as Self would give world (11, 5, 3).
    TransformEX::Jump(*tfm, {0, 0, 0}, {2, 4, 6}, 3.0f, 0.5f, static_cast<engine::Space>(7));
    EXPECT_TRUE(Near(tfm->position(), {1, 5, 3}));
}

// Pairs a setter with the getter for the same space and quantity; get is a pointer to a member
// function and is called on tfm.
struct SetterCase {
    const char* name;
    void (*set)(Transform&, float);
    Vector3 (Transform::*get)() const;
    Vector3 expected;
};

TEST_F(TransformEXTest, component_setters_replace_one_component_and_keep_the_others) {
    // Expected world positions start from (11, 2, 3), the local (1, 2, 3) plus the parent's
    // offset, so PositionY gives (11, 7, 3). The parent is neither turned nor scaled here, so
    // world and local angles agree.
    const SetterCase rows[] = {
        {"PositionX", TransformEX::PositionX, &Transform::position, {7, 2, 3}},
        {"PositionY", TransformEX::PositionY, &Transform::position, {11, 7, 3}},
        {"PositionZ", TransformEX::PositionZ, &Transform::position, {11, 2, 7}},
        {"LocalPositionX", TransformEX::LocalPositionX, &Transform::localPosition, {7, 2, 3}},
        {"LocalPositionY", TransformEX::LocalPositionY, &Transform::localPosition, {1, 7, 3}},
        {"LocalPositionZ", TransformEX::LocalPositionZ, &Transform::localPosition, {1, 2, 7}},
        {"LocalScaleX", TransformEX::LocalScaleX, &Transform::localScale, {7, 5, 6}},
        {"LocalScaleY", TransformEX::LocalScaleY, &Transform::localScale, {4, 7, 6}},
        {"LocalScaleZ", TransformEX::LocalScaleZ, &Transform::localScale, {4, 5, 7}},
        {"EulerAnglesX", TransformEX::EulerAnglesX, &Transform::eulerAngles, {7, 20, 30}},
        {"EulerAnglesY", TransformEX::EulerAnglesY, &Transform::eulerAngles, {10, 7, 30}},
        {"EulerAnglesZ", TransformEX::EulerAnglesZ, &Transform::eulerAngles, {10, 20, 7}},
        {"LocalEulerAnglesX", TransformEX::LocalEulerAnglesX, &Transform::localEulerAngles, {7, 20, 30}},
        {"LocalEulerAnglesY", TransformEX::LocalEulerAnglesY, &Transform::localEulerAngles, {10, 7, 30}},
        {"LocalEulerAnglesZ", TransformEX::LocalEulerAnglesZ, &Transform::localEulerAngles, {10, 20, 7}},
    };
    for (const SetterCase& r : rows) {
        // The whole pose is set again for each row, otherwise the 7 written by one row would leak
        // into the next.
        tfm->SetLocalPosition({1, 2, 3});
        tfm->SetLocalScale({4, 5, 6});
        tfm->SetLocalEulerAngles({10, 20, 30});
        r.set(*tfm, 7.0f);
        // The wider tolerance leaves room for rounding when angles are converted to a rotation and
        // back.
        EXPECT_TRUE(Near((tfm->*r.get)(), r.expected, 1e-3f)) << r.name;
    }
}

// The fraction closed is time scale / frame. At time scale 1 and frame 4 it is 1/4: from 10
// towards 14 the first call moves 1, and the second moves a quarter of the remaining 3, to 11.75.
TEST_F(TransformEXTest, approach_closes_time_scale_over_frame_of_the_gap_per_call) {
    TransformEX::ToPosV3(*tfm, {14, 0, 0}, 4.0f);  // world gap 4
    EXPECT_TRUE(Near(tfm->position(), {11, 0, 0}));
    TransformEX::ToPosV3(*tfm, {14, 0, 0}, 4.0f);
    EXPECT_TRUE(Near(tfm->position(), {11.75f, 0, 0}));

    engine::Time::SetTimeScale(0.5f);
    // The fraction is now 0.5 / 2 = 0.25, so x goes from 1.75 to 1.3125 and y from 0 to 2.
    TransformEX::ToLocaPosV3(*tfm, {0, 8, 0}, 2.0f);  // local (1.75, 0, 0) -> a quarter of the gap
    EXPECT_TRUE(Near(tfm->localPosition(), {1.3125f, 2, 0}));
    // Here the fraction is 0.5 / 1, which takes the scale from 1 halfway to 3.
    TransformEX::ToLocalScale(*tfm, {3, 3, 3}, 1.0f);
    EXPECT_TRUE(Near(tfm->localScale(), {2, 2, 2}));

    // A time scale of zero makes the fraction zero, so a paused game holds the transform still.
    engine::Time::SetTimeScale(0.0f);
    TransformEX::ToPosV3(*tfm, {100, 0, 0}, 1.0f);
    EXPECT_TRUE(Near(tfm->localPosition(), {1.3125f, 2, 0}));
}

TEST_F(TransformEXTest, turns_take_the_short_way_round) {
    tfm->SetEulerAngles({0, 350, 0});
    // Frame 1 at time scale 1 closes the whole gap in one call.
    TransformEX::ToAngV3(*tfm, {0, 10, 0}, 1.0f);
    EXPECT_NEAR(tfm->eulerAngles().y, 10.0f, 1e-3f);

    tfm->SetEulerAngles({0, 350, 0});
    TransformEX::ToAngV3(*tfm, {0, 10, 0}, 2.0f);  // +10, not -170
    const float y = tfm->eulerAngles().y;
    // The turn ends at 0 degrees, which rounding may report as slightly above 0 or slightly below
    // 360, so both are accepted.
    EXPECT_TRUE(y < 1e-3f || y > 360.0f - 1e-3f) << y;

    // Turning the parent makes local and world angles differ, so the result of 5 holds only if the
    // helper works on local angles.
    parent->SetEulerAngles({0, 90, 0});
    tfm->SetLocalEulerAngles({0, 20, 0});
    TransformEX::ToLocaAngV3(*tfm, {0, 350, 0}, 2.0f);  // -30 the short way, halved
    EXPECT_NEAR(tfm->localEulerAngles().y, 5.0f, 1e-3f);
}

// Frame is the divisor of the fraction, so zero is refused before the pose is touched, with one
// error per call.
TEST_F(TransformEXTest, approach_refuses_a_zero_frame) {
    engine::LogCapture log;
    tfm->SetLocalPosition({1, 2, 3});
    TransformEX::ToPosV3(*tfm, {0, 0, 0}, 0.0f);
    TransformEX::ToAngV3(*tfm, {0, 0, 0}, 0.0f);
    EXPECT_TRUE(Near(tfm->localPosition(), {1, 2, 3}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(TransformEXTest, lerp_blends_two_transforms_poses) {
    Transform* a = engine::GameObject::Create("a")->transform();
    Transform* b = engine::GameObject::Create("b")->transform();
    b->SetPosition({4, 0, 0});
    b->SetEulerAngles({0, 90, 0});
    b->SetLocalScale({3, 3, 3});
    // The blend is written in world space: the child reaches (2, 0, 0) even though its parent sits
    // at x = 10.
    TransformEX::Lerp(*tfm, *a, *b, 0.5f);
    EXPECT_TRUE(Near(tfm->position(), {2, 0, 0}));
    EXPECT_NEAR(tfm->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(Near(tfm->localScale(), {2, 2, 2}));
}

TEST_F(TransformEXTest, lerps_applies_the_curve_pose_and_refuses_nothing_to_take_it_from) {
    std::vector<Transform*> ts;
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 0}, Vector3{2, 0, 0}}) {
        ts.push_back(engine::GameObject::Create("point")->transform());
        ts.back()->SetPosition(p);
    }
    // At t = 0.5 the three points weigh 0.25, 0.5 and 0.25, so x = 0.5 + 0.5 and y = 0.5 * 2,
    // giving (1, 1, 0).
    TransformEX::Lerps(*tfm, 0.5f, ts);
    EXPECT_TRUE(Near(tfm->position(), {1, 1, 0}));
    EXPECT_EQ(TransformEX::tfss.size(), 3u);

    TransformEX::Lerps(*tfm, 0.9f, std::vector<Transform*>{ts[1]});  // one transform: its own pose
    EXPECT_TRUE(Near(tfm->position(), {1, 2, 0}));

    engine::LogCapture log;
    // An empty list and a list containing a null pointer are both refused with an error, and the
    // child keeps the pose from the call before.
    TransformEX::Lerps(*tfm, 0.5f, std::vector<Transform*>{});
    TransformEX::Lerps(*tfm, 0.5f, std::vector<Transform*>{ts[0], nullptr});
    EXPECT_TRUE(Near(tfm->position(), {1, 2, 0}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

class CameraEXTest : public testing::HostTest {};

// The result is in units of the screen size passed in, with (0, 0) at the centre and z limited to
// the range -1 to 1. The depths 5 and -5 therefore come back as 1 and -1, while 0.5 and -0.25 pass
// unchanged.
TEST_F(CameraEXTest, screen_point_is_measured_from_the_centre_with_a_clamped_depth) {
    engine::Camera* cam = host.AddCamera();
    const engine::Vector2 screen{1080, 1920};
    EXPECT_TRUE(Near(CameraEX::WorldToScreenPoint(*cam, {0, 0, 5}, screen), {0, 0, 1}));
    EXPECT_EQ(CameraEX::WorldToScreenPoint(*cam, {0, 0, -5}, screen).z, -1.0f);
    EXPECT_TRUE(Near(CameraEX::cP, {0, 0, -1}, 1e-2f));

    // Orthographic: the viewport point does not depend on the depth, so off-centre points are easy to place.
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    const float halfWidth = 5.0f * engine::CameraView::aspect(*cam);
    // Half of the half-width is viewport 0.75, or 0.25 from the centre, and 0.25 * 1080 = 270. In
    // y, 2.5 of a half-height of 5 gives 0.25 * 1920 = 480.
    EXPECT_TRUE(Near(CameraEX::WorldToScreenPoint(*cam, {halfWidth / 2, 2.5f, 0.5f}, screen), {270, 480, 0.5f}, 1e-2f));
    cam->transform()->SetPosition({0, 0, 10});  // the depth is the point's in the camera's own space
    EXPECT_EQ(CameraEX::WorldToScreenPoint(*cam, {0, 0, 9.75f}, screen).z, -0.25f);
}

}  // namespace
}  // namespace Tsrn
