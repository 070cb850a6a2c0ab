// The floating gift bubble on the injected clock, tapped through the pointer, and the flying gift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/EconomyHud.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/random/Num.h"
#include "framework/runtime/InstHost.h"
#include "services/StatisticsRecorder.h"
#include "state/GameData.h"
#include "state/Gife.h"
#include "state/GiftCrtl.h"
#include "ui/main/UIManager.h"
#include "ui/meta/UIBubbleView.h"

namespace {

using Views = UIManager::Views;
// Size of the home page. The drift is measured from its centre, so it starts near (-400, -600) and
// ends near (400, 600).
constexpr float kW = 800.0f;
constexpr float kH = 1200.0f;
constexpr double kFrame = 1.0 / 60.0;

// A game scene: event system, a screen-sized canvas with the view manager and a home page of kW x kH at its centre.
class BubbleTest : public ::testing::Test {
  protected:
    // Templates, host object and scene must all be registered before Load() builds the page. The
    // two with... flags are read here, so a derived fixture has to set them in its constructor;
    // setting them after this call has no effect.
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        // A fixed seed makes the random choices repeatable from run to run.
        Tsrn::Num::Seed(11);
        engine::Resources::Register<engine::AudioClip>("Audios/ui_click", engine::AudioClip::Silent("ui_click", 0.1f));
        if (withGiftTemplates) RegisterGiftItemTemplates();
        for (const char* view : {"UIView/UIBubbleView", "UIView/UISettingsView", "UIView/FlyGiftPanle"}) {
            if (!withFlyGiftPanel && std::string(view) == "UIView/FlyGiftPanle") continue;
            // Drops the seven characters of "UIView/", leaving the bare view name for the object.
            const std::string name = std::string(view).substr(7);
            // The name is captured by copy because the template is used long after the loop
            // variable is gone.
            engine::Templates::Register(view, [name] { return engine::GameObject::Create(name); });
        }
        engine::GameObject* hostObject = engine::GameObject::Create("MinkrestCanvas");
        // The host object must survive scene loads, since one test loads the scene again halfway
        // through.
        engine::Object::DontDestroyOnLoad(hostObject);
        Tsrn::InstHost::SetObject(hostObject);
        // Runs again on a reload, so homePage then refers to the new page and not the destroyed
        // one.
        engine::SceneManager::RegisterScene("home", [this] {
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
            canvasObject->AddComponent<engine::RectTransform>();
            auto* canvas = canvasObject->AddComponent<engine::Canvas>();
            canvasObject->AddComponent<engine::CanvasScaler>();
            canvas->FitToScreen();
            engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
            engine::GameObject* home = engine::GameObject::Create("Homepage");
            home->transform()->SetParent(canvasObject->transform(), false);
            home->AddComponent<engine::RectTransform>()->SetSizeDelta({kW, kH});
            homePage = home;
        });
        // Organic users get no bubble, so the tests need another type by default.
        GameData::SetgetUserType("dollar");
        Load();
    }
    void Load() {
        ASSERT_TRUE(host.LoadScene("home"));
        host.StepFrame();
    }
    engine::Transform* Parent() { return homePage.Get()->transform(); }
    // Null before the first showing and again once the page holding the bubble is destroyed, so
    // Local() and Alpha() may be called only while a bubble exists.
    UIGiftFragmentItem* Item() { return GiftCrtl::currentFloatingBubble.Get(); }
    engine::Vector3 Local() { return Item()->transform()->localPosition(); }
    float Alpha() { return Item()->canvasGroup->alpha; }
    // Touches the bubble where it is drawn (the home page sits at the screen's centre).
    void TapBubble() {
        // The position is read once, before the press, because a drifting bubble moves on with the
        // next frame. (540, 960) is the screen's centre, to which the local offset is added. Press
        // and release take a frame each, so a tap costs two frames of game time.
        const engine::Vector3 at = Local();
        host.input().BeginTouch(1, {540.0f + at.x, 960.0f + at.y});
        host.StepFrame();
        host.input().EndTouch(1);
        host.StepFrame();
    }
    // Counts over the whole recorded list, so callers compare with a count taken before the tap
    // instead of expecting a fixed number.
    std::size_t Events(const std::string& name) {
        return static_cast<std::size_t>(std::count_if(StatisticsRecorder::Events().begin(),
                                                      StatisticsRecorder::Events().end(),
                                                      [&name](const auto& e) { return e.name == name; }));
    }

    engine::testing::HeadlessHost host{{.frameSeconds = kFrame}};
    engine::Ref<engine::GameObject> homePage;
    bool withFlyGiftPanel = true;
    bool withGiftTemplates = true;
};

TEST_F(BubbleTest, an_untapped_bubble_drifts_corner_to_corner_fading_in_and_out_then_goes_off) {
    GiftCrtl::TryShowFloatingBubble(Parent());
    ASSERT_NE(Item(), nullptr);
    // Checked before a frame has passed; the drift moves the bubble to its corner only from the
    // next step on.
    EXPECT_EQ(Item()->transform()->position(), engine::Vector3());
    EXPECT_EQ(Item()->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    ASSERT_TRUE(GiftCrtl::currentFloatingBubbleData.has_value());
    EXPECT_EQ(Item()->giftData->Id, GiftCrtl::currentFloatingBubbleData->Id);
    const float duration = GiftCrtl::bubbleMoving->time.max;
    EXPECT_GE(duration, 5.0f);
    EXPECT_LT(duration, 6.0f);

    std::vector<float> alphas;
    std::vector<engine::Vector3> places;
    int frames = 0;
    // The longest drift is 6 s, or 360 frames, so the cap is reached only if the bubble never
    // switches off, and it keeps the test from hanging.
    while (Item()->gameObject()->activeSelf() && frames < 1000) {
        host.StepFrame();
        ++frames;
        alphas.push_back(Alpha());
        places.push_back(Local());
        // The path may swing outside the page, but by no more than 500 units on either axis.
        EXPECT_LE(std::abs(places.back().x), kW / 2 + 500.0f);
        EXPECT_LE(std::abs(places.back().y), kH / 2 + 500.0f);
    }
    EXPECT_NEAR(frames * kFrame, duration, 3 * kFrame);
    // For a drift of 5 s this is 4 / 300, or about 0.013.
    const float step = static_cast<float>(kFrame / duration) * 4.0f;  // the most one frame moves the opacity
    EXPECT_NEAR(alphas.front(), 0.0f, step);
    // The last sample was taken in the frame that switched the bubble off, so the one before it is
    // the last that was visible.
    EXPECT_NEAR(alphas[alphas.size() - 2], 0.0f, step);
    EXPECT_NEAR(*std::max_element(alphas.begin(), alphas.end()), 1.0f, step);
    // For a drift of 5 s this is 8000 / 300, or about 27 units.
    const float corner = static_cast<float>(kFrame / duration) * 8000.0f;  // the path's speed bound near the ends
    EXPECT_NEAR(places.front().x, -kW / 2, corner);
    EXPECT_NEAR(places.front().y, -kH / 2, corner);
    EXPECT_NEAR(places[places.size() - 2].x, kW / 2, corner);
    EXPECT_NEAR(places[places.size() - 2].y, kH / 2, corner);
    EXPECT_FALSE(Item()->gameObject()->activeSelf());
    // The end of the drift sets the wait for the next bubble to 60 s. The margin covers countdown
    // frames that may already have run.
    EXPECT_NEAR(GameData::BubbleTime(), 60.0f, 0.1f);
}

TEST_F(BubbleTest, the_debug_form_drifts_7_to_9_seconds) {
    GiftCrtl::ShowFloatingBubble(Parent());
    EXPECT_GE(GiftCrtl::bubbleMoving->time.max, 7.0f);
    EXPECT_LT(GiftCrtl::bubbleMoving->time.max, 9.0f);
}

TEST_F(BubbleTest, a_tap_mid_drift_pulses_the_bubble_and_opens_the_fragment_popup) {
    GiftCrtl::TryShowFloatingBubble(Parent());
    // Drifts last 5 to 6 s, so this is close to the middle, with the bubble well in view.
    host.StepSeconds(2.5);
    // Copied before the tap, so the later comparison with the popup's gift does not depend on what
    // the tap does to the static.
    const GiftFragmentRescouse shown = *GiftCrtl::currentFloatingBubbleData;
    const std::size_t before = Events("main_page_Btn");
    TapBubble();
    EXPECT_EQ(Events("main_page_Btn"), before + 1);
    EXPECT_EQ(StatisticsRecorder::Events().back().properties.dump(), R"({"click_position":"puzzleBubble"})");
    EXPECT_TRUE(GiftCrtl::bubbleMoving->IsPaused());
    const engine::Vector3 paused = Local();
    // The drift is paused, not ended, so the bubble must hold its place while the pulse changes
    // only scale and opacity.
    host.StepFrames(3);
    EXPECT_EQ(Local(), paused);
    // Seven frames, about 0.117 s, have passed since the first touch when this tap ends, so the
    // bubble is still on its way out and a second claim would be counted.
    TapBubble();  // a second tap in the pulse claims nothing more
    EXPECT_EQ(Events("main_page_Btn"), before + 1);
    host.StepSeconds(0.125);
    EXPECT_FALSE(Item()->gameObject()->activeSelf());
    // The pulse grows the bubble towards double size while it fades. The margin is four frames of
    // a change of 1 over 0.125 s, about 0.53, because the switch-off can come a few frames before
    // the end values.
    EXPECT_NEAR(Item()->transform()->localScale().x, 2.0f, 4 * kFrame / 0.125);
    EXPECT_NEAR(Alpha(), 0.0f, 4 * kFrame / 0.125);
    EXPECT_NEAR(GameData::BubbleTime(), 60.0f, 0.1f);
    ASSERT_TRUE(UIBubbleView::BuddleData.has_value());
    EXPECT_EQ(*UIBubbleView::BuddleData, shown);
    EXPECT_TRUE(UIBubbleView::isLockVideo);
    EXPECT_EQ(UIBubbleView::entranceName, "reward_gamebubble");
    EXPECT_TRUE(UIManager::Instance()->View_ActiveSelf(Views::UIBubbleView));
}

TEST_F(BubbleTest, a_second_showing_reuses_the_item_and_its_one_click) {
    GiftCrtl::TryShowFloatingBubble(Parent());
    UIGiftFragmentItem* first = Item();
    const int children = Parent()->childCount();
    GiftCrtl::TryShowFloatingBubble(Parent());
    EXPECT_EQ(Item(), first);
    EXPECT_EQ(Parent()->childCount(), children);
    host.StepSeconds(1.0);
    const std::size_t before = Events("main_page_Btn");
    TapBubble();
    // Had the second showing added another click handler to the reused item, one tap would record
    // two events.
    EXPECT_EQ(Events("main_page_Btn"), before + 1);
}

TEST_F(BubbleTest, organic_players_get_no_bubble) {
    GameData::SetgetUserType("organic");
    GiftCrtl::TryShowFloatingBubble(Parent());
    // Both ways of showing a bubble have to refuse, not just the one used by normal play.
    GiftCrtl::ShowFloatingBubble(Parent());
    EXPECT_EQ(Parent()->childCount(), 0);
    EXPECT_EQ(Item(), nullptr);
}

TEST_F(BubbleTest, a_time_scale_of_0_freezes_the_drift) {
    GiftCrtl::TryShowFloatingBubble(Parent());
    host.StepSeconds(1.0);
    const engine::Vector3 at = Local();
    engine::Time::SetTimeScale(0.0f);
    host.StepSeconds(2.0);
    EXPECT_EQ(Local(), at);
    // One frame at normal speed must move the bubble again, which shows the drift was held and not
    // cancelled.
    engine::Time::SetTimeScale(1.0f);
    host.StepFrame();
    EXPECT_NE(Local(), at);
}

TEST_F(BubbleTest, a_reload_mid_drift_touches_nothing_old_and_the_new_page_gets_its_own_bubble) {
    GiftCrtl::TryShowFloatingBubble(Parent());
    host.StepSeconds(2.0);
    Load();  // the next level: the old page and its bubble are gone
    // With the 2 s before the reload this makes 7 s, longer than any drift of this form. An old
    // drift still running would reach its end here and act on the destroyed bubble.
    host.StepSeconds(5.0);
    EXPECT_EQ(Item(), nullptr);
    GiftCrtl::TryShowFloatingBubble(Parent());
    ASSERT_NE(Item(), nullptr);
    // The entry for the destroyed page must not stay behind beside the new one.
    EXPECT_EQ(GiftCrtl::dicFloatingBubble.size(), 1u);
    EXPECT_EQ(Item()->transform()->parent(), Parent());
}

TEST_F(BubbleTest, the_countdown_runs_every_frame_and_b_takes_10_more) {
    // No bubble is shown in this test, so the controller that runs the countdown is started
    // directly.
    GiftCrtl::EnsureStarted();
    GameData::SetBubbleTime(100.0f);
    host.StepFrames(60);
    EXPECT_NEAR(GameData::BubbleTime(), 99.0f, 0.01f);
    host.input().PressKey(engine::KeyCode::B);
    host.StepFrame();
    host.input().ReleaseKey(engine::KeyCode::B);
    host.StepFrame();
    // One second has already brought 100 down to 99. The key takes 10 once, although press and
    // release span two frames, and those frames count down as well: 99 - 10 - 2/60 is about 88.97.
    EXPECT_NEAR(GameData::BubbleTime(), 89.0f - 2 * kFrame, 0.01f);
}

TEST_F(BubbleTest, hiding_switches_a_shown_bubble_off) {
    GiftCrtl::TryShowFloatingBubble(Parent());
    host.StepSeconds(1.0);
    // A value far from 60 proves that hiding restarts the wait. No frame runs between the two, so
    // the check can be exact.
    GameData::SetBubbleTime(3.0f);
    GiftCrtl::TryHideFloatingBubble(Parent());
    EXPECT_FALSE(Item()->gameObject()->activeSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(GameData::BubbleTime(), 60.0f);
    EXPECT_FALSE(GiftCrtl::bubbleMoving->IsRunning());
}

class BubbleWithoutTemplateTest : public BubbleTest {
protected:
    // Set in the constructor because SetUp() reads the flag, and the constructor runs first.
    BubbleWithoutTemplateTest() { withGiftTemplates = false; }
};

TEST_F(BubbleWithoutTemplateTest, no_template_shows_no_bubble_with_a_line) {
    engine::LogCapture log;
    GiftCrtl::TryShowFloatingBubble(Parent());
    EXPECT_EQ(Item(), nullptr);
    EXPECT_EQ(Parent()->childCount(), 0);
    EXPECT_TRUE(log.Contains("no bubble template"));
    // Frames must also run without trouble after the refused showing, with no item for a drift to
    // work on.
    host.StepSeconds(1.0);
}

// --- the flying gift ---

class FlyingGiftTest : public BubbleTest {
  protected:
    void SetUp() override {
        // The base has to run first: it loads the scene in which the gift is then created.
        BubbleTest::SetUp();
        host.AddCamera();
        gift = engine::GameObject::Create("FlyGift");
        AttachFlyingGift(gift);
    }
    // A plain pointer to an object of the loaded scene; calling Load() in a test would leave it
    // dangling.
    engine::GameObject* gift = nullptr;
};

TEST_F(FlyingGiftTest, touched_it_opens_its_panel_and_pauses_the_game) {
    // Sends the press straight to the object, so no screen position has to be worked out.
    host.InjectPointer(engine::MouseEvent::Down, *gift);
    host.StepFrame();
    EXPECT_FALSE(gift->activeSelf());
    EXPECT_TRUE(UIManager::Instance()->View_ActiveSelf(Views::FlyGiftPanle));
    // The panel pauses the game through the global time scale, the same switch that freezes a
    // drifting bubble.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(FlyingGiftTest, with_a_covering_view_open_a_touch_does_nothing) {
    // An open view has to shield the gift behind it; otherwise a touch meant for the view would
    // open the panel and stop the game.
    UIManager::Instance()->Show(Views::UISettingsView);
    host.InjectPointer(engine::MouseEvent::Down, *gift);
    host.StepFrame();
    EXPECT_TRUE(gift->activeSelf());
    EXPECT_FALSE(UIManager::Instance()->View_ActiveSelf(Views::FlyGiftPanle));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

class FlyingGiftWithoutPanelTest : public FlyingGiftTest {
  protected:
    FlyingGiftWithoutPanelTest() { withFlyGiftPanel = false; }
};

TEST_F(FlyingGiftWithoutPanelTest, a_touch_changes_nothing) {
    engine::LogCapture log;
    host.InjectPointer(engine::MouseEvent::Down, *gift);
    host.StepFrame();
    // The gift may be hidden and the game paused only once the panel is really open. Otherwise the
    // player would face a frozen game with no panel to leave it by.
    EXPECT_TRUE(gift->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains("Gife: the flying-gift panel did not open"));
}

}  // namespace
