// The redeem ticket, the skin-fragment draws, the sign-in reward choice and the one day rule.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/testing/FakeDeviceClock.h"
#include "engine/text/Decimal.h"
#include "engine/time/DeviceClock.h"
#include "framework/random/Num.h"
#include "state/GameData.h"
#include "state/InfiniteHpHelper.h"
#include "state/TimeTool.h"
#include "state/TreasureChestHelper.h"

namespace {

using engine::Prefs;

void UseTable(const char* name, const std::string& json) {
    engine::Resources::Register<engine::TextAsset>(std::string("Table/table/") + name,
                                                   std::make_shared<engine::TextAsset>(name, json));
}

std::string TargetRows(std::initializer_list<std::pair<int, const char*>> rows) {
    std::string json = "{\"list\":[";
    int id = 1;
    for (const auto& [total, kind] : rows) {
        json += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                ",\"withdrawUSD\":5,\"resType\":\"" + kind + "\",\"totalAmount\":" + std::to_string(total) + "}";
        ++id;
    }
    return json + "]}";
}

class ChestHelpersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Prefs::Use(nullptr);
        Tsrn::Num::Seed(99);
    }
};

// --- the ticket ---

TEST_F(ChestHelpersTest, the_dollar_ticket_is_the_smallest_cash_target) {
    UseTable("CashTarget", TargetRows({{800, "Cash"}, {300, "Cash"}, {500, "Cash"}}));
    GameData::SetgetUserType("dollar");
    engine::LogCapture log;
    EXPECT_EQ(TreasureChestHelper::getInstance().GetTicketNumber(), 300);
    EXPECT_EQ(log.CountContaining("<Color=Yellow>"), 4u) << "three candidates and the minimum";
}

TEST_F(ChestHelpersTest, robux_targets_of_another_kind_keep_the_last_ticket_with_the_red_line) {
    UseTable("RobuxTarget", TargetRows({{900, "Coin"}, {400, "Cash"}}));
    GameData::SetgetUserType("robux");
    TreasureChestHelper& helper = TreasureChestHelper::getInstance();
    helper.SetTicketNumber(250);
    engine::LogCapture log;
    EXPECT_EQ(helper.GetTicketNumber(), 250);
    EXPECT_TRUE(log.Contains(
        "<Color=Red>Strategy TreasureChestHelper 场景[TabelExchangeList] TabelExchange/GameCurrency表格不存在或者？"));
    GameData::SetgetUserType("organic");
    EXPECT_EQ(helper.GetTicketNumber(), 300);
}

TEST_F(ChestHelpersTest, a_ticket_at_or_below_0_is_refused) {
    UseTable("CashTarget", TargetRows({{0, "Cash"}, {400, "Cash"}}));
    GameData::SetgetUserType("dollar");
    TreasureChestHelper& helper = TreasureChestHelper::getInstance();
    engine::LogCapture log;
    helper.SetTicketNumber(0);
    helper.SetTicketNumber(-3);
    EXPECT_EQ(helper.ticketNumber, 300);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(helper.GetTicketNumber(), 300) << "a smallest total of 0 keeps the last ticket";
}

// --- skin draws ---

std::string SkinRows(std::initializer_list<int> totals) {
    std::string json = "{\"list\":[";
    int id = 1;
    for (int total : totals) {
        json += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                ",\"type\":1,\"totalAmount\":" + std::to_string(total) + ",\"Level\":\"L" + std::to_string(id) + "\"}";
        ++id;
    }
    return json + "]}";
}

TEST_F(ChestHelpersTest, a_skin_stays_a_candidate_while_held_plus_10_is_within_87_percent) {
    UseTable("TabelSkin", SkinRows({100, 100, 0, 0}));
    Prefs::SetInt("P0", 77);  // 0.77 and 0.87: a candidate
    Prefs::SetInt("P1", 78);  // 0.88: not
    Prefs::SetInt("P3", 1);   // a total of 0 with pieces held: not
    std::set<int> ids;
    for (int n = 0; n < 300; ++n)
        for (const TreasureChestBean& bean : TreasureChestHelper::getInstance().SkinExtracting(false))
            ids.insert(bean.GetId());
    EXPECT_EQ(ids, (std::set<int>{1, 3}));
    ids.clear();
    for (int n = 0; n < 300; ++n)
        for (const TreasureChestBean& bean : TreasureChestHelper::getInstance().SkinExtracting(true))
            ids.insert(bean.GetId());
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(ChestHelpersTest, one_candidate_gives_one_bean_however_many_draws) {
    UseTable("TabelSkin", SkinRows({100, 100}));
    Prefs::SetInt("P1", 90);
    for (int n = 0; n < 50; ++n) {
        const auto beans = TreasureChestHelper::getInstance().SkinExtracting(false);
        ASSERT_EQ(beans.size(), 1u);
        EXPECT_EQ(beans[0].GetId(), 1);
        EXPECT_EQ(beans[0].GetLevel(), "L1");
    }
    Prefs::SetInt("P0", 90);
    EXPECT_TRUE(TreasureChestHelper::getInstance().SkinExtracting(false).empty());
}

TEST_F(ChestHelpersTest, many_draws_give_one_to_three_beans_and_candidates_about_equally) {
    UseTable("TabelSkin", SkinRows({50, 50, 50, 50, 50, 50}));
    std::map<int, int> sizes, ids, awards;
    constexpr int kCalls = 30000;
    for (int n = 0; n < kCalls; ++n) {
        const auto beans = TreasureChestHelper::getInstance().SkinExtracting(false);
        std::set<int> distinct;
        for (const auto& bean : beans) {
            distinct.insert(bean.GetId());
            ++ids[bean.GetId()];
            ++awards[bean.GetAwardNumber()];
        }
        EXPECT_EQ(distinct.size(), beans.size()) << "no skin twice";
        // A repeated pick is dropped, so the count is the number of distinct picks of 1 to 3 draws.
        ++sizes[static_cast<int>(beans.size())];
    }
    EXPECT_EQ(sizes.size(), 3u);
    int total = 0;
    for (const auto& [id, count] : ids) total += count;
    for (const auto& [id, count] : ids) EXPECT_NEAR(static_cast<double>(count) / total, 1.0 / 6, 0.01) << id;
    EXPECT_EQ(awards.begin()->first, 1);
    EXPECT_EQ(awards.rbegin()->first, 10);
    for (const auto& [award, count] : awards) EXPECT_NEAR(static_cast<double>(count) / total, 0.1, 0.01) << award;
    // Draw counts 1, 2 and 3 are equally likely: with six candidates 1 bean comes from 1 draw (1/3), from 2 equal
    // picks (1/3 x 1/6) or 3 equal picks (1/3 x 1/36).
    EXPECT_NEAR(static_cast<double>(sizes[1]) / kCalls, 1.0 / 3 + 1.0 / 18 + 1.0 / 108, 0.015);
}

TEST_F(ChestHelpersTest, a_skin_whose_row_is_missing_is_skipped_with_a_line) {
    UseTable("TabelSkin", R"({"list":[{"id":5,"type":1,"totalAmount":10,"Level":"x"}]})");
    engine::LogCapture log;
    EXPECT_TRUE(TreasureChestHelper::getInstance().SkinExtracting(true).empty());
    EXPECT_TRUE(log.Contains("table error--SkinExtracting"));
}

// --- the sign-in choice ---

TEST_F(ChestHelpersTest, the_sign_in_reward_pays_cash_first_then_follows_the_gap_to_the_ticket) {
    UseTable("CashTarget", TargetRows({{300, "Cash"}}));
    GameData::SetgetUserType("dollar");
    InfiniteHpHelper& helper = InfiniteHpHelper::getInstance();
    GameData::SetCash(*engine::Decimal::Parse("295"));
    for (int n = 0; n < 20; ++n) EXPECT_EQ(helper.GetSignRewardResult(), 2) << "before the first play guide";

    GameData::SetIsFirstPlayGame(1);
    for (const char* cash : {"290", "300", "1000"}) {
        GameData::SetCash(*engine::Decimal::Parse(cash));
        for (int n = 0; n < 20; ++n) EXPECT_EQ(helper.GetSignRewardResult(), 1) << cash;
    }
    GameData::SetCash(*engine::Decimal::Parse("280"));
    int coins = 0;
    engine::LogCapture log;
    for (int n = 0; n < 2000; ++n) coins += helper.GetSignRewardResult() == 1 ? 1 : 0;
    EXPECT_NEAR(coins / 2000.0, 0.5, 0.05);
    EXPECT_TRUE(log.Contains("<Color=Green>"));
}

// --- one day rule ---

constexpr std::int64_t kHourMs = 3600000;

class DayRuleTest : public ChestHelpersTest {
  protected:
    void SetUp() override {
        ChestHelpersTest::SetUp();
        engine::SetDeviceClock(clock);
        clock->SetNowUnixMs(kToday);
    }
    void TearDown() override { engine::SetDeviceClock(nullptr); }

    static void Yesterday() {
        GameData::SetOpenGameTime("2026-01-01 09:00:00");
        GameData::SetDailyMission(30);
        GameData::SetIsNextDay(1);
        GameData::SetInfiniteHpTime(3600.0f);
        GameData::SetIsToDayGetLoginAward(1);
        GameData::SetGameDay(4);
    }
    static bool Reset() {
        return GameData::DailyMission() == 0 && GameData::IsNextDay() == 0 && GameData::InfiniteHpTime() == 0.0f &&
               GameData::IsToDayGetLoginAward() == 0;
    }
    static void Launch() { TimeTool::Instance().SetOpenGameData(); }

    static constexpr std::int64_t kToday = 1767355200000;  // 2026-01-02 12:00 UTC
    std::shared_ptr<engine::testing::FakeDeviceClock> clock = std::make_shared<engine::testing::FakeDeviceClock>();
};

TEST_F(DayRuleTest, a_new_utc_day_resets_the_daily_values_once) {
    Yesterday();
    Launch();
    EXPECT_TRUE(Reset());
    EXPECT_EQ(GameData::GameDay(), 5);
    EXPECT_EQ(GameData::OpenGameTime(), "2026-01-02 12:00:00");

    GameData::SetDailyMission(12);
    Launch();
    EXPECT_FALSE(TimeTool::Instance().CountNewDay()) << "the main page's check sees the same day";
    EXPECT_EQ(GameData::DailyMission(), 12);
    EXPECT_EQ(GameData::GameDay(), 5);

    clock->SetNowUnixMs(kToday - 20 * kHourMs);  // the clock set back to yesterday
    Launch();
    clock->SetNowUnixMs(kToday + kHourMs);  // and forward again
    Launch();
    EXPECT_EQ(GameData::DailyMission(), 12);
    EXPECT_EQ(GameData::GameDay(), 5);
    EXPECT_EQ(GameData::OpenGameTime(), "2026-01-02 12:00:00");

    clock->SetNowUnixMs(kToday + 24 * kHourMs);  // the next day
    EXPECT_TRUE(TimeTool::Instance().CountNewDay());
    EXPECT_EQ(GameData::DailyMission(), 0);
    EXPECT_EQ(GameData::GameDay(), 6);
}

TEST_F(DayRuleTest, a_stamp_far_ahead_is_replaced_without_a_reset) {
    Yesterday();
    GameData::SetOpenGameTime("2027-01-02 12:00:00");
    engine::LogCapture log;
    Launch();
    EXPECT_EQ(GameData::DailyMission(), 30);
    EXPECT_EQ(GameData::GameDay(), 4);
    EXPECT_EQ(GameData::OpenGameTime(), "2026-01-02 12:00:00");
    EXPECT_TRUE(log.Contains("more than a day ahead"));
    clock->SetNowUnixMs(kToday + 24 * kHourMs);
    Launch();
    EXPECT_TRUE(Reset());
}

}  // namespace
