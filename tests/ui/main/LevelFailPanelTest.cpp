/*
 * Opens the level-fail panel over a loaded main page and checks its captions, then what restart,
 * revive and share do to the scores, counters, events and scene. Open() fills the counters with
 * nonzero values after the load, so a reset or a surviving value can be told apart. Restart and a
 * watched revive both end in a delayed scene reload, seen as a change of the page instance. For
 * the revive, a scripted provider stands in for the ad scene and hands its close codes straight
 * back to the panel.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "state/Global.h"
#include "tests/ui/main/MainPageFixture.h"
#include "ui/main/UIManager.h"
#include "ui/meta/UIGameOver.h"

namespace {

using Views = UIManager::Views;

// Answers the revive scene with scripted codes and records the new-call flags.
class ReviveProvider : public DefaultAdSceneProvider {
public:
    using DefaultAdSceneProvider::DefaultAdSceneProvider;
    // Close codes are used up from front to back, one for each ShowAd call. Once the list is empty
    // the answer is 1, a watched ad.
    std::vector<std::int32_t> codes;
    // Grows by one per request that reaches the provider, so its size also tells whether a press
    // was swallowed before asking.
    std::vector<bool> newCalls;
    void ShowAd(bool isNewCall, Tsrn::Action<std::int32_t> onContinue) override {
        newCalls.push_back(isNewCall);
        const std::int32_t code = codes.empty() ? 1 : codes.front();
        // The code is removed before the callback runs, so a request made from inside the callback
        // would already get the next one.
        if (!codes.empty()) codes.erase(codes.begin());
        // The answer arrives synchronously, within the same tap, so tests can check the result
        // without waiting for an ad to finish.
        onContinue(code);
    }
};

class LevelFailPanel : public mainpage_test::MainPageTest {
protected:
    // Returns null when the panel object was not created or lacks its component, so callers assert
    // before using it. The page loaded here is kept in `page` for later reload checks.
    UIGameOver* Open() {
        page = Load();
        host.StepSeconds(1.5);  // the level started, the ad guard's first second is over
        GameData::SetTotalScore(9);
        GameData::SetRecordHigh(21);
        engine::Prefs::SetInt("ChestBoxScore", 4);
        engine::Prefs::SetInt("OpenScoreChestCount", 2);
        GLOBALS_Wendrake::currentScore = 9;
        GLOBALS_Wendrake::currentStackNo = 3;
        GLOBALS_Wendrake::remainStackBlock = 2;
        UIManager::Instance()->Show(Views::GameOverPanel);
        host.StepFrame();
        engine::GameObject* object = UIManager::GetView.at(Views::GameOverPanel).Get();
        return object != nullptr ? object->GetComponent<UIGameOver>() : nullptr;
    }
    // A finger tap on the middle of a button of the panel.
    void TapOn(const engine::Ref<engine::GameObject>& button) {
        const engine::Vector3 at = button.Get()->transform()->position();
        host.input().BeginTouch(1, {at.x, at.y});
        // One frame with the finger down and one after the release let the input code see both
        // edges; ending the touch in the same frame could hide the press.
        host.StepFrame();
        host.input().EndTouch(1);
        host.StepFrame();
    }
    // Compares addresses only and never reads through `old`, which may point to a destroyed page.
    // It is also true while no page exists at all.
    bool ReloadedSince(UIManager_Wendrake* old) const { return UIManager_Wendrake::instance.Get() != old; }

    UIManager_Wendrake* page = nullptr;
};

TEST_F(LevelFailPanel, opens_with_its_captions_level_and_scores_and_no_video_icon_without_an_offer) {
    UIGameOver* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Titel.Get()->text, Global::GetText(87));
    EXPECT_EQ(panel->BestScoreTxt.Get()->text, Global::GetText(88));
    EXPECT_EQ(panel->ScoreTxt.Get()->text, Global::GetText(28));
    // The fixture stores 4 completed levels, and the panel shows the one being played: 4 + 1 = 5.
    EXPECT_EQ(panel->Lv.Get()->text, "5");
    EXPECT_EQ(panel->Score.Get()->text, "9");
    EXPECT_EQ(panel->BestScore.Get()->text, "21");
    EXPECT_FALSE(panel->WatchVideoImage.Get()->activeSelf());
    EXPECT_FALSE(panel->BtnTxt.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->NOBtnTxt.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->IsWatch);
}

TEST_F(LevelFailPanel, a_tap_on_restart_reports_resets_clears_the_chest_counters_and_reloads_0_1_s_later) {
    UIGameOver* panel = Open();
    ASSERT_NE(panel, nullptr);
    TapOn(panel->RestartButton);
    ASSERT_EQ(Named("level_fail_btn").size(), 1u);
    EXPECT_EQ(Named("level_fail_btn")[0]->properties.dump(), R"({"user_choice":"restart"})");
    ASSERT_EQ(Named("level_result").size(), 1u);
    EXPECT_EQ(Named("level_result")[0]->properties["is_win"], false);
    EXPECT_EQ(Named("level_result")[0]->properties["level_id"], 5);
    // With level 4 completed the page's own start sends no level_start, so the single event here
    // comes from the restart.
    ASSERT_EQ(Named("level_start").size(), 1u);
    EXPECT_EQ(Named("level_start")[0]->properties["scene"], "levelfail_restart");
    EXPECT_TRUE(GLOBALS_Wendrake::_isGameReStarted);
    EXPECT_EQ(GLOBALS_Wendrake::currentScore, 0);
    EXPECT_EQ(GLOBALS_Wendrake::currentStackNo, 0);
    EXPECT_EQ(GLOBALS_Wendrake::remainStackBlock, 0);
    EXPECT_EQ(GameData::TotalScore(), 0);
    // The default of -1 separates a stored 0 from a missing key, so this proves that the counters
    // were written.
    EXPECT_EQ(engine::Prefs::GetInt("ChestBoxScore", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("OpenScoreChestCount", -1), 0);
    EXPECT_FALSE(UIManager::Instance()->View_ActiveSelf(Views::GameOverPanel));
    // The state is reset at once but the reload is delayed: the old page is still there after the
    // tap's two frames and gone 0.2 s later.
    EXPECT_FALSE(ReloadedSince(page));
    host.StepSeconds(0.2);
    EXPECT_TRUE(ReloadedSince(page));
}

TEST_F(LevelFailPanel, a_revive_that_shows_nothing_keeps_the_panel_and_the_next_press_is_no_new_call) {
    engine::LogCapture log;
    auto revive = std::make_shared<ReviveProvider>(AdStrategyConfig::SCENE_reward_levelfail_continue,
                                                   "reward_levelfail_continue", true, 2);
    // The script for the four presses that get through: 0 shows nothing, 7 is an unknown code, 2
    // closes without a reward and 1 is watched.
    revive->codes = {0, 7, 2, 1};
    // The provider is swapped in before the panel opens, and the test keeps its own shared pointer
    // to read newCalls afterwards.
    ASSERT_TRUE(AdProviderManager::getInstance().ReplaceProvider(AdStrategyConfig::SCENE_reward_levelfail_continue,
                                                                revive));
    UIGameOver* panel = Open();
    ASSERT_NE(panel, nullptr);
    GameData::SetfailCount(1);
    GameData::SetVideoCount(3);

    TapOn(panel->ReviveBtn_WatchVideo);
    EXPECT_EQ(log.CountContaining("广告加载失败"), 1u);
    EXPECT_TRUE(UIManager::Instance()->View_ActiveSelf(Views::GameOverPanel));
    host.StepSeconds(0.5);
    TapOn(panel->ReviveBtn_WatchVideo);  // within the cooldown: nothing asked
    EXPECT_EQ(revive->newCalls.size(), 1u);
    for (int press = 0; press < 2; ++press) {  // 7 counts as 0 (with its own line), then 2 leaves the panel up
        host.StepSeconds(1.1);
        TapOn(panel->ReviveBtn_WatchVideo);
    }
    EXPECT_EQ(log.CountContaining("广告加载失败"), 2u);
    EXPECT_EQ(log.CountContaining("close code 7"), 1u);
    // The failure line was logged twice, for codes 0 and 7, but not for 2. None of the three
    // closes the panel or counts as a loss.
    EXPECT_TRUE(UIManager::Instance()->View_ActiveSelf(Views::GameOverPanel));
    EXPECT_EQ(GameData::failCount(), 1);

    host.StepSeconds(1.1);
    TapOn(panel->ReviveBtn_WatchVideo);  // watched
    // Only the first request is a new call; those after an unsuccessful answer carry false. Four
    // entries for five presses, because the one inside the cooldown never reached the provider.
    EXPECT_EQ(revive->newCalls, (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(panel->IsWatch);
    EXPECT_EQ(GameData::failCount(), 2);
    EXPECT_EQ(GameData::VideoCount(), 4);
    EXPECT_EQ(GameData::TotalScore(), 9);  // the running score survives
    EXPECT_EQ(GLOBALS_Wendrake::currentScore, 9);
    // The score is kept for the revived run while the stack number goes from 3 back to 0, as the
    // level is built again.
    EXPECT_EQ(GLOBALS_Wendrake::currentStackNo, 0);
    EXPECT_EQ(Named("level_fail_btn").size(), 4u);
    EXPECT_EQ(Named("level_fail_btn")[3]->properties["user_choice"], "continue");
    host.StepSeconds(0.2);
    EXPECT_TRUE(ReloadedSince(page));
    EXPECT_EQ(GameData::TotalScore(), 9);
}

TEST_F(LevelFailPanel, share_only_sounds) {
    UIGameOver* panel = Open();
    ASSERT_NE(panel, nullptr);
    TapOn(panel->ShareButton);
    // No event means that the tap is not reported as a choice on the panel, and the panel staying
    // up means that it leaves the failed level as it was.
    EXPECT_TRUE(Named("level_fail_btn").empty());
    EXPECT_TRUE(UIManager::Instance()->View_ActiveSelf(Views::GameOverPanel));
}

}  // namespace
