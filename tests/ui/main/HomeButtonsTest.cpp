/*
 * Drives the home page's buttons with synthetic taps and reads the outcome from the saved game
 * data, the recorded statistics events and the page object itself. The tests seed GameData first
 * and then load, because the page decides what to show from the stored values as it comes up.
 * Tests that tap wait until the level has started, since the buttons are held until then. A reload
 * is detected by comparing the current page instance with the pointer taken earlier, which serves
 * only as an address once the scene has gone.
 */
#include <gtest/gtest.h>

#include "app/RewardPopupTemplates.h"
#include "ui/main/NormalRewardPanel.h"
#include "engine/testing/TapDriver.h"
#include "engine/time/Time.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "tests/ui/main/MainPageFixture.h"
#include "ui/main/UIManager.h"

namespace {

using mainpage_test::MainPageTest;

// The home page's buttons, tapped through the driver once the level has started (buttons enabled).
class HomeButtons : public MainPageTest {
protected:
    // The level starts about one second after the load, so 1.2 s leaves the buttons enabled. The
    // result can be null if no page came up, which is why callers assert on it first.
    UIManager_Wendrake* Started() {
        UIManager_Wendrake* page = Load();
        host.StepSeconds(1.2);
        return page;
    }
    bool Tap(const engine::Ref<engine::GameObject>& button) {
        // A button that no longer exists gives false instead of a null dereference; in that case
        // driver.lastError() has nothing new to say about it.
        return button.Get() != nullptr && driver.Tap(*button.Get());
    }
    int Scenes(std::string_view name, std::string_view scene) const {
        int n = 0;
        for (const auto* e : Named(name)) n += e->properties["scene"] == scene ? 1 : 0;
        return n;
    }
    engine::testing::TapDriver driver{host};
};

// Two losses with three levels completed make the skip button visible. The values must be stored
// before Started(), as the page reads them while loading.
TEST_F(HomeButtons, a_watched_skip_moves_on_one_level_and_the_writes_after_the_reload_request_are_made) {
    GameData::SetfailCount(2);
    GameData::SetCompleteLevel(3);
    UIManager_Wendrake* page = Started();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->SkipBtn.Get()->activeSelf());
    ASSERT_TRUE(Tap(page->SkipBtn)) << driver.lastError();
    host.StepFrame();
    EXPECT_EQ(GameData::CompleteLevel(), 4);
    EXPECT_EQ(GameData::failCount(), 0);
    // The skip is paid for with one watched video, and it clears the losses (2 to 0) while moving
    // the completed level from 3 to 4.
    EXPECT_EQ(GameData::VideoCount(), 1);
    EXPECT_TRUE(GLOBALS_Wendrake::isGameLevelPassed);
    ASSERT_EQ(Named("level_result").size(), 1u);
    EXPECT_EQ(Scenes("level_start", "skip_level"), 1);
    EXPECT_NE(UIManager_Wendrake::instance.Get(), page);  // reloaded
}

TEST_F(HomeButtons, the_skip_button_shows_only_after_two_losses_past_the_first_level) {
    const struct {
        int fails, level;
        bool shown;
    } cases[] = {{2, 3, true}, {2, 0, false}, {1, 3, false}};
    // Each pass loads the scene again, so the button state comes from a fresh page. Two losses at
    // level 0 hide it because the first level is still unbeaten; one loss at level 3 is too few.
    for (const auto& c : cases) {
        GameData::SetfailCount(c.fails);
        GameData::SetCompleteLevel(c.level);
        UIManager_Wendrake* page = Load();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->SkipBtn.Get()->activeSelf(), c.shown) << c.fails << " " << c.level;
    }
}

TEST_F(HomeButtons, the_side_menu_opens_on_its_toggle_and_a_held_pointer_closes_it) {
    UIManager_Wendrake* page = Started();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap(page->ButtonBlank)) << driver.lastError();
    EXPECT_TRUE(page->FirstTank.Get()->enabled());
    ASSERT_EQ(Named("main_page_Btn").size(), 1u);
    EXPECT_EQ(Named("main_page_Btn")[0]->properties["click_position"], "telescopic_btn");

    host.input().BeginTouch(3, {540.0f, 900.0f});
    // The pointer stays down for three frames, so the page sees it as held rather than as a single
    // press; the menu's state is read 0.6 s after the release.
    host.StepFrames(3);
    host.input().EndTouch(3);
    host.StepSeconds(0.6);
    EXPECT_FALSE(page->FirstTank.Get()->enabled());
}

TEST_F(HomeButtons, the_mask_tap_does_nothing_while_the_side_menu_is_closed) {
    UIManager_Wendrake* page = Started();
    ASSERT_NE(page, nullptr);
    // Stored after the level start so that a write by MaskTap() would show up as a changed value
    // at the end.
    GameData::SetCanPlayer(0);
    page->MaskTap();
    EXPECT_TRUE(Named("main_page_Btn").empty());
    EXPECT_EQ(GameData::CanPlayer(), 0);
}

}  // namespace

namespace {

// The back key during the slot popup, then the exit panel's "No": the game runs again, the popup stays up and its
// reward still waits for the player's choice.
TEST_F(HomeButtons, a_back_key_during_the_slot_popup_then_no_leaves_the_popup_and_its_reward_waiting) {
    // The fixture's constructor has registered an empty NormalRewardPanel template, so this call
    // must follow it and precede the popup's opening: the test needs the real component and its
    // button.
    RegisterRewardPopupTemplates(true);
    UIManager_Wendrake* page = Started();
    ASSERT_NE(page, nullptr);
    int continued = 0;
    UIManager* views = UIManager::Instance();
    views->ShowWithNext(UIManager::Views::NormalRewardPanel, [&continued] { ++continued; });
    host.StepFrame();
    host.input().TapKey(engine::KeyCode::Escape);
    host.StepFrame();
    // The exit panel freezes game time, yet its button must still answer the tap below; a scale of
    // 1 afterwards shows that play resumed.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(views->View_ActiveSelf(UIManager::Views::UIExitPanel));
    engine::GameObject* exitPanel = UIManager::GetView.at(UIManager::Views::UIExitPanel).Get();
    engine::GameObject* no = driver.Find(*exitPanel, "Panel/NoBtn");
    ASSERT_NE(no, nullptr);
    ASSERT_TRUE(driver.Tap(*no)) << driver.lastError();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(views->View_ActiveSelf(UIManager::Views::UIExitPanel));
    EXPECT_TRUE(views->View_ActiveSelf(UIManager::Views::NormalRewardPanel));
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(UIManager_Wendrake::instance.Get(), page);  // no reload before the choice

    // The player's choice pays once and goes on.
    const engine::Decimal before = GameData::Cash();
    engine::GameObject* popup = UIManager::GetView.at(UIManager::Views::NormalRewardPanel).Get();
    // The base reward and the cash are both read before the tap, so the final sum shows that the
    // amount was paid exactly once.
    const engine::Decimal base = popup->GetComponent<NormalRewardPanel>()->GetValue;
    engine::GameObject* take = driver.Find(*popup, kSlotNoButtonPath);
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(driver.Tap(*take)) << driver.lastError();
    host.StepSeconds(1.5);
    EXPECT_EQ(GameData::Cash(), before + base);
    EXPECT_EQ(continued, 1);
}

}  // namespace
