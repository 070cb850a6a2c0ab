// The reward side: redeem thresholds, the reward curve, the popup multiplier, the reward-scene triggers (the flying
// gift across a restart) and the reminder tips.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/ChildProcess.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/text/Decimal.h"
#include "tables/CashTargetList.h"
#include "tables/ReminderSetList.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "tests/gameplay/config/ConfigFixture.h"


namespace config_test {
namespace {

using engine::Decimal;

// The parse result is dereferenced unchecked, so the text must be a valid decimal.
Decimal D(const char* text) { return *Decimal::Parse(text); }

// min and max bound the share of the threshold already reached; fmin and fmax bound the percentage
// paid out, and setting them equal makes the result exact. For cash rewards, decimals is added to
// a base of 2.
CurveControl Band(float min, float max, float fmin, float fmax, std::int32_t decimals, float cashMin = 0.01f,
                  float robuxMin = 1.0f) {
    return CurveControl{.Wz_RangeID = 0, .Target_rate_min = min, .Target_rate_max = max, .Augment_factor_min = fmin,
                        .Augment_factor_max = fmax, .Extra_decimal_place = decimals, .Robux_minimum = robuxMin,
                        .Cash_minimum = cashMin};
}

struct Event {
    std::string name;
    engine::json::Json props;
};

// Gives each test a controller with small tables of its own and keeps the statistics events in the
// order they are sent. The middle band is the only one that pays 10 % and adds a decimal.
class RewardTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        GameConfigController::Seams seams;
        seams.statistics = [this](std::string_view name, const engine::json::Json& props) {
            events.push_back({std::string(name), props});
        };
        ctl = Make(std::move(seams));
        ctl->cash_target.list = Rows<CashTarget>({CashTarget{1, 100, "Cash", 1}, CashTarget{2, 300, "Cash", 1},
                                                  CashTarget{3, 500, "Cash", 1}});
        ctl->curve_control.list = Rows<CurveControl>(
            {Band(0.0f, 0.4f, 1, 1, 0), Band(0.4f, 0.6f, 10, 10, 1), Band(0.6f, 1.0f, 1, 1, 0)});
    }
    std::unique_ptr<GameConfigController> ctl;
    std::vector<Event> events;
};

// With 150 in cash the first target above is 300, so the share is 150 / 300 = 0.5 and the band
// from 0.4 to 0.6 applies. It pays (1 - 0.5) x 300 x 10 % = 15, with 2 + 1 = 3 decimals.
TEST_F(RewardTest, the_worked_example_pays_15_with_3_decimals_and_reports_the_curve) {
    GameData::SetgetUserType("dollar");
    GameData::SetCash(Decimal(150));
    const auto [value, decimals] = ctl->CurrencyResult(SignReward::CashReWard);
    EXPECT_EQ(value, Decimal(15));
    EXPECT_EQ(decimals, 3);
    EXPECT_EQ(GameData::CurrentMinimumThreshold(), 300);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "CurrencyResult");
    const auto& p = events[0].props;
    EXPECT_EQ(p["GameData.Cash"], 150.0);
    EXPECT_EQ(p["CurrentMinimumThreshold"], 300);
    // Band limits are reported as widened floats, and 0.4f widened is not the double 0.4, so the
    // expected value is widened too. The minimum below equals the double 0.01, which a widened
    // 0.01f would not.
    EXPECT_EQ(p["Target_rate_min"], static_cast<double>(0.4f));
    EXPECT_EQ(p["Target_rate_max"], static_cast<double>(0.6f));
    EXPECT_EQ(p["minimum"], 0.01);
    EXPECT_EQ(p["diff"], 15.0);
    EXPECT_EQ(p["RadixPoint"], 3);
    EXPECT_EQ(p["result"], 15.0);
    // The keys must keep the order in which they were added. A JSON type that sorts them would put
    // CurrentMinimumThreshold before GameData.Cash and fail here.
    std::vector<std::string> keys;
    for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"GameData.Cash", "CurrentMinimumThreshold", "Target_rate_min",
                                              "Target_rate_max", "minimum", "diff", "RadixPoint", "result"}));
}

// The curve value is 15 in each call, so the ratio alone moves the result: "2" gives 30, and a
// range from 1 to 3 gives 15 to 45. CurrencyOutput goes through CurrencyResult, which is why its
// own event is the second of two.
TEST_F(RewardTest, CurrencyOutput_multiplies_the_curve_value_by_the_popup_ratio) {
    GameData::SetgetUserType("dollar");
    GameData::SetCash(Decimal(150));
    EXPECT_EQ(ctl->CurrencyOutput(SignReward::CashReWard, "2"), Decimal(30));
    EXPECT_EQ(GameData::NumberPoint(), 3);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "CurrencyOutput");
    EXPECT_EQ(events[1].props["GameData.multiple"], "2");
    EXPECT_EQ(events[1].props["GameData.random"], 2.0);

    std::set<std::string> distinct;
    for (const char* range : {"1;3", "1,3"}) {
        for (int i = 0; i < 50; ++i) {
            const Decimal v = ctl->CurrencyOutput(SignReward::CashReWard, range);
            EXPECT_GE(v, Decimal(15)) << range;
            EXPECT_LE(v, Decimal(45)) << range;
            EXPECT_EQ(Decimal::Round(v, 3), v) << "rounded to the curve's decimals";
            distinct.insert(v.ToString());
        }
    }
    // Whole ratios could give just 15, 30 and 45, so more than ten different values show that the
    // ratio is drawn with fractions.
    EXPECT_GT(distinct.size(), 10u);

    engine::LogCapture log;
    // An unreadable ratio counts as 1, which leaves the plain curve value.
    EXPECT_EQ(ctl->CurrencyOutput(SignReward::CashReWard, "abc"), Decimal(15));
    EXPECT_TRUE(log.Contains("table error--CurrencyOutput: multiple(abc)"));
}

struct ThresholdCase {
    const char* user;
    const char* balance;
    std::int32_t threshold;
};

// Rows are searched in id order; "Cash" rows count for dollar users, "Diamond" rows for robux
// users. A balance equal to a target moves on: 100 skips the 100 row, passes the 300 "Diamond" row
// and lands on 500. With no target above the balance the answer is 300 for dollar and 30000 for
// robux, and an organic user gets 0.
TEST_F(RewardTest, the_threshold_is_the_first_target_of_the_users_kind_above_the_balance) {
    ctl->cash_target.list = Rows<CashTarget>({CashTarget{3, 500, "Cash", 1}, CashTarget{1, 100, "Cash", 1},
                                              CashTarget{2, 300, "Diamond", 1}, CashTarget{4, 700, "Cash", 1}});
    ctl->robux_target.list = Rows<RobuxTarget>({RobuxTarget{3, 50, "Diamond", 1, "FALSE"},
                                                RobuxTarget{1, 10, "Diamond", 1, "FALSE"},
                                                RobuxTarget{2, 20, "Level", 1, "FALSE"}});
    for (const ThresholdCase& c : std::vector<ThresholdCase>{{"dollar", "50", 100},
                                                             {"dollar", "100", 500},  // "above", and 300 is no cash row
                                                             {"dollar", "699.99999", 700},
                                                             {"dollar", "700", 300},
                                                             {"robux", "5", 10},
                                                             {"robux", "15", 50},
                                                             {"robux", "60", 30000},
                                                             {"organic", "5", 0}}) {
        GameData::SetgetUserType(c.user);
        GameData::SetCash(D(c.balance));
        GameData::SetDiamond(D(c.balance));
        EXPECT_EQ(ctl->GetMinimumThreshold(), c.threshold) << c.user << " " << c.balance;
    }
    std::vector<std::int32_t> ids;
    for (const auto& row : ctl->cash_target.Rows()) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4})) << "sorted in place";
}

// The controller's list is the reader's own vector here, so the sort inside GetMinimumThreshold
// moves rows for other users of the shipped table too. Positions in it must not be relied on
// across that call.
TEST_F(RewardTest, sorting_the_shipped_targets_reorders_the_readers_rows_too) {
    auto fresh = Make();
    auto& shipped = *CashTargetList::inst().list;
    ASSERT_EQ(fresh->cash_target.list.get(), CashTargetList::inst().list.get());
    std::reverse(shipped.begin(), shipped.end());
    GameData::SetgetUserType("dollar");
    fresh->GetMinimumThreshold();
    for (std::size_t i = 1; i < shipped.size(); ++i) EXPECT_LT(shipped[i - 1]->id, shipped[i]->id);
}

// The share is capped at 1: 800 / 300 is about 2.67 and would miss even the band up to 1.01. A
// band's upper limit lies outside it, so 0.6 to 1.0 does not hold a share of 1, and without a band
// there is no event. In the wider band the factor (1 - 1) gives 0, now with 2 decimals.
TEST_F(RewardTest, a_full_balance_pays_only_where_a_band_reaches_past_1) {
    GameData::SetgetUserType("dollar");
    GameData::SetCash(Decimal(800));  // above every target: threshold 300, p = 1
    EXPECT_EQ(ctl->CurrencyResult(SignReward::CashReWard), std::make_pair(Decimal(), 0));
    EXPECT_TRUE(events.empty());
    ctl->curve_control.list = Rows<CurveControl>({Band(0.95f, 1.01f, 20, 20, 0)});
    EXPECT_EQ(ctl->CurrencyResult(SignReward::CashReWard), std::make_pair(Decimal(), 2));
}

// 299 of 300 is a share of about 0.9967, and the 0.1 % band pays (1 / 300) x 300 x 0.1 % = 0.001.
// With the switch on, the band's Cash_minimum of 0.01 takes over, while the reported diff stays
// the amount before that step.
TEST_F(RewardTest, the_redeem_success_switch_raises_a_small_reward_to_the_band_minimum) {
    GameData::SetgetUserType("dollar");
    GameData::SetCash(Decimal(299));
    ctl->curve_control.list = Rows<CurveControl>({Band(0.0f, 0.95f, 1, 1, 0), Band(0.95f, 1.01f, 0.1f, 0.1f, 2)});
    EXPECT_EQ(ctl->CurrencyResult(SignReward::CashReWard), std::make_pair(D("0.001"), 4));
    ctl->redeem_success = true;
    EXPECT_EQ(ctl->CurrencyResult(SignReward::CashReWard), std::make_pair(D("0.01"), 4));
    EXPECT_EQ(events.back().props["minimum"], 0.01);
    EXPECT_LT(events.back().props["diff"].get<double>(), 0.0011);
}

// The share is 15000 / 30000 = 0.5. The decimals are the band's own 1, without the 2 that cash
// rewards add.
TEST_F(RewardTest, game_currency_rewards_use_the_diamond_balance_without_extra_decimals_or_event) {
    GameData::SetgetUserType("robux");
    GameData::SetDiamond(Decimal(15000));
    ctl->robux_target.list = Rows<RobuxTarget>({RobuxTarget{1, 30000, "Diamond", 1, "TRUE"}});
    const auto [value, decimals] = ctl->CurrencyResult(SignReward::CurrencyReWard);
    EXPECT_EQ(value, Decimal(1500));  // (1 - 0.5) x 30000 x 10 %
    EXPECT_EQ(decimals, 1);
    EXPECT_TRUE(events.empty());
}

// The old threshold of 55 must be overwritten with 0, or later readers would see a target that
// does not apply. Two calls leave one error line, and CurrencyOutput still sends its event for a
// reward of 0.
TEST_F(RewardTest, no_threshold_pays_nothing_without_a_band_test_and_logs_once) {
    GameData::SetgetUserType("organic");
    GameData::SetCurrentMinimumThreshold(55);
    engine::LogCapture log;
    EXPECT_EQ(ctl->CurrencyResult(SignReward::CashReWard), std::make_pair(Decimal(), 0));
    EXPECT_EQ(ctl->CurrencyOutput(SignReward::CurrencyReWard, "2"), Decimal());
    EXPECT_EQ(GameData::CurrentMinimumThreshold(), 0);
    EXPECT_EQ(log.CountContaining("table error--CurrencyResult: no redeem threshold"), 1u);
    EXPECT_EQ(events.size(), 1u) << "only CurrencyOutput's own event";
    EXPECT_EQ(events[0].name, "CurrencyOutput");
    EXPECT_EQ(ctl->CurrencyResult(static_cast<SignReward>(9)), std::make_pair(Decimal(), 0));
}

struct TriggerCase {
    const char* name;
    ProduceSceneControl row;
    std::set<std::int32_t> fires;  // levels 0 to 15 at which it fires
};

// A level fires when it has reached the unlock level and is a multiple of the frequency: with 3
// and 5, level 3 is too early and 6 is the first. Frequency 0 means no firing, as a remainder by 0
// has no value. -1 divides every level, and level 0 stays out although it is a multiple too.
TEST_F(ConfigTest, a_reward_scene_fires_from_its_unlock_level_on_multiples_of_its_frequency) {
    const std::vector<TriggerCase> cases = {
        {"every third from 5", Trigger(3, 100, 5), {6, 9, 12, 15}},
        {"rate 0", Trigger(3, 0, 5), {}},
        {"frequency 0", Trigger(0, 100, 0), {}},
        {"switched off", Trigger(1, 100, 1, 0), {}},
        {"every level, never level 0", Trigger(1, 100, 0), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"frequency -1", Trigger(-1, 100, 14), {14, 15}},
    };
    auto ctl = Make();
    for (const auto& c : cases) {
        auto rows = std::make_shared<TableRows<ProduceSceneControl>>();
        // Scene types are looked up by row position, so eight equal rows put the case's row at the
        // index of ProgressAward, whatever that is.
        for (int i = 0; i < 8; ++i) rows->push_back(std::make_shared<ProduceSceneControl>(c.row));
        ctl->produce_scene_control.list = rows;
        std::set<std::int32_t> fired;
        for (std::int32_t level = 0; level <= 15; ++level) {
            const auto [triggered, account] = ctl->GetFrequencyAccount(EProduceSceneType::ProgressAward, level);
            EXPECT_EQ(account, 7) << c.name;
            if (triggered) fired.insert(level);
        }
        EXPECT_EQ(fired, c.fires) << c.name;
    }
}

// 4000 draws at 25 % give 1000 on average with a standard deviation of about 27, so 120 leaves
// more than four deviations of room. Level 3 fires again and again: this scene has no
// once-per-level rule.
TEST_F(ConfigTest, the_rate_is_a_chance_drawn_at_every_call) {
    auto ctl = Make();
    ctl->produce_scene_control.list = Rows<ProduceSceneControl>({Trigger(1, 25, 1)});
    int fired = 0;
    for (int i = 0; i < 4000; ++i) fired += ctl->GetFrequencyAccount(EProduceSceneType::LevelSuccess, 3).first;
    EXPECT_NEAR(fired, 1000, 120);
}

TEST_F(ConfigTest, a_scene_without_a_row_never_fires) {
    auto ctl = Make();
    ctl->produce_scene_control.list = Rows<ProduceSceneControl>({Trigger(1, 100, 1), Trigger(1, 100, 1)});
    engine::LogCapture log;
    EXPECT_EQ(ctl->GetFrequencyAccount(EProduceSceneType::ChipBubble, 4), std::make_pair(false, 0));
    EXPECT_TRUE(log.Contains("table error--GetFrequencyAccount"));
}

// The flying gift row fires at every fourth level from 4, always.
std::shared_ptr<TableRows<ProduceSceneControl>> FlyGiftAlways() {
    // The flying gift reads row 2. The fillers with frequency 0 give it that position and cannot
    // fire themselves.
    auto rows = std::make_shared<TableRows<ProduceSceneControl>>();
    for (int i = 0; i < 8; ++i) rows->push_back(std::make_shared<ProduceSceneControl>(Trigger(0, 0, 0)));
    (*rows)[2] = std::make_shared<ProduceSceneControl>(Trigger(4, 100, 4, 1, 0));
    return rows;
}

// Level 12 passes the frequency and rate tests at each call, so only the record in
// accountCompleteFlyGift can turn the repeat down. The first controller is gone before the second
// is made, so the second must get that record from the store.
TEST_F(ConfigTest, the_flying_gift_fires_once_per_level_also_for_a_second_controller_on_the_store) {
    {
        auto first = Make();
        first->produce_scene_control.list = FlyGiftAlways();
        EXPECT_TRUE(first->GetFrequencyAccount(EProduceSceneType::FlyGift, 12).first);
        EXPECT_FALSE(first->GetFrequencyAccount(EProduceSceneType::FlyGift, 12).first);
    }
    auto second = Make();
    second->produce_scene_control.list = FlyGiftAlways();
    EXPECT_FALSE(second->GetFrequencyAccount(EProduceSceneType::FlyGift, 12).first);
    EXPECT_TRUE(second->GetFrequencyAccount(EProduceSceneType::FlyGift, 16).first);
    EXPECT_EQ(second->ctlData.accountCompleteFlyGift, (std::vector<std::int32_t>{12, 16}));
}

// Carries the store's path to the second process; when it is unset, SecondLife skips itself.
constexpr const char* kStoreVariable = "WK_LEVELCFG_RESTART_STORE";
// Set by the second process when its checks pass. The exit status alone would not do, since a
// skipped test or a filter that matches nothing also ends with 0.
constexpr const char* kSecondLifeDone = "levelcfg.secondLife";

bool UseStore(const std::filesystem::path& path) {
    auto store = engine::SqliteStore::Open(path);
    if (!store) return false;
    engine::Prefs::Use(std::move(store));
    return true;
}

// Runs this binary again on the second-life test only; its exit status.
int RunSecondLife(const std::filesystem::path& store) {
    return test_common::RunThisBinaryOn("FlyGiftRestart.SecondLife", {{kStoreVariable, store.string()}});
}

TEST(FlyGiftRestart, a_fired_flying_gift_stays_fired_in_a_new_process) {
    engine::Debug::SetStderrSink(false);
    const std::filesystem::path dir =
        std::filesystem::path(WK_BINARY_DIR) / "tmp" / ("levelcfg-restart-" + std::to_string(getpid()));
    // A directory left under a reused process id could already hold level 12 as fired, and the
    // first life would then fail.
    std::filesystem::remove_all(dir);
    const std::filesystem::path store = dir / "prefs.db";
    ASSERT_TRUE(UseStore(store));
    {
        GameConfigController first{GameConfigController::Seams{}};
        first.produce_scene_control.list = FlyGiftAlways();
        ASSERT_TRUE(first.GetFrequencyAccount(EProduceSceneType::FlyGift, 12).first);
    }
    // The store is let go before the child starts, so the child depends on what has reached the
    // file.
    engine::Prefs::Use(nullptr);  // the first life ends here

    EXPECT_EQ(RunSecondLife(store), 0);

    ASSERT_TRUE(UseStore(store));
    EXPECT_EQ(engine::Prefs::GetInt(kSecondLifeDone, 0), 1) << "the second life did not run its checks";
    engine::Prefs::Use(nullptr);
    std::filesystem::remove_all(dir);
}

// The second life, through the process's own (fresh) controller; runs only when started by the test above.
TEST(FlyGiftRestart, SecondLife) {
    const char* path = std::getenv(kStoreVariable);
    if (path == nullptr) GTEST_SKIP() << "started only by the restart test";
    engine::Debug::SetStderrSink(false);
    ASSERT_TRUE(UseStore(path));
    // The store must be in use before the first Instance(), because the controller takes its fired
    // levels from it.
    GameConfigController& ctl = GameConfigController::Instance();
    ctl.produce_scene_control.list = FlyGiftAlways();
    EXPECT_EQ(ctl.ctlData.accountCompleteFlyGift, (std::vector<std::int32_t>{12}));
    EXPECT_FALSE(ctl.GetFrequencyAccount(EProduceSceneType::FlyGift, 12).first);
    EXPECT_TRUE(ctl.GetFrequencyAccount(EProduceSceneType::FlyGift, 16).first);
    if (!::testing::Test::HasFailure()) engine::Prefs::SetInt(kSecondLifeDone, 1);
    engine::Prefs::Use(nullptr);
}

struct Tip {
    std::int32_t type;
    std::string text;
    std::int32_t percent;
    std::int32_t timing;
    float value;
    std::optional<std::string> icon;
};

class TipsTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        GameConfigController::Seams seams;
        seams.tips = [this](std::int32_t type, const std::string& text, std::int32_t percent, std::int32_t timing,
                            float value, const std::optional<std::string>& icon) {
            tips.push_back({type, text, percent, timing, value, icon});
        };
        ctl = Make(std::move(seams));
    }
    std::unique_ptr<GameConfigController> ctl;
    std::vector<Tip> tips;
};

// Three of the five calls push a tip. Without a user type it has value 0 and no icon, "robux"
// brings the row's value and robux icon, "dollar" the cash icon, and "organic" or an empty type
// push nothing.
TEST_F(TipsTest, an_english_device_gets_the_tables_text_and_the_users_icon) {
    const ReminderSet& row = *(*ReminderSetList::inst().list)[5];
    ctl->PushTips(5);
    ctl->PushTips(5, "robux");
    ctl->PushTips(5, "dollar");
    ctl->PushTips(5, "organic");
    ctl->PushTips(5, "");
    ASSERT_EQ(tips.size(), 3u);
    for (const Tip& t : tips) {
        EXPECT_EQ(t.text, row.Tip_English.value_or(""));
        EXPECT_EQ(t.type, row.tip_type);
        EXPECT_EQ(t.percent, row.percent_show);
        EXPECT_EQ(t.timing, row.Tip_timing);
    }
    EXPECT_EQ(tips[0].value, 0.0f);
    EXPECT_EQ(tips[0].icon, std::nullopt);
    EXPECT_EQ(tips[1].value, row.Tip_value);
    EXPECT_EQ(tips[1].icon, row.tip_icon_robux);
    EXPECT_EQ(tips[2].icon, row.tip_icon_cash);
}

TEST_F(TipsTest, a_german_device_gets_the_localised_text_177_for_tip_11) {
    // The controller was made in SetUp, before this change, so the language is read when a tip is
    // pushed and not fixed at creation.
    bridge->locale = {"de", "DE"};
    ctl->PushTips(11);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, Global::GetText(177));
    EXPECT_FALSE(tips[0].text.empty());
    EXPECT_NE(tips[0].text, (*ReminderSetList::inst().list)[11]->Tip_English.value_or(""));
}

TEST_F(TipsTest, a_tip_without_a_row_pushes_nothing) {
    engine::LogCapture log;
    ctl->PushTips(99);
    ctl->PushTips(-1, "robux");
    EXPECT_TRUE(tips.empty());
    EXPECT_EQ(log.CountContaining("table error--PushTips"), 2u);
}

// Case is ignored, so "DE" counts as German. "jp" and "CN" are country codes, not the language
// codes "ja" and "zh", and so count as English like the unlisted "zu".
TEST_F(ConfigTest, IsEn_is_false_only_for_the_eight_localised_languages) {
    struct Case {
        const char* language;
        bool english;
    };
    for (const Case& c : std::vector<Case>{{"en", true}, {"DE", false}, {"ja", false}, {"es", false}, {"id", false},
                                           {"th", false}, {"zu", true}, {"jp", true}, {"CN", true}}) {
        GameConfigController::Seams seams;
        seams.language = [&c] { return std::string(c.language); };
        EXPECT_EQ(Make(std::move(seams))->IsEn(), c.english) << c.language;
    }
    bridge->Fail(engine::BridgeQuery::Locale);
    EXPECT_TRUE(Make()->IsEn()) << "an unreadable locale counts as English";
}

}  // namespace
}  // namespace config_test
