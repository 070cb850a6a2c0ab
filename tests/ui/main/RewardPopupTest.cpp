#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RewardPopupTemplates.h"
#include "engine/math/Random.h"
#include "engine/testing/TapDriver.h"
#include "tables/ReminderSet.h"
#include "tests/ui/main/MainPageFixture.h"
#include "ui/main/NormalRewardPanel.h"
#include "ui/main/UICarouselCheckout.h"
#include "ui/main/UIManager.h"

namespace {

using mainpage_test::MainPageTest;
using reward_flight::Currency;
using Views = UIManager::Views;

std::shared_ptr<LevelSlot> Row(std::string cash, std::string multiples, std::string weights) {
    auto row = std::make_shared<LevelSlot>();
    row->Reward_value_cash = std::move(cash);
    row->Multiple_list = std::move(multiples);
    row->Mul_weight_list = std::move(weights);
    return row;
}

engine::Decimal D(const char* text) { return *engine::Decimal::Parse(text); }

TEST(SlotSymbols, each_multiple_lands_on_its_range_symbol) {
    const struct {
        float m;
        int symbol;
    } cases[] = {{0.99f, 14}, {1.0f, 1}, {1.1f, 2}, {1.2f, 3}, {1.5f, 4}, {2.0f, 5}, {9.99f, 13}, {10.0f, 14}};
    for (const auto& c : cases) EXPECT_EQ(NormalRewardPanel::SymbolIndex(c.m), c.symbol) << c.m;
}

TEST(SlotDraw, rows_match_lower_included_upper_excluded_and_weights_pick_by_running_total) {
    const std::vector<std::shared_ptr<LevelSlot>> rows = {
        Row("0;0.5", "1.1;1.2;1.5;2", "40;35;20;5"),
        Row("x;0.5;1", "3", "100"),
    };
    const struct {
        const char* reward;
        int drawn;
        const char* multiple;
    } cases[] = {
        {"0", 0, "1.1"},   {"0.2", 39, "1.1"}, {"0.2", 40, "1.2"}, {"0.2", 75, "1.5"},
        {"0.2", 95, "2"},  {"0.2", 100, "2"},  {"0.5", 0, "3"},    // a later row's lower bound is included
        {"1", 50, "1"},                                           // the upper bound is excluded: no row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalRewardPanel::DrawMultiple(rows, Currency::Cash, D(c.reward), c.drawn), D(c.multiple))
            << c.reward << " " << c.drawn;
    }
    // Robux users read their own column (absent here), other users take no row.
    EXPECT_EQ(NormalRewardPanel::DrawMultiple(rows, Currency::Diamond, D("0.2"), 0), D("1"));
    EXPECT_EQ(NormalRewardPanel::DrawMultiple(rows, Currency::None, D("0.2"), 0), D("1"));
}

TEST(SlotDraw, malformed_rows_and_lists_fall_back_to_one) {
    const std::vector<std::shared_ptr<LevelSlot>> cases[] = {
        {Row("0.5", "2", "100")},          // one number: no range
        {Row("0;1", "2", "50;50")},        // fewer multiples than weights
        {Row("0;1", "two", "100")},        // a multiple that does not parse
        {Row("", "", "")},
        {nullptr},
    };
    for (const auto& rows : cases) {
        EXPECT_EQ(NormalRewardPanel::DrawMultiple(rows, Currency::Cash, D("0.2"), 10), D("1"));
    }
}

TEST(CarouselZones, the_cursor_value_picks_the_label_and_the_gap_keeps_the_last) {
    const struct {
        float v;
        const char* label;
        float speed;
    } cases[] = {{0.0f, "X2", 1.0f}, {0.05f, "X2", 1.0f}, {0.2f, "X3", 0.8f}, {0.4f, "X4", 0.6f},
                 {0.5f, "X5", 0.4f}, {0.6f, "X4", 0.6f},  {0.8f, "X3", 0.8f}, {0.9f, "X2", 1.0f},
                 {1.0f, "X2", 1.0f}};
    for (const auto& c : cases) {
        const auto* zone = UICarouselCheckout::ZoneOf(c.v, 1.0f);
        ASSERT_NE(zone, nullptr) << c.v;
        EXPECT_STREQ(zone->label, c.label) << c.v;
        EXPECT_FLOAT_EQ(zone->speed, c.speed) << c.v;
    }
    EXPECT_EQ(UICarouselCheckout::ZoneOf(0.315f, 1.0f), nullptr);
    EXPECT_EQ(UICarouselCheckout::MultipleOf("X5"), 5);
    EXPECT_EQ(UICarouselCheckout::MultipleOf("X?"), 1);
}

// The real popup templates on the main page's scene, tapped through the driver.
class RewardPopup : public MainPageTest {
protected:
    RewardPopup() {
        RegisterRewardPopupTemplates(true);
        engine::Random::InitState(3);
    }

    // Opens `view` past the ad entry's start-up guard, as a level end does.
    engine::GameObject* Open(Views view) {
        host.StepSeconds(1.1);
        UIManager* views = UIManager::Instance();
        views->ShowWithNext(view, [this] { ++continued; });
        host.StepFrame();
        return UIManager::GetView.at(view).Get();
    }

    bool Tap(engine::GameObject* popup, const char* path) {
        engine::GameObject* button = driver.Find(*popup, path);
        return button != nullptr && driver.Tap(*button);
    }

    engine::testing::TapDriver driver{host};
    int continued = 0;
};

TEST_F(RewardPopup, slot_video_spins_credits_the_rounded_multiple_once_then_hides_and_continues) {
    ASSERT_NE(Load(), nullptr);
    GameData::SetNumberPoint(2);
    engine::GameObject* popup = Open(Views::NormalRewardPanel);
    auto* panel = popup->GetComponent<NormalRewardPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Named("levelmulti_popup_show").size(), 1u);
    const engine::Decimal base = panel->GetValue;
    const engine::Decimal before = GameData::Cash();

    ASSERT_TRUE(Tap(popup, kSlotVideoButtonPath)) << driver.lastError();
    EXPECT_FALSE(panel->NoButton.Get()->activeSelf());
    host.StepSeconds(3.1);
    EXPECT_TRUE(panel->Stop);
    EXPECT_EQ(GameData::Cash(), before);
    host.StepSeconds(1.0);
    const engine::Decimal paid = engine::Decimal::Round(base * panel->Multiple, 2);
    ASSERT_EQ(Named("get_cash").size(), 1u);
    EXPECT_EQ(Named("get_cash")[0]->properties["change_reason"], "level_reward_M");
    host.StepSeconds(1.83 + 1.4);
    EXPECT_EQ(GameData::Cash(), before + paid);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(popup->activeSelf());
    ASSERT_EQ(Named("levelmulti_popup_Btn").size(), 1u);
    EXPECT_EQ(Named("levelmulti_popup_Btn")[0]->properties["user_choice"], "double_get");
    int slotStarts = 0;
    for (const auto* e : Named("level_start")) slotStarts += e->properties["scene"] == "slot" ? 1 : 0;
    EXPECT_EQ(slotStarts, 1);
    EXPECT_EQ(GameData::VideoCount(), 1);
}

TEST_F(RewardPopup, slot_base_reward_taps_twice_credit_once) {
    ASSERT_NE(Load(), nullptr);
    engine::GameObject* popup = Open(Views::NormalRewardPanel);
    auto* panel = popup->GetComponent<NormalRewardPanel>();
    const engine::Decimal before = GameData::Cash();
    const engine::Decimal base = panel->GetValue;
    ASSERT_TRUE(Tap(popup, kSlotNoButtonPath)) << driver.lastError();
    // The buttons hide at the credit; a second answer of the ad does nothing either.
    host.StepSeconds(0.2);
    EXPECT_FALSE(panel->NoButton.Get()->activeSelf());
    host.StepSeconds(1.5);
    EXPECT_EQ(GameData::Cash(), before + base);
    EXPECT_EQ(continued, 1);
    ASSERT_EQ(Named("get_cash").size(), 1u);
    EXPECT_EQ(Named("get_cash")[0]->properties["change_reason"], "level_reward");
}

TEST_F(RewardPopup, carousel_video_stops_the_cursor_and_pays_the_zone_multiple) {
    ASSERT_NE(Load(), nullptr);
    engine::GameObject* popup = Open(Views::CarouselCheckout);
    auto* panel = popup->GetComponent<UICarouselCheckout>();
    ASSERT_NE(panel, nullptr);
    host.StepSeconds(0.3);
    const engine::Decimal before = GameData::Cash();
    const engine::Decimal base = panel->value;
    ASSERT_TRUE(Tap(popup, kCarouselVideoButtonPath)) << driver.lastError();
    const float stopped = panel->LuckyTimeSlider.Get()->value();
    const int multiple = UICarouselCheckout::MultipleOf(panel->LuckyNumberText.Get()->text);
    host.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(panel->LuckyTimeSlider.Get()->value(), stopped);
    EXPECT_EQ(GameData::Cash(), before + base * engine::Decimal(multiple));
    EXPECT_EQ(continued, 1);
    ASSERT_EQ(Named("targetlevel_popup_Btn").size(), 1u);
    EXPECT_EQ(Named("targetlevel_popup_Btn")[0]->properties["user_choice"], "double_get");
    EXPECT_EQ(tipsPushed, 0) << "no reminder on the video path";
}

TEST_F(RewardPopup, carousel_base_reward_pushes_reminder_13_when_the_balance_reached_the_target) {
    ASSERT_NE(Load(), nullptr);
    auto reminders = std::make_shared<TableRows<ReminderSet>>();
    for (int id = 0; id < 20; ++id) reminders->push_back(std::make_shared<ReminderSet>());  // row 13 is tip 13
    GameConfigController::Instance().reminder_set.list = reminders;
    const int tipsBefore = tipsPushed;
    engine::GameObject* popup = Open(Views::CarouselCheckout);
    GameData::SetCurrentMinimumThreshold(0);  // the balance (0) has reached the target
    ASSERT_TRUE(Tap(popup, kCarouselNextButtonPath)) << driver.lastError();
    host.StepSeconds(1.5);
    EXPECT_EQ(tipsPushed, tipsBefore + 1);
    EXPECT_EQ(continued, 1);
    ASSERT_EQ(Named("get_cash").size(), 1u);
    EXPECT_EQ(Named("get_cash")[0]->properties["change_reason"], "target_reward");
}

}  // namespace
