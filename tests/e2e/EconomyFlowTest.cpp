// A whole flow of the economy, headless in the real game scene: a returning "dollar" player with two orders (one
// queued) and a balance covering two targets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/RewardPopupTemplates.h"
#include "engine/testing/TapDriver.h"
#include "ui/main/UIManager.h"

#include "app/Autoplayer.h"
#include "app/EconomyHud.h"
#include "app/GameScene.h"
#include "app/MainPageObjects.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/text/Decimal.h"
#include "framework/random/Num.h"
#include "gameplay/GameConfigController.h"
#include "services/StatisticsRecorder.h"
#include "state/BonusManager.h"
#include "state/GameData.h"
#include "state/GiftCrtl.h"
#include "state/OrderMange.h"
#include "state/PropData.h"
#include "state/ShowOrderTime.h"
#include "state/Tips.h"
#include "ui/main/UIManager_Wendrake.h"
#include "ui/meta/UIBubbleView.h"

namespace {

// The test reads these by position. Index 0, with State 2, is the one expected to move up and to
// show in the status text; index 1, with State 0, must still be at 8000 when the first has
// dropped.
constexpr const char* kOrders =
    R"([{"Icon":null,"Stall":50,"State":2,"SaveTime":"12/20/2026 04:50:33","Level":0,"WaiteNumber":9500},)"
    R"({"Icon":null,"Stall":100,"State":0,"SaveTime":"01/01/0001 00:00:00","Level":0,"WaiteNumber":8000}])";

class EconomyFlow : public ::testing::Test {
  protected:
    // host is already built when this body runs, since members are initialised first. Both tests
    // call LoadScene afterwards, so the scene starts from the balances, flags and orders written
    // here; a test that needs another value must set it before loading.
    EconomyFlow() {
        engine::Debug::SetStderrSink(false);
        Tsrn::Num::Seed(3);
        GameData::SetgetUserType("dollar");
        GameData::SetIsFristOpenEnvelope(1);
        GameData::SetIsFirstPlayGame(1);
        GameData::SetCanPlayer(1);
        GameData::SetCompleteLevel(0);
        GameData::SetCoin(2500);
        GameData::SetCash(*engine::Decimal::Parse("120"));  // covers the shipped targets 50 and 100, not 200
        GameData::SetNumberPoint(2);
        GameData::SetOrderData(kOrders);
        // Every tip still reaches the scene's tips; the test sees them too.
        GameConfigController::DefaultSeams().tips = [this](std::int32_t tip_type, const std::string& text,
                                                           std::int32_t percent_show, std::int32_t timing, float value,
                                                           const std::optional<std::string>& icon) {
            // Recorded before the check for a live Tips, so a tip pushed while no such object
            // exists still counts in TipsWith.
            tips.push_back(text);
            if (Tips* live = Tips::ins.Get()) live->PushTips(tip_type, text, percent_show, timing, value, icon);
        };
        RegisterGameScene();
        RegisterMainPage();
    }

    // Steps before it asks, so a condition that already holds still costs one frame. The limit
    // counts 60 frames to a second: 0.5 gives 30 frames and 61.0 gives 3660. A time shorter than
    // one frame truncates to 0 and returns false without asking.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            host.StepFrame();
            if (done()) return true;
        }
        return false;
    }
    // Empty text stands for a missing ShowOrderTime as well as a missing label, so callers compare
    // strings without null checks.
    static std::string Status() {
        ShowOrderTime* status = ShowOrderTime::Getinstance();
        return status != nullptr && status->countDwon.Get() ? status->countDwon->text : "";
    }
    std::size_t TipsWith(const std::string& start) const {
        std::size_t n = 0;
        // rfind from position 0 can match at the very start and nowhere else, so this counts tips
        // by prefix; the same words later in a tip do not count.
        for (const auto& tip : tips) n += tip.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }

    engine::testing::HeadlessHost host;
    std::vector<std::string> tips;
};

TEST_F(EconomyFlow, balances_targets_orders_bubble_and_chest_progress_through_a_won_level_and_a_reload) {
    ASSERT_TRUE(host.LoadScene(kGameSceneName));
    ASSERT_TRUE(StepUntil([] { return PropData::ins.Get() != nullptr; }, 0.5));
    // This reference belongs to the first scene's bar. The checks after the reload go through
    // PropData::ins again.
    PropData& bar = *PropData::ins.Get();
    EXPECT_EQ(bar.m_gold->text, "2500");
    EXPECT_EQ(bar.m_diamonds->text, "120");
    EXPECT_EQ(bar.m_level->text, "Level 1");
    // A balance of 120 covers 50 and 100, so the next target is 200 and two "Target reached!" tips
    // are expected.
    EXPECT_EQ(GameData::CurrentMinimumThreshold(), 200);
    EXPECT_EQ(GameData::StallValue(), 2);
    EXPECT_EQ(TipsWith("Target reached!"), 2u);
    EXPECT_EQ(Status(), "9500 ahead of you");

    // 60 s later the queued order drops and tip 15 is pushed.
    ASSERT_TRUE(StepUntil([] { return (*OrderMange::orderBeanList)[0].WaiteNumber < 9500; }, 61.0));
    // Kept for the comparison after the reload. The wait above and the bound below together allow
    // a drop of 1 to 10 places.
    const std::int32_t position = (*OrderMange::orderBeanList)[0].WaiteNumber;
    EXPECT_GE(position, 9490);
    EXPECT_EQ(TipsWith("Your order moved up"), 1u);
    EXPECT_EQ(Status(), std::to_string(position) + " ahead of you");
    EXPECT_EQ((*OrderMange::orderBeanList)[1].WaiteNumber, 8000);

    // The bubble over the home page, tapped through the pointer.
    UIManager_Wendrake* page = UIManager_Wendrake::instance.Get();
    ASSERT_NE(page, nullptr);
    GiftCrtl::TryShowFloatingBubble(page->homePagePanel->transform());
    ASSERT_NE(GiftCrtl::currentFloatingBubble.Get(), nullptr);
    host.StepSeconds(2.5);
    // The local position is used as an offset from the point (540, 960): a bubble at (100, -200)
    // would be touched at (640, 760).
    const engine::Vector3 at = GiftCrtl::currentFloatingBubble->transform()->localPosition();
    host.input().BeginTouch(2, {540.0f + at.x, 960.0f + at.y});
    // The frame between press and release lets the scene see the touch down before it ends.
    host.StepFrame();
    host.input().EndTouch(2);
    ASSERT_TRUE(StepUntil([] { return UIBubbleView::BuddleData.has_value(); }, 0.5)) << "the tap did not reach it";
    EXPECT_EQ(UIBubbleView::BuddleData->Id, GiftCrtl::currentFloatingBubbleData->Id);

    // A won level moves the chest slider.
    BonusManager* chests = BonusManager::ins.Get();
    ASSERT_NE(chests, nullptr);
    const float before = chests->Random_Chest_Progressing->value();
    EXPECT_LT(before, 1.0f);
    // The finger stays down for the whole level and lifts once the stored count reaches 1.
    host.input().BeginTouch(1, {540.0f, 500.0f});
    ASSERT_TRUE(StepUntil([] { return GameData::CompleteLevel() == 1; }, 30.0)) << "level 1 not won";
    host.input().EndTouch(1);
    // chests is only compared as an address here, not followed, because the old object may be gone
    // by then. The null check covers the time between the two managers.
    const auto reloaded = [chests] { return BonusManager::ins.Get() != nullptr && BonusManager::ins.Get() != chests; };
    // A level-end reward popup, when the routing opens one: its base reward taken through the pointer.
    const auto rewardButton = []() -> engine::GameObject* {
        // Null means no manager or neither popup showing. The lookup is repeated on each call, so
        // a popup that opens late is still found.
        UIManager* views = UIManager::Instance();
        if (views == nullptr) return nullptr;
        if (views->View_ActiveSelf(UIManager::Views::NormalRewardPanel))
            return engine::GameObject::Find(std::string("Canvas/NormalRewardPanel/") + kSlotNoButtonPath);
        if (views->View_ActiveSelf(UIManager::Views::CarouselCheckout))
            return engine::GameObject::Find(std::string("Canvas/CarouselCheckout/") + kCarouselNextButtonPath);
        return nullptr;
    };
    // A popup is optional, so the wait ends on either outcome. If the reload came without one, the
    // tap below is skipped.
    ASSERT_TRUE(StepUntil([&] { return reloaded() || rewardButton() != nullptr; }, 5.0)) << "no next level";
    if (engine::GameObject* take = rewardButton()) {
        host.StepSeconds(0.5);
        engine::testing::TapDriver driver(host, 4);
        ASSERT_TRUE(driver.Tap(*take)) << driver.lastError();
    }
    ASSERT_TRUE(StepUntil(reloaded, 5.0)) << "no next level";
    host.StepFrames(2);

    // After the reload everything reads back from the store.
    EXPECT_GE(BonusManager::ins->Random_Chest_Progressing->value(), 1.0f);
    EXPECT_EQ(PropData::ins->m_level->text, "Level 2");
    EXPECT_EQ(GameData::CurrentMinimumThreshold(), 200);
    EXPECT_EQ(GameData::StallValue(), 2);
    // Dropping the list in memory first makes tmp() fill it again, so the orders checked below are
    // not the ones left over from play.
    OrderMange::orderBeanList.reset();
    OrderMange::GetInstance().tmp();
    ASSERT_EQ(OrderMange::orderBeanList->size(), 2u);
    // The place may have dropped further while the level was played, so this is an upper bound,
    // and the status text is checked by its wording alone.
    EXPECT_LE((*OrderMange::orderBeanList)[0].WaiteNumber, position);
    EXPECT_EQ((*OrderMange::orderBeanList)[1].State, 0);
    EXPECT_NE(Status().find(" ahead of you"), std::string::npos);
    EXPECT_NE(StatisticsRecorder::Events().size(), 0u);
}

TEST_F(EconomyFlow, the_built_in_player_follows_the_guides) {
    // Replaces the 1 set by the fixture, and must come before the scene loads.
    GameData::SetIsFirstPlayGame(0);  // the first-play hand guide shows
    ASSERT_TRUE(host.LoadScene(kGameSceneName));
    ASSERT_TRUE(StepUntil([] { return Tips::ins.Get() != nullptr && Tips::ins->handGuideShown(); }, 3.0));
    Autoplayer player;
    // Times are passed by hand, so 15 seconds of a standing guide go by without stepping the game.
    player.Decide(0.0);
    player.Decide(15.0);
    EXPECT_FALSE(player.stuck()) << "the hand guide has its entry";

    Tips::ins->ShowCountNotHave(5);
    host.StepFrame();
    player.Decide(16.0);
    player.Decide(16.6);
    engine::InputFrame frame;
    // The player's input is never made the engine's source in this test, so its tap is read by
    // polling it directly.
    player.input().Poll(frame);
    ASSERT_TRUE(frame.mouseDown[0]) << "no tap on the guide";
    const engine::Vector3 toggle = engine::GameObject::Find("Canvas/Homepage/ButtonBlank")->transform()->position();
    EXPECT_FLOAT_EQ(frame.mousePosition.x, toggle.x);
    EXPECT_FLOAT_EQ(frame.mousePosition.y, toggle.y);
}

}  // namespace
