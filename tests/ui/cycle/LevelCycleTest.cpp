#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/MainPageObjects.h"
#include "app/RewardPopupTemplates.h"
#include "engine/testing/TapDriver.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/random/Num.h"
#include "gameplay/GameManager_Wendrake.h"
#include "services/StatisticsUtils.h"
#include "gameplay/BGMManager.h"
#include "gameplay/SoundManager.h"
#include "state/GameData.h"
#include "state/Tips.h"
#include "ui/main/UIManager.h"
#include "ui/main/UIManager_Wendrake.h"
#include "ui/meta/UIGameOver.h"

namespace {

using Views = UIManager::Views;

// The real game scene with the main page, a returning "dollar" player at level 1, one fixed seed. The finger holds
// on the play area: the first level (no barriers) is won, and a later one, whose rings turn through the ball's path,
// is lost.
class LevelCycle : public ::testing::Test {
protected:
    LevelCycle() {
        engine::Debug::SetStderrSink(false);
        Tsrn::Num::Seed(7);
        StatisticsUtils::SetSink([this](std::string_view name, const engine::json::Json& properties) {
            events.push_back({std::string(name), properties});
        });
        GameData::SetgetUserType("dollar");
        GameData::SetIsFristOpenEnvelope(1);
        GameData::SetIsFirstPlayGame(1);
        GameData::SetCanPlayer(1);
        GameData::SetCompleteLevel(0);
        RegisterGameScene();
        RegisterMainPage();
    }
    ~LevelCycle() override { StatisticsUtils::SetSink({}); }

    // Steps frames until `done` holds; false after `seconds` of game time without it. A level-end reward popup
    // that opens meanwhile gets a tap on its base-reward button half a second later, as a player's.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            host.StepFrame();
            TakeOpenReward();
            if (done()) return true;
        }
        return false;
    }
    void TakeOpenReward() {
        UIManager* views = UIManager::Instance();
        if (views == nullptr) return;
        for (auto [view, button] : {std::pair{Views::NormalRewardPanel, kSlotNoButtonPath},
                                    {Views::CarouselCheckout, kCarouselNextButtonPath}}) {
            if (!views->View_ActiveSelf(view)) continue;
            engine::GameObject* popup = UIManager::GetView.at(view).Get();
            if (popup == nullptr || popup == tapped.Get()) continue;
            if (++rewardFrames < 30) return;
            // The player lifts the holding finger to tap, and puts it back after.
            host.input().EndTouch(1);
            host.StepFrame();
            engine::testing::TapDriver driver(host, 5);
            const bool ok = [&] {
                engine::GameObject* b = driver.Find(*popup, button);
                return b != nullptr && driver.Tap(*b);
            }();
            host.input().BeginTouch(1, {540.0f, 500.0f});
            if (ok) {
                tapped = engine::Ref<engine::GameObject>(popup);
                rewardFrames = 0;
                ++rewardsTaken;
            } else {
                ADD_FAILURE() << "reward popup not tapped: " << driver.lastError();
            }
        }
    }
    engine::Ref<engine::GameObject> tapped;
    int rewardFrames = 0;
    int rewardsTaken = 0;
    std::vector<engine::json::Json> Named(std::string_view name) const {
        std::vector<engine::json::Json> out;
        for (const auto& [n, p] : events)
            if (n == name) out.push_back(p);
        return out;
    }
    static bool PanelOpen() {
        UIManager* views = UIManager::Instance();
        return views != nullptr && views->View_ActiveSelf(Views::GameOverPanel);
    }

    engine::testing::HeadlessHost host;
    std::vector<std::pair<std::string, engine::json::Json>> events;
};

TEST_F(LevelCycle, play_starts_by_itself_a_win_goes_on_to_the_next_level_a_loss_opens_the_panel_and_restart_retries) {
    ASSERT_TRUE(host.LoadScene(kGameSceneName));
    UIManager_Wendrake* first = nullptr;
    ASSERT_TRUE(StepUntil([&first] { return (first = UIManager_Wendrake::instance.Get()) != nullptr; }, 0.1));
    ASSERT_EQ(Named("main_page_show").size(), 1u);
    ASSERT_TRUE(StepUntil([this] { return !Named("level_start").empty(); }, 1.2));
    EXPECT_EQ(Named("level_start")[0]["scene"], "new_user");

    host.input().BeginTouch(1, {540.0f, 500.0f});
    ASSERT_TRUE(StepUntil([] { return GameData::CompleteLevel() == 1; }, 20.0)) << "level 1 not won";
    ASSERT_EQ(Named("level_result").size(), 1u);
    EXPECT_EQ(Named("level_result")[0]["is_win"], true);
    // 2.1 s later the routing's popup opens; its base reward taken, the scene reloads.
    ASSERT_TRUE(StepUntil([first] { return UIManager_Wendrake::instance.Get() != first; }, 6.0));
    ASSERT_NE(UIManager_Wendrake::instance.Get(), nullptr);

    ASSERT_TRUE(StepUntil(&PanelOpen, 40.0)) << "no level lost";
    host.input().EndTouch(1);
    ASSERT_EQ(Named("level_fail_show").size(), 1u);
    EXPECT_EQ(GameData::failCount(), 1);
    const int reached = GameData::CompleteLevel();
    EXPECT_EQ(Named("level_result").size(), static_cast<std::size_t>(reached));  // one per win so far
    UIManager_Wendrake* lost = UIManager_Wendrake::instance.Get();
    host.StepSeconds(1.0);

    // Restart through a tap on the panel's button.
    UIGameOver* panel = UIManager::GetView.at(Views::GameOverPanel).Get()->GetComponent<UIGameOver>();
    ASSERT_NE(panel, nullptr);
    const engine::Vector3 at = panel->RestartButton.Get()->transform()->position();
    host.input().BeginTouch(2, {at.x, at.y});
    host.StepFrame();
    host.input().EndTouch(2);
    ASSERT_TRUE(StepUntil([lost] { return UIManager_Wendrake::instance.Get() != lost; }, 0.5));
    ASSERT_EQ(Named("level_fail_btn").size(), 1u);
    EXPECT_EQ(Named("level_fail_btn")[0]["user_choice"], "restart");
    const auto starts = Named("level_start");
    EXPECT_EQ(starts.back()["scene"], "levelfail_restart");
    EXPECT_EQ(starts.back()["level_id"], reached + 1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(GameData::CompleteLevel(), reached);  // the same level again
    // The retried level starts by itself a second later.
    host.StepSeconds(1.2);
    EXPECT_TRUE(GameManager_Wendrake::instance.Get() != nullptr);
}

TEST_F(LevelCycle, an_organic_first_start_holds_the_buttons_under_the_hint_until_the_first_ball_hits) {
    GameData::SetgetUserType("organic");
    GameData::SetIsFirstPlayGame(0);
    GameData::SetCanPlayer(0);
    ASSERT_TRUE(host.LoadScene(kGameSceneName));
    host.StepFrame();
    UIManager_Wendrake* page = UIManager_Wendrake::instance.Get();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(Tips::ins.Get(), nullptr);
    EXPECT_TRUE(page->firstLogin);
    EXPECT_TRUE(Tips::ins.Get()->handGuideShown());
    EXPECT_TRUE(page->SettingMask.Get()->activeSelf());
    EXPECT_EQ(GameData::CanPlayer(), 1);
    host.StepSeconds(1.2);
    EXPECT_TRUE(page->SettingMask.Get()->activeSelf());  // the level started with the buttons still held

    host.input().BeginTouch(1, {540.0f, 500.0f});
    ASSERT_TRUE(StepUntil([page] { return !page->firstLogin; }, 6.0)) << "no ball hit";
    EXPECT_FALSE(page->SettingMask.Get()->activeSelf());
    EXPECT_TRUE(page->SettingBtn.Get()->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(Tips::ins.Get()->handGuideShown());
    // The persistent "Global" got its sound manager with the page: the music plays, the hits used the pool.
    SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->bgm.Get()->isPlaying());
    EXPECT_FALSE(sounds->ses.empty());
    ASSERT_NE(BGMManager::instance(), nullptr);
}

TEST_F(LevelCycle, a_watched_revive_keeps_the_running_score_through_the_reload_and_counts_the_failure) {
    GameData::SetCompleteLevel(16);  // rings in the path: a held finger loses soon
    ASSERT_TRUE(host.LoadScene(kGameSceneName));
    host.StepSeconds(1.2);
    host.input().BeginTouch(1, {540.0f, 500.0f});
    ASSERT_TRUE(StepUntil(&PanelOpen, 30.0)) << "the level was not lost";
    host.input().EndTouch(1);
    const int failures = GameData::failCount();
    const int score = GameData::TotalScore();
    ASSERT_GT(score, 0);  // layers broken before the loss
    UIManager_Wendrake* lost = UIManager_Wendrake::instance.Get();
    host.StepSeconds(1.0);

    UIGameOver* panel = UIManager::GetView.at(Views::GameOverPanel).Get()->GetComponent<UIGameOver>();
    const engine::Vector3 at = panel->ReviveBtn_WatchVideo.Get()->transform()->position();
    host.input().BeginTouch(2, {at.x, at.y});
    host.StepFrame();
    host.input().EndTouch(2);
    ASSERT_TRUE(StepUntil([lost] { return UIManager_Wendrake::instance.Get() != lost; }, 0.5));
    EXPECT_EQ(Named("level_fail_btn").back()["user_choice"], "continue");
    EXPECT_EQ(GameData::failCount(), failures + 1);
    EXPECT_EQ(GameData::TotalScore(), score);
    EXPECT_EQ(GameData::CompleteLevel(), 16);
}

}  // namespace
