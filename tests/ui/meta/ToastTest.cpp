/*
 * Checks the length and phases of a toast by stepping a headless host by hand and reading the view
 * after each step. SetUp registers the template and the scene before loading the scene, and runs
 * one frame before it fetches the view. The tests then call Init and watch the state go from
 * fading out to idle.
 */
#include <gtest/gtest.h>

#include "app/ToastTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "ui/meta/UIToastView.h"

namespace {

class Toast : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        RegisterToastTemplate();
        engine::SceneManager::RegisterScene("toast", [] { engine::GameObject::Create("Canvas"); });
        ASSERT_TRUE(host.LoadScene("toast"));
        host.StepFrame();
        toast = UIToastView::Instance();
        ASSERT_NE(toast, nullptr);
        ASSERT_EQ(UIToastView::Instance(), toast);  // one toast
    }
    engine::testing::HeadlessHost host;
    UIToastView* toast = nullptr;
};

TEST_F(Toast, a_two_second_toast_is_full_at_one_second_and_idle_at_two_also_with_time_stopped) {
    for (float scale : {1.0f, 0.0f}) {
        engine::Time::SetTimeScale(scale);
        toast->Init("saved", 2.0f);
        EXPECT_EQ(toast->tips.Get()->text, "saved");
        // Each step is 1.02 seconds rather than 1, so the two add up to 2.04 and end just past the
        // marks being checked.
        host.StepSeconds(1.02);
        EXPECT_EQ(toast->STATE, UIToastView::kFadingOut) << scale;
        EXPECT_GT(toast->fadeoutAlpha, 0.95f);
        toast->Init("ignored", 5.0f);  // busy
        EXPECT_EQ(toast->tips.Get()->text, "saved");
        host.StepSeconds(1.02);
        EXPECT_EQ(toast->STATE, UIToastView::kIdle) << scale;
        EXPECT_LE(toast->img.Get()->color.a, 0.0f);
    }
    // The time scale is static and would outlast this test.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Toast, a_zero_delay_fades_out_in_its_first_frame_and_is_idle_in_the_next) {
    toast->Init("now", 0.0f);
    host.StepFrame();
    EXPECT_EQ(toast->STATE, UIToastView::kFadingOut);
    host.StepFrame();
    EXPECT_EQ(toast->STATE, UIToastView::kIdle);
}

}  // namespace
