#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    testing::HeadlessHost host;
    testing::ScriptedInputSource& in = host.input();
};

TEST_F(InputTest, presses_and_releases_last_one_frame_and_held_state_stays) {
    in.PressKey(KeyCode::Space);
    in.PressMouse(0);
    host.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    host.StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButton(0));
    in.ReleaseKey(KeyCode::Space);
    in.ReleaseMouse(0);
    host.StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A press and a release inside one frame show as both.
    in.TapKey(KeyCode::B);
    host.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_FALSE(Input::GetMouseButton(7));  // out of range reads as not pressed
}

TEST_F(InputTest, touches_have_phases_and_drive_the_primary_button) {
    in.BeginTouch(3, {10, 20});
    host.StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    in.MoveTouch(3, {15, 20});
    host.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    host.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    in.EndTouch(3);
    host.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    host.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, multi_touch_off_keeps_only_the_first_finger_and_axes_read_zero_when_unset) {
    Input::SetMultiTouchEnabled(false);
    in.BeginTouch(1, {1, 1});
    in.BeginTouch(2, {2, 2});
    in.SetAxis("Horizontal", 0.5f);
    in.SetAcceleration({0, -1, 0});
    host.StepFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
}

}  // namespace
}  // namespace engine
