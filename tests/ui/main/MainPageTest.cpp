/*
 * Tests the main page without a play loop: its first-start guidance, the skip button, tip
 * reminders, the routing of rewards after a win, the flying gift and its delayed steps. Tests
 * store the player's state and config tables first, then load the scene, because the page acts on
 * them while it comes up. Time is stepped to just before and just after a deadline to pin each
 * delay. A win is triggered by calling LevelSuccess() directly; the route it yields decides
 * between a chain of popups and an immediate next level, and both end in a reload. The routing
 * table itself is checked on plain records, with no scene.
 */
#include <gtest/gtest.h>

#include "engine/text/DateTime.h"
#include "gameplay/PlayLoopLinks.h"
#include "state/PlayerData.h"
#include "tables/ProduceSceneControl.h"
#include "tables/ReminderSet.h"
#include "tests/ui/main/MainPageFixture.h"
#include "ui/main/UIManager.h"

namespace {

using mainpage_test::MainPageTest;
using Views = UIManager::Views;

// Being organic, with the first-play flag unset and no completed level, selects the play hint. The
// load then sets IsFirstPlayGame and CanPlayer to 1, so the hint belongs to this one start.
TEST_F(MainPageTest, an_organic_first_start_shows_the_play_hint_holds_the_buttons_and_starts_level_1) {
    GameData::SetgetUserType("organic");
    GameData::SetIsFirstPlayGame(0);
    GameData::SetCanPlayer(0);
    GameData::SetCompleteLevel(0);
    UIManager_Wendrake* page = Load();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Named("main_page_show").size(), 1u);
    ASSERT_EQ(Named("new_guide").size(), 1u);
    EXPECT_EQ(Named("new_guide")[0]->properties.dump(), R"({"guide_step":"play_guide"})");
    EXPECT_TRUE(page->firstLogin);
    EXPECT_TRUE(Disabled(*page));
    EXPECT_EQ(GameData::IsFirstPlayGame(), 1);
    EXPECT_EQ(GameData::CanPlayer(), 1);
    // The medium rectangle is asked for before the hint sets the flag; the banner after it is not.
    EXPECT_EQ(ViewShows(AdStrategyConfig::SCENE_mrec_main), 1);
    // ViewShows() returns -1 when no provider exists for the scene, so 0 means that the banner's
    // provider was created but never asked to show.
    EXPECT_EQ(ViewShows(AdStrategyConfig::SCENE_Banner), 0);

    // 0.9 s and then 1.1 s after the load bracket the one-second delay before the level starts.
    host.StepSeconds(0.9);
    EXPECT_TRUE(Named("level_start").empty());
    host.StepSeconds(0.2);
    ASSERT_EQ(Named("level_start").size(), 1u);
    EXPECT_EQ(Named("level_start")[0]->properties["level_id"], 1);
    EXPECT_EQ(Named("level_start")[0]->properties["scene"], "new_user");
    EXPECT_TRUE(Disabled(*page));  // the hint still holds them

    // The play loop's first contact ends the guide through its links.
    EXPECT_TRUE(PlayLoop::FirstLogin());
    // The flag goes first, then the buttons: while it was set, the level start above left them
    // disabled.
    PlayLoop::SetFirstLogin(false);
    PlayLoop::EnableButton();
    EXPECT_FALSE(Disabled(*page));
    EXPECT_FALSE(page->ButtonBlankMak.Get()->activeSelf());
}

TEST_F(MainPageTest, a_dollar_player_with_the_envelope_unclaimed_is_sent_to_the_login_cover_first) {
    engine::LogCapture log;
    GameData::SetIsFristOpenEnvelope(0);
    GameData::SetIsFirstPlayGame(0);
    GameData::SetCanPlayer(0);
    UIManager_Wendrake* page = Load();
    ASSERT_EQ(Named("new_guide").size(), 1u);
    EXPECT_EQ(Named("new_guide")[0]->properties["guide_step"], "guide_gift");
    EXPECT_EQ(log.CountContaining("UILoginCoverView"), 1u);
    EXPECT_FALSE(page->firstLogin);
    // Sending the player to the login cover does not use up the play hint: IsFirstPlayGame stays
    // 0, and CanPlayer is left at 0 below.
    EXPECT_EQ(GameData::IsFirstPlayGame(), 0);
    EXPECT_EQ(ViewShows(AdStrategyConfig::SCENE_mrec_main), 1);
    EXPECT_EQ(ViewShows(AdStrategyConfig::SCENE_Banner), 1);
    EXPECT_TRUE(page->ButtonBlankMak.Get()->activeSelf());  // users other than organic get the extra covers
    host.StepSeconds(1.1);
    EXPECT_FALSE(Disabled(*page));
    EXPECT_EQ(GameData::CanPlayer(), 0);
    EXPECT_TRUE(Named("level_start").empty());  // only the very first level announces its start here
}

// completeLevel counts finished levels, so 0 means that the player is still on the first one.
struct SkipCase {
    int failCount;
    int completeLevel;
    bool shown;
};

// MainPageTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkipButton : public MainPageTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipButton, shows_after_two_failures_of_a_level_past_the_first) {
    GameData::SetfailCount(GetParam().failCount);
    GameData::SetCompleteLevel(GetParam().completeLevel);
    UIManager_Wendrake* page = Load();
    EXPECT_EQ(page->SkipBtn.Get()->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipButton,
                         ::testing::Values(SkipCase{2, 3, true}, SkipCase{2, 0, false}, SkipCase{1, 3, false},
                                           SkipCase{0, 0, false}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) {
                             // Gives names such as "fail2_level3". GoogleTest requires them to be
                             // unique and made of letters, digits and underscores, so two cases
                             // with the same pair of numbers would clash.
                             return "fail" + std::to_string(info.param.failCount) + "_level" +
                                    std::to_string(info.param.completeLevel);
                         });

// Thresholds rise evenly from 0: with step 0.1, row 5 holds 0.5. Row 0 is always 0, which makes it
// the row to watch when the compared value is 0.
std::shared_ptr<TableRows<ReminderSet>> ReminderRows(int count, float step) {
    auto rows = std::make_shared<TableRows<ReminderSet>>();
    for (int id = 0; id < count; ++id) {
        auto row = std::make_shared<ReminderSet>();  // its position is its tip number
        row->Tip_value = step * static_cast<float>(id);
        rows->push_back(row);
    }
    return rows;
}

TEST_F(MainPageTest, balance_reminders_test_every_id_from_the_stored_one_and_skip_a_zero_threshold) {
    GameConfigController::Instance().reminder_set.list = ReminderRows(20, 0.1f);
    // One target of 10, so the currency bar's target advance leaves the threshold at 10.
    auto target = std::make_shared<TableRows<CashTarget>>();
    target->push_back(std::make_shared<CashTarget>(CashTarget{1, 10, "Cash", 10}));
    GameConfigController::Instance().cash_target.list = target;
    GameData::SetCurrentMinimumThreshold(10);
    GameData::SetCash(engine::Decimal(5));  // half the threshold: ids with Tip_value up to 0.5
    GameData::SetInitialValue(2);
    Load();
    EXPECT_EQ(tipsPushed, 4);  // 2, 3, 4, 5
    // The stored value is the next id to test, one past the last pushed, so a later load does not
    // repeat tips 2 to 5.
    EXPECT_EQ(GameData::InitialValue(), 6);

    tipsPushed = 0;
    GameConfigController::Instance().cash_target.list = std::make_shared<TableRows<CashTarget>>();  // no target
    // With a threshold of 0 there is no ratio to form. Nothing is pushed, not even for row 0 with
    // its Tip_value of 0, and the stored id does not move.
    GameData::SetCurrentMinimumThreshold(0);
    GameData::SetInitialValue(0);
    Load();
    EXPECT_EQ(tipsPushed, 0);
    EXPECT_EQ(GameData::InitialValue(), 0);
}

TEST_F(MainPageTest, level_reminders_for_robux_compare_against_whole_redeem_steps_and_a_short_table_is_no_fault) {
    GameData::SetgetUserType("robux");
    GameConfigController::Instance().reminder_set.list = ReminderRows(12, 1.0f);  // shorter than 20 rows
    GameData::SetCurrentMinimumThreshold(0);
    GameData::SetLevelRedeem(0);  // every row compares against 0
    GameData::SetLevlCount(0);
    Load();
    // tipsPushed counts tips of any kind, so exactly 1 also shows that no balance reminder was
    // mixed in.
    EXPECT_EQ(tipsPushed, 1);  // only row 0 (Tip_value 0)
    EXPECT_EQ(GameData::LevlCount(), 1);

    tipsPushed = 0;
    // This part continues from the id 1 stored by the first load. The division drops the
    // remainder, so level 7 with a step of 2 reaches rows up to 3 and stores 4.
    GameData::SetLevelRedeem(2);
    GameData::SetCompleteLevel(7);  // 7 / 2 = 3
    Load();
    EXPECT_EQ(tipsPushed, 3);  // rows 1, 2, 3
    EXPECT_EQ(GameData::LevlCount(), 4);
}

// --- the reward routing ---

struct RouteCase {
    const char* name;
    bool organic;
    // The level-success reward: whether it fired, followed by its account number. The account
    // matters only when the flag is set, as the "neither" row shows with 2 and false.
    bool s;
    int sAccount;
    // The progress award, given in the same form as the success reward before it.
    bool p;
    int pAccount;
    EGameScene scene;
    // In opening order; the test compares whole vectors, so the same popups in another order fail.
    std::vector<Views> popups;
    // Not simply the opposite of having popups: "s1_then_p_other" opens one popup and still has
    // true here.
    bool autoNextLevel;
};

class RewardRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RewardRouting, follows_the_table_row_by_row) {
    const RouteCase& c = GetParam();
    UIManager_Wendrake::LevelResult record;
    record.isTriggerLevelSuccess = c.s;
    record.accountLevelSuccess = c.sAccount;
    record.isTriggerLevelProgressAward = c.p;
    record.accountProgressAward = c.pAccount;
    record.gameScene = c.scene;
    // Route() depends only on its two arguments, so the table runs without a page, a host or
    // stored player data.
    const auto route = UIManager_Wendrake::Route(c.organic, record);
    EXPECT_EQ(route.popups, c.popups);
    EXPECT_EQ(route.autoNextLevel, c.autoNextLevel);
}

constexpr auto kTower = EGameScene::DiamondTower;
constexpr auto kCarousel = EGameScene::Carousel;

// For other players, account 2 opens the chest and account 1 the slot panel, or the slider in the
// Carousel scene. Success comes first, then progress by the same rule. A success account outside 1
// and 2 ends the route, even with a progress award due ("s_other_any_p"). For organic players the
// success reward is ignored, and a progress award opens the chest whatever its account or scene.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardRouting,
    ::testing::Values(
        RouteCase{"s2_chest", false, true, 2, false, 0, kTower, {Views::ChestBoxPanel}, false},
        RouteCase{"s1_tower_slot", false, true, 1, false, 0, kTower, {Views::NormalRewardPanel}, false},
        RouteCase{"s1_carousel_slider", false, true, 1, false, 0, kCarousel, {Views::CarouselCheckout}, false},
        RouteCase{"s1_then_p2", false, true, 1, true, 2, kTower, {Views::NormalRewardPanel, Views::ChestBoxPanel},
                  false},
        RouteCase{"s2_then_p1_carousel", false, true, 2, true, 1, kCarousel,
                  {Views::ChestBoxPanel, Views::CarouselCheckout}, false},
        RouteCase{"s1_then_p_other", false, true, 1, true, 0, kTower, {Views::NormalRewardPanel}, true},
        RouteCase{"s_other_any_p", false, true, 3, true, 2, kTower, {}, true},
        RouteCase{"p2_alone", false, false, 0, true, 2, kTower, {Views::ChestBoxPanel}, false},
        RouteCase{"p1_alone_tower", false, false, 0, true, 1, kTower, {Views::NormalRewardPanel}, false},
        RouteCase{"p1_alone_carousel", false, false, 0, true, 1, kCarousel, {Views::CarouselCheckout}, false},
        RouteCase{"p_other_alone", false, false, 0, true, 5, kTower, {}, true},
        RouteCase{"neither", false, false, 2, false, 2, kTower, {}, true},
        RouteCase{"organic_p_any_account", true, true, 1, true, 0, kCarousel, {Views::ChestBoxPanel}, false},
        RouteCase{"organic_s_only", true, true, 2, false, 0, kTower, {}, true}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// Row k - 1 serves reward scene k: LevelSuccess 1, ProgressAward 2, FlyGift 3; each fires on every level or never.
std::shared_ptr<TableRows<ProduceSceneControl>> ProduceRows(int sAccount, int pAccount, bool pFires) {
    auto rows = std::make_shared<TableRows<ProduceSceneControl>>();
    for (int i = 0; i < 8; ++i) {
        auto row = std::make_shared<ProduceSceneControl>();
        row->Scene_ID = i + 1;
        row->Occur_frequency = 1;
        row->Occur_rate = 101.0f;
        // The conditional applies to the whole `||` expression. Row 0 is therefore enabled
        // whatever the arguments, and a test that wants no success reward must switch it off
        // itself.
        row->produce_scen_enable = i == 0 || (i == 1 && pFires) ? 1 : 0;
        row->success_account = i == 0 ? sAccount : (i == 1 ? pAccount : 0);
        rows->push_back(row);
    }
    return rows;
}

TEST_F(MainPageTest, a_win_counts_reports_and_2_1_s_later_opens_the_popup_chain_that_ends_in_the_next_level) {
    GameConfigController::Instance().produce_scene_control.list = ProduceRows(1, 2, true);
    GameData::SetfailCount(3);
    GameData::SetDailyMission(1);
    GameData::SetFlyGiftLevel(2);
    GameData::SetEmitterName("Tank");
    UIManager_Wendrake* page = Load();
    host.StepSeconds(1.1);
    // The start time is set by hand 5.25 s before the win. The quarter second keeps the reported
    // duration of 5 away from a whole-second edge.
    PlayerData::GameStartDur = engine::DateTime::Now();
    host.StepSeconds(5.25);
    // The counters and the event are checked with no frame in between, so LevelSuccess() must
    // update them before it returns; only the popups wait.
    page->LevelSuccess();
    EXPECT_EQ(GameData::failCount(), 0);
    EXPECT_EQ(GameData::CompleteLevel(), 5);
    EXPECT_EQ(GameData::DailyMission(), 2);
    EXPECT_EQ(GameData::FlyGiftLevel(), 3);
    ASSERT_EQ(Named("level_result").size(), 1u);
    // The win raises the completed level from 4 to 5, and level_id names the level just won.
    // Comparing the dumped text also fixes the set of properties and their order.
    EXPECT_EQ(Named("level_result")[0]->properties.dump(),
              R"({"level_id":5,"use_role":"Tank","is_win":true,"duration":5,"level_type":")" +
                  GameConfigController::Instance().GetLevelType(5) + R"("})");
    ASSERT_NE(page->levelResult, nullptr);
    EXPECT_TRUE(page->levelResult->isTriggerLevelSuccess);
    EXPECT_EQ(page->levelResult->accountProgressAward, 2);

    UIManager* views = UIManager::Instance();
    // Checks at 2.0 s and 2.2 s bracket the 2.1 s delay.
    host.StepSeconds(2.0);
    EXPECT_FALSE(views->View_ActiveSelf(Views::NormalRewardPanel));
    host.StepSeconds(0.2);
    ASSERT_TRUE(views->View_ActiveSelf(Views::NormalRewardPanel));
    views->Hid(Views::NormalRewardPanel);  // the slot machine's end: the progress-award chest follows
    // No frame is stepped after hiding the slot panel: its continuation opens the next popup
    // within the Hid() call.
    ASSERT_TRUE(views->View_ActiveSelf(Views::ChestBoxPanel));
    EXPECT_EQ(UIManager_Wendrake::instance.Get(), page);
    views->Hid(Views::ChestBoxPanel);
    host.StepFrame();  // the reload takes effect at the end of the frame
    EXPECT_NE(UIManager_Wendrake::instance.Get(), nullptr);
    EXPECT_NE(UIManager_Wendrake::instance.Get(), page);
    // A chain that ends on a popup reloads without announcing the next level; auto_nextlevel is
    // reported only on the other route, tested next.
    EXPECT_TRUE(Named("level_start").empty());
}

TEST_F(MainPageTest, a_win_without_a_popup_announces_the_next_level_and_reloads) {
    GameConfigController::Instance().produce_scene_control.list = ProduceRows(0, 0, false);
    // ProduceRows() leaves row 0 enabled even here, so it is turned off to make neither reward
    // fire.
    GameConfigController::Instance().produce_scene_control.list->at(0)->produce_scen_enable = 0;
    UIManager_Wendrake* page = Load();
    host.StepSeconds(1.1);
    page->LevelSuccess();
    host.StepSeconds(2.2);
    ASSERT_EQ(Named("level_start").size(), 1u);
    // The win completes level 5, so the announced next level is 6.
    EXPECT_EQ(Named("level_start")[0]->properties["level_id"], 6);
    EXPECT_EQ(Named("level_start")[0]->properties["scene"], "auto_nextlevel");
    EXPECT_NE(UIManager_Wendrake::instance.Get(), page);
}

TEST_F(MainPageTest, the_flying_gift_shows_for_13_s_when_its_row_fires_and_never_for_organic_players) {
    auto rows = ProduceRows(0, 0, false);
    // The success row is switched off so that FlyGift, scene 3 in row 2, is the only one enabled.
    rows->at(0)->produce_scen_enable = 0;
    rows->at(2)->produce_scen_enable = 1;  // FlyGift, every level
    GameConfigController::Instance().produce_scene_control.list = rows;
    UIManager_Wendrake* page = Load();
    ASSERT_TRUE(page->FlyGift.Get()->activeSelf());
    host.StepSeconds(12.9);
    EXPECT_TRUE(page->FlyGift.Get()->activeSelf());
    host.StepSeconds(0.2);
    EXPECT_FALSE(page->FlyGift.Get()->activeSelf());

    GameData::SetgetUserType("organic");
    GameData::SetCompleteLevel(9);  // a level not yet counted
    // The pointer must be taken again, since the load destroyed the first page.
    page = Load();
    EXPECT_FALSE(page->FlyGift.Get()->activeSelf());
}

TEST_F(MainPageTest, delayed_steps_of_a_page_that_is_gone_do_nothing) {
    UIManager_Wendrake* page = Load();
    // Called right after the load, so both the level start and the win's routing are still pending
    // when the scene is replaced.
    page->LevelSuccess();
    ASSERT_TRUE(host.LoadScene(mainpage_test::kSceneName));  // gone before its 1 s start and its 2.1 s routing
    // Long enough to pass both deadlines of the old page.
    host.StepSeconds(3.0);
    EXPECT_TRUE(Named("level_start").empty());
    // One for each of the two loads. A third would mean that the old page's routing had still
    // reloaded the scene.
    EXPECT_EQ(Named("main_page_show").size(), 2u);
}

}  // namespace
