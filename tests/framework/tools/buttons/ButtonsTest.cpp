#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/TapDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/hub/ObjectEX.h"
#include "framework/tools/buttons/ButtonClick.h"
#include "framework/tools/buttons/ButtonPress.h"
#include "framework/tools/containers/ClickContainer.h"
#include "framework/tools/containers/PressContainer.h"

namespace Tsrn {
namespace {

struct Stepper : engine::MonoBehaviour {
    std::function<void()> step;
    void FixedUpdate() override {
        if (step) step();
    }
};

// An overlay canvas (1080 x 1920) with a 200 x 100 button in its centre carrying a ButtonPress and a ButtonClick:
// onDown and onUp set the press container's Press, onClick spends from the click container. Frames of 0.02 s, one
// physics step each; the containers are stepped in the physics phase.
struct Buttons : ::testing::Test {
    Buttons() {
        engine::Debug::SetStderrSink(false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvasObj = engine::GameObject::Create("Canvas");
        canvasObj->AddComponent<engine::RectTransform>();
        canvasObj->AddComponent<engine::Canvas>()->FitToScreen();
        canvasObj->AddComponent<engine::CanvasScaler>();
        engine::GameObject* b = engine::GameObject::Create("Btn");
        b->transform()->SetParent(canvasObj->transform(), false);
        b->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        b->AddComponent<engine::Image>();
        btn = b;
        press = b->AddComponent<ButtonPress>();
        click = b->AddComponent<ButtonClick>();
        press->onDown.AddListener([this] {
            Record("down");
            pc.SetPress(true);
        });
        press->onUp.AddListener([this] {
            Record("up");
            pc.SetPress(false);
        });
        press->onClick.AddListener([this] {
            Record("click");
            cc.Click();
        });
        press->onPress.AddListener([this] {
            if (firstPressFrame < 0) firstPressFrame = frame;
            lastPressFrame = frame;
            ++presses;
        });
        click->onClick.AddListener([this] { ++buttonClicks; });
        pc.Init(100, 0, 50, 50, 25);
        cc.Init(3, 3, 1);
        auto* s = engine::GameObject::Create("stepper")->AddComponent<Stepper>();
        s->step = [this] {
            pc.OnRunning();
            cc.OnRunning();
        };
        frameCounter = engine::GameObject::Create("frames")->AddComponent<Stepper>();
        ObjectEX::AddRunning(frameCounter, Action<>([this] { ++frame; }), UpdateModel::Update);
    }
    void Record(const char* what) { events.push_back(what); }
    // Frames to the pointer centre of the button, off it, by mouse (which hovers every frame).
    void MouseTo(engine::Vector2 p) { host.input().SetPointer({p.x, p.y, 0}); }

    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
    engine::testing::TapDriver tap{host};
    engine::GameObject* canvasObj = nullptr;
    engine::GameObject* btn = nullptr;
    ButtonPress* press = nullptr;
    ButtonClick* click = nullptr;
    Stepper* frameCounter = nullptr;
    PressContainer pc;
    ClickContainer cc;
    std::vector<std::string> events;
    int frame = 0;
    int presses = 0;
    int firstPressFrame = -1;
    int lastPressFrame = -1;
    int buttonClicks = 0;
};

// Finger rows through the tap driver: how long the finger stays, then the events, the hold repeat and the containers.
struct FingerRow {
    const char* name;
    double holdSeconds;
    std::vector<std::string> events;
    bool repeats;
    float pressValueAfter;  // the press container right after the release
    float clickValueAfter;
};

class FingerRows : public Buttons, public ::testing::WithParamInterface<FingerRow> {};

TEST_P(FingerRows, give_the_events_in_order_and_the_containers_their_values) {
    const FingerRow& row = GetParam();
    ASSERT_TRUE(tap.Hold(*btn, row.holdSeconds)) << tap.lastError();
    EXPECT_EQ(events, row.events);
    EXPECT_EQ(presses > 0, row.repeats);
    EXPECT_EQ(buttonClicks, 1);  // the press began on it and did not leave it
    EXPECT_NEAR(pc.Cur(), row.pressValueAfter, 1e-3f);
    EXPECT_NEAR(cc.Cur(), row.clickValueAfter, 1e-3f);
    EXPECT_TRUE(pc.Dn() || pc.Cur() == 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FingerRows,
    ::testing::Values(
        // The physics step of a frame runs before its pointer stage: a hold of n frames charges in the n - 1 frames
        // after the press and in the release frame, one unit each.
        // 0.06 s: three steps of charge, a click spending 1
        FingerRow{"tap_within_0_1_s", 0.06, {"down", "up", "click"}, false, 3.0f, 2.0f},
        // 1 s: fifty steps, no click, nothing spent
        FingerRow{"hold_1_s", 1.0, {"down", "up"}, true, 50.0f, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, a_held_finger_repeats_every_frame_from_about_0_2_s_until_the_release) {
    ASSERT_TRUE(tap.Press(*btn));
    const int downFrame = frame;
    host.StepFrames(49);
    ASSERT_TRUE(tap.Release());
    EXPECT_GE(firstPressFrame - downFrame, 10);
    EXPECT_LE(firstPressFrame - downFrame, 12);
    EXPECT_EQ(presses, lastPressFrame - firstPressFrame + 1);  // one per frame
    const int after = presses;
    host.StepFrames(10);
    EXPECT_EQ(presses, after);
}

// The mouse hovers every frame, so sliding off gives the exit at once (a finger gets it only with its release).
TEST_F(Buttons, sliding_off_past_t_press_stops_the_repeat_at_the_exit_and_the_release_outside_gives_no_click) {
    MouseTo({540, 960});
    host.StepFrame();
    host.input().PressMouse();
    host.StepFrame();
    host.StepFrames(20);  // past tPress
    EXPECT_GT(presses, 0);
    MouseTo({540, 1500});
    host.StepFrame();
    const int atExit = presses;
    host.StepFrames(10);
    EXPECT_EQ(presses, atExit);
    host.input().ReleaseMouse();
    host.StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(buttonClicks, 0);
}

TEST_F(Buttons, a_release_after_a_quick_slide_off_and_back_gives_no_click) {
    MouseTo({540, 960});
    host.StepFrame();
    host.input().PressMouse();
    host.StepFrame();
    MouseTo({540, 1500});  // exit
    host.StepFrame();
    MouseTo({540, 960});  // re-enter
    host.StepFrame();
    host.input().ReleaseMouse();
    host.StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));  // within tClick, but the exit ended the click
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(presses, 0);
}

TEST_F(Buttons, a_button_click_held_long_clicks_once) {
    ASSERT_TRUE(tap.Hold(*btn, 3.0));
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Buttons, the_label_text_and_a_destroyed_button_leave_nothing_running) {
    EXPECT_EQ(press->text(), "");
    auto* label = btn->AddComponent<engine::Text>();
    press->display = label;
    press->Settext("Hold");
    EXPECT_EQ(label->text, "Hold");
    ASSERT_TRUE(tap.Press(*btn));
    host.StepFrames(15);
    ASSERT_GT(presses, 0);
    ObjectEX::Destroy(btn);
    host.StepFrames(2);
    const int after = presses;
    host.StepFrames(20);
    EXPECT_EQ(presses, after);
}

TEST_F(Buttons, the_tap_driver_refuses_a_covered_or_missing_target) {
    engine::GameObject* cover = engine::GameObject::Create("Cover");
    cover->transform()->SetParent(canvasObj->transform(), false);
    cover->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
    cover->AddComponent<engine::Image>();
    EXPECT_FALSE(tap.Tap(*btn));
    EXPECT_NE(tap.lastError().find("covered by \"Cover\""), std::string::npos);
    EXPECT_EQ(tap.Find(*canvasObj, "Nope"), nullptr);
    EXPECT_EQ(tap.Find(*canvasObj, "Btn"), btn);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Tsrn
