/*
 * Pushes mouse, finger, key and text events into a desktop::SdlInputSource and checks the
 * InputFrame that comes out, without a window. Poll turns what has arrived since the last Poll
 * into one frame. Down and up flags and typed text show in a single frame, while held keys, held
 * buttons and live touches carry over, so the number and order of Poll calls is part of what each
 * test checks. The last test covers the mapping from SDL key codes and needs no source.
 */
#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include "engine/desktop/SdlInputSource.h"

namespace engine::desktoptest {
namespace {

using desktop::SdlInputSource;

class InputSourceTest : public ::testing::Test {
  protected:
    InputSourceTest() {
        // A 100 x 200 window drawn at twice its size.
        source.SetScreenSize(200, 400);
        // Mouse positions arrive in window units and are multiplied by this scale. Finger
        // positions arrive as fractions and depend on the screen size instead.
        source.SetScale(2.0f, 2.0f);
    }
    // Each call uses up a frame, so a test that checks several facts about one frame must keep the
    // result.
    InputFrame Poll() {
        InputFrame frame;
        source.Poll(frame);
        return frame;
    }
    SdlInputSource source;
};

TEST_F(InputSourceTest, click_within_one_frame_shows_as_a_press_and_release_and_a_touch_that_begins_then_ends) {
    source.MouseButton(0, true, 10.0f, 20.0f);
    source.MouseButton(0, false, 10.0f, 20.0f);
    const InputFrame first = Poll();
    EXPECT_TRUE(first.mouseDown[0]);
    EXPECT_TRUE(first.mouseUp[0]);
    EXPECT_FALSE(first.mouseHeld[0]);
    // Window (10, 20) from the top-left is screen (20, 400 - 40) from the bottom-left.
    EXPECT_FLOAT_EQ(first.mousePosition.x, 20.0f);
    EXPECT_FLOAT_EQ(first.mousePosition.y, 360.0f);
    ASSERT_EQ(first.touches.size(), 1u);
    EXPECT_EQ(first.touches[0].fingerId, 0);
    EXPECT_EQ(first.touches[0].phase, TouchPhase::Began);

    // A touch has one phase per frame, so the end of a click that began and ended in one frame
    // waits for this Poll. The mouse flags do not wait.
    const InputFrame second = Poll();
    EXPECT_FALSE(second.mouseDown[0]);
    EXPECT_FALSE(second.mouseUp[0]);
    ASSERT_EQ(second.touches.size(), 1u);
    EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Poll().touches.empty());
}

TEST_F(InputSourceTest, held_mouse_is_a_finger_that_moves_and_stays) {
    source.MouseButton(0, true, 10.0f, 10.0f);
    EXPECT_EQ(Poll().touches.at(0).phase, TouchPhase::Began);
    source.MouseMove(15.0f, 10.0f);
    // Five window units at scale 2 give a delta of 10 screen pixels.
    const InputFrame moved = Poll();
    EXPECT_EQ(moved.touches.at(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(moved.touches.at(0).deltaPosition.x, 10.0f);
    EXPECT_EQ(Poll().touches.at(0).phase, TouchPhase::Stationary);
    // The right button is only a mouse button.
    source.MouseButton(1, true, 15.0f, 10.0f);
    const InputFrame right = Poll();
    EXPECT_TRUE(right.mouseDown[1]);
    // The one touch is still the finger of the held left button.
    EXPECT_EQ(right.touches.size(), 1u);
}

TEST_F(InputSourceTest, fingers_get_the_lowest_free_ids_in_screen_pixels) {
    source.FingerDown(1001, 0.5f, 0.25f);
    source.FingerDown(1002, 0.1f, 0.9f);
    const InputFrame both = Poll();
    ASSERT_EQ(both.touches.size(), 2u);
    EXPECT_EQ(both.touches[0].fingerId, 0);
    // 0.5 of 200 is 100. 0.25 of 400 is 100 down from the top, which is 300 up from the bottom.
    EXPECT_FLOAT_EQ(both.touches[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(both.touches[0].position.y, 300.0f);
    EXPECT_EQ(both.touches[1].fingerId, 1);

    source.FingerUp(1001, 0.5f, 0.25f);
    // The frame that reports the end also retires the touch, so finger 1003 can take id 0 while
    // 1002 keeps id 1.
    EXPECT_EQ(Poll().touches.at(0).phase, TouchPhase::Ended);
    source.FingerDown(1003, 0.7f, 0.5f);
    const InputFrame again = Poll();
    ASSERT_EQ(again.touches.size(), 2u);
    EXPECT_EQ(again.touches[0].fingerId, 0);  // the first id is free again
    EXPECT_EQ(again.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(again.touches[1].fingerId, 1);
}

TEST_F(InputSourceTest, keys_press_and_release_and_focus_loss_lets_go_of_everything) {
    source.Key(KeyCode::Escape, true);
    source.Key(KeyCode::Escape, false);
    source.Key(KeyCode::B, true);
    const InputFrame keys = Poll();
    EXPECT_TRUE(keys.keysDown.count(KeyCode::Escape));
    EXPECT_TRUE(keys.keysUp.count(KeyCode::Escape));
    EXPECT_TRUE(keys.keysHeld.count(KeyCode::B));
    EXPECT_FALSE(keys.keysHeld.count(KeyCode::Escape));

    source.MouseButton(0, true, 5.0f, 5.0f);
    // Lets the touch report Began first; otherwise its end would come one frame later than the
    // check below expects.
    Poll();
    source.ReleaseAll();
    const InputFrame released = Poll();
    EXPECT_TRUE(released.keysUp.count(KeyCode::B));
    EXPECT_TRUE(released.keysHeld.empty());
    EXPECT_TRUE(released.mouseUp[0]);
    EXPECT_EQ(released.touches.at(0).phase, TouchPhase::Ended);
}

TEST_F(InputSourceTest, typed_text_reaches_the_frame_only_while_text_entry_is_on) {
    source.Text("ignored");
    EXPECT_EQ(Poll().inputString, "");
    source.SetTextInput(true);
    source.Text("hé");
    source.Text("\b");
    // Both pieces are joined in order, and the backspace is passed on as a character instead of
    // erasing the one before it.
    EXPECT_EQ(Poll().inputString, "hé\b");
    EXPECT_EQ(Poll().inputString, "");
    // Text that came in while entry was on is also dropped if entry goes off before the next Poll.
    source.Text("late");
    source.SetTextInput(false);
    EXPECT_EQ(Poll().inputString, "");
}

// Two codes lead to Escape, and a code without a mapping gives None.
TEST(SdlKeys, keys_the_game_reads_map_and_others_are_none) {
    struct Case {
        std::int32_t sdl;
        KeyCode key;
    };
    // SDL names printable keys by their character; Escape is 27 and the touch back key 0x4000010E.
    const Case cases[] = {{27, KeyCode::Escape},      {0x4000010E, KeyCode::Escape}, {'b', KeyCode::B},
                          {'z', KeyCode::Z},          {' ', KeyCode::Space},         {'1', KeyCode::Alpha1},
                          {0x40000039, KeyCode::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdl);
        EXPECT_EQ(desktop::KeyFromSdl(c.sdl), c.key);
    }
}

}  // namespace
}  // namespace engine::desktoptest

#endif
