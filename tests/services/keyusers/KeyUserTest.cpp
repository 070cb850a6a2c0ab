// Key-user detection against rows given as the online table would: each failing threshold, success once, the event
// limits with typed properties, the eCPM list and progress kept across a restart of the detector.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Debug.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testing/HeadlessHost.h"
#include "services/BuyUserManager.h"
#include "services/KeyUserManager.h"
#include "services/MinkrestManager.h"
#include "services/MinkrestScript.h"
#include "services/SpUtils.h"
#include "services/StatisticsUtils.h"
#include "state/TimeUtils.h"

namespace {

// A row that every impression of revenue 0.01 (eCPM 10) and three "level_result" events satisfy.
struct Row {
    // It must equal the channel the fixture gives BuyUserManager, or no row applies to the user.
    std::string channel = "Organic";
    double lifeMinutes = 1000;
    int ipu = 2;
    double ltv = 0.01;
    double cpmAvg = 5;
    double activeMinutes = 0;
    // "0" sets no list condition. The full form has four comma-separated parts: the first is how
    // many of the oldest impressions to look at (0 for all), the second the count needed, the last
    // the average needed.
    std::string cpm = "0";
    // Event name, property, property limit and number of events, joined by "&". Zeros in the
    // middle mean that no property is looked at, so this asks for three "level_result" events of
    // any kind.
    std::string event1 = "level_result&0&0&3";
    std::string event2;
    // Numbers are written with six decimals, 0.01 as 0.010000. Texts are pasted in without
    // escaping, so a quote or backslash in a field would break the JSON.
    std::string Json() const {
        return R"({"key_user":{"list":[{"user_channel":")" + channel + R"(","key_life_time":)" +
               std::to_string(lifeMinutes) + R"(,"key_ipu":)" + std::to_string(ipu) + R"(,"key_ltv":)" +
               std::to_string(ltv) + R"(,"key_cpm_avg":)" + std::to_string(cpmAvg) + R"(,"key_active_time":)" +
               std::to_string(activeMinutes) + R"(,"key_cpm":")" + cpm + R"(","key_custom_event1":")" + event1 +
               R"(","key_custom_event2":")" + event2 + R"("}]}})";
    }
};

class KeyUsers : public ::testing::Test {
protected:
    KeyUsers() {
        engine::Debug::SetStderrSink(false);
        attribution = std::make_shared<engine::sdk::LocalAttributionSdk>();
        engine::sdk::SetAttributionSdk(attribution);
        BuyUserManager::getInstance().isInit = true;
        BuyUserManager::getInstance().channel = "Organic";
        // Installing "now" makes the user's age about zero minutes, well inside the default limit
        // of 1000.
        MinkrestManager::GetInstance().mFirstInstallTime = TimeUtils::CurrentTimeMillis();
        StatisticsUtils::SetSink([this](std::string_view name, const engine::json::Json&) { events.emplace_back(name); });
        KeyUserManager::onlineReady = [] { return true; };
        // The SDK component holds the key-user event token.
        script = engine::GameObject::Create("Sdk")->AddComponent<MinkrestScript>();
        MinkrestScript::Instance = engine::Ref<MinkrestScript>(script);
    }
    // The sink captures this fixture, so it has to be removed before the fixture's members go
    // away.
    ~KeyUsers() override {
        StatisticsUtils::SetSink({});
        engine::sdk::SetAttributionSdk(nullptr);
    }
    KeyUserManager& Start(const Row& row) {
        const std::string text = row.Json();
        // The hook is static and outlives this call, so it holds its own copy of the text; a
        // reference to the local would dangle.
        KeyUserManager::onlineRows = [text] { return engine::json::FromJson<KeyUserResponse>(text).value; };
        KeyUserManager& keys = KeyUserManager::Instanse();
        keys.init();
        return keys;
    }
    // The LTV preference is written first so that it is there when the impressions are judged.
    // Each impression adds 0.01 of revenue.
    void Play(KeyUserManager& keys, int impressions, int levels, float ltvStored = 1.0f) {
        SpUtils::set("LTV", ltvStored);
        for (int i = 0; i < levels; ++i) keys.onEvent("level_result", {});
        for (int i = 0; i < impressions; ++i) keys.saveAd(0.01);
    }
    // Both counts are tested for exactly one, so a repeated report fails just as a missing one
    // does.
    bool Succeeded() const {
        return std::count(events.begin(), events.end(), "key_user_success") == 1 &&
               attribution->trackedTokens().size() == 1;
    }
    engine::testing::HeadlessHost host;
    MinkrestScript* script = nullptr;
    std::shared_ptr<engine::sdk::LocalAttributionSdk> attribution;
    std::vector<std::string> events;
};

TEST_F(KeyUsers, a_row_met_in_full_reports_once_and_nothing_after) {
    KeyUserManager& keys = Start(Row{});
    Play(keys, 3, 3);
    EXPECT_TRUE(keys.isSuccess);
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(attribution->trackedTokens()[0], "wqhenb");
    EXPECT_EQ(SpUtils::get(KeyUserManager::KEY_USER_SUCCESS, std::int32_t{0}), 1);
    // Once success is reached the detector stops counting, so neither the large impression nor the
    // extra event may move ipu or report again.
    const int ipu = keys.ipu;
    keys.saveAd(0.5);
    keys.onEvent("level_result", {});
    EXPECT_EQ(keys.ipu, ipu);
    EXPECT_TRUE(Succeeded());
}

// Each case spoils one condition of a row that otherwise passes, so a case that succeeds points at
// the one check that no longer holds.
TEST_F(KeyUsers, each_threshold_not_met_keeps_the_user_unqualified) {
    struct Case {
        const char* what;
        Row row;
        int impressions = 3, levels = 3;
        float ltvStored = 1.0f;
    };
    std::vector<Case> cases;
    Row r;
    r.channel = "Other";
    cases.push_back({"no row for the channel", r});
    r = Row{};
    // The life time is an upper limit: an age of about zero is already more than -1.
    r.lifeMinutes = -1;
    cases.push_back({"life time", r});
    r = Row{};
    r.activeMinutes = 10;
    cases.push_back({"active time", r});
    r = Row{};
    r.ipu = 5;
    cases.push_back({"ipu", r});
    r = Row{};
    // The stored LTV of 1.0 falls short of 2.0.
    r.ltv = 2.0;
    cases.push_back({"ltv against LTV", r});
    r = Row{};
    // Every impression has an eCPM of 10, so the average cannot reach 11.
    r.cpmAvg = 11;
    cases.push_back({"cpm average", r});
    r = Row{};
    // Four impressions are needed and three are played.
    r.cpm = "0,4,5,1";
    cases.push_back({"cpm list count", r});
    r = Row{};
    r.cpm = "0,1,5,11";
    cases.push_back({"cpm list average", r});
    r = Row{};
    cases.push_back({"event list", r, 3, 2});
    r = Row{};
    // The first list is met, but no "get_cash" is ever sent, which shows that both lists have to
    // be met.
    r.event2 = "get_cash&change_num&5&1";
    cases.push_back({"second event list", r});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new detector per case starts with clean members, but the preferences are shared, so
        // they are blanked by hand here and at the end of the loop.
        KeyUserManager fresh;
        const std::string text = c.row.Json();
        KeyUserManager::onlineRows = [text] { return engine::json::FromJson<KeyUserResponse>(text).value; };
        // Blanked before init, so that a row stored by an earlier case cannot stand in for this
        // one.
        SpUtils::set(KeyUserManager::KEY_USER_CONFIG, std::string_view(""));
        fresh.init();
        SpUtils::set("LTV", c.ltvStored);
        for (int i = 0; i < c.levels; ++i) fresh.onEvent("level_result", {});
        for (int i = 0; i < c.impressions; ++i) fresh.saveAd(0.01);
        EXPECT_FALSE(fresh.isSuccess);
        // Progress is kept in the preferences. Left there, the three impressions of the case
        // before would lift the "ipu" case to six, past its limit of five.
        for (const char* key : {"key_ipu", "key_ltv", "key_cpm", "key_custom_event1", "key_custom_event2"}) {
            SpUtils::set(key, std::string_view(""));
        }
        SpUtils::set(KeyUserManager::KEY_IPU, std::int32_t{0});
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(KeyUsers, the_cpm_list_takes_the_oldest_n_impressions_or_all_with_n_zero) {
    // Five impressions of eCPM 10 are played. "0,5,5,1" looks at all five and needs five.
    // "3,4,5,1" looks at the oldest three and needs four, so further impressions can never satisfy
    // it. "3,3,5,1" needs just those three.
    for (const auto& [cpm, success] : std::vector<std::pair<std::string, bool>>{{"0,5,5,1", true}, {"3,4,5,1", false},
                                                                              {"3,3,5,1", true}}) {
        SCOPED_TRACE(cpm);
        KeyUserManager fresh;
        Row row;
        row.cpm = cpm;
        // No events are sent in this test, so the event condition is taken out of the row.
        row.event1 = "";
        const std::string text = row.Json();
        KeyUserManager::onlineRows = [text] { return engine::json::FromJson<KeyUserResponse>(text).value; };
        SpUtils::set(KeyUserManager::KEY_USER_CONFIG, std::string_view(""));
        SpUtils::set(KeyUserManager::KEY_CPM, std::string_view(""));
        SpUtils::set(KeyUserManager::KEY_IPU, std::int32_t{0});
        // The first case succeeds and stores 1, which must not leak into the second, where success
        // has to stay false.
        SpUtils::set(KeyUserManager::KEY_USER_SUCCESS, std::int32_t{0});
        SpUtils::set("LTV", 1.0f);
        fresh.init();
        for (int i = 0; i < 5; ++i) fresh.saveAd(0.01);
        EXPECT_EQ(fresh.isSuccess, success);
    }
}

TEST_F(KeyUsers, typed_properties_compare_as_numbers_and_a_64_bit_integer_as_text) {
    struct Case {
        engine::sdk::AnalyticsValue value;
        bool counts;
    };
    // The limit is 5. Int, float and double values count from 5 upwards, so 5.5 counts and 4.5
    // does not. A 64-bit 7 is compared as text, and "7" is not "5", so it fails although it is
    // larger.
    const std::vector<Case> cases{{std::int32_t{5}, true},   {std::int32_t{4}, false}, {5.5f, true},
                                  {4.5f, false},             {5.0, true},             {std::int64_t{5}, true},
                                  {std::int64_t{7}, false},  {std::string("5"), true}};
    for (const Case& c : cases) {
        KeyUserManager fresh;
        Row row;
        row.event1 = "get_cash&change_num&5&1";
        const std::string text = row.Json();
        KeyUserManager::onlineRows = [text] { return engine::json::FromJson<KeyUserResponse>(text).value; };
        SpUtils::set(KeyUserManager::KEY_USER_CONFIG, std::string_view(""));
        // Without this reset the reach of the case before would be loaded and added to, giving 2
        // where 1 is expected.
        SpUtils::set(KeyUserManager::KEY_CUSTOM_EVENT[0], std::string_view(""));
        fresh.init();
        engine::sdk::AnalyticsProperties properties;
        properties.insert_or_assign("change_num", c.value);
        fresh.onEvent("get_cash", properties);
        ASSERT_EQ(fresh.eventReach[0].size(), 1u);
        EXPECT_EQ(fresh.eventReach[0][0], c.counts ? 1 : 0) << engine::sdk::ToText(c.value);
    }
}

TEST_F(KeyUsers, event_limits_parse_four_parts_each_and_stop_at_a_bad_limit) {
    // "a" is taken. "b&x&1" has three parts and is skipped. "c" is taken. The limit "no" of "d" is
    // not a number and ends the parsing, so the valid "e" is never reached and two limits remain.
    const auto limits = KeyUserManager::ParseEventLimits(std::string("a&0&0&3,b&x&1,c&y&2&2,d&z&1&no,e&0&0&1"));
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_EQ(limits[0].eventStr, "a");
    EXPECT_EQ(limits[1].limit, 2);
    EXPECT_TRUE(KeyUserManager::ParseEventLimits(std::string("0")).empty());
    EXPECT_TRUE(KeyUserManager::IsMet(limits, {0, 2}));
    EXPECT_FALSE(KeyUserManager::IsMet(limits, {2, 1}));
}

TEST_F(KeyUsers, progress_survives_a_restart_and_a_longer_row_pads_the_reach_list) {
    {
        KeyUserManager first;
        const std::string text = Row{}.Json();
        KeyUserManager::onlineRows = [text] { return engine::json::FromJson<KeyUserResponse>(text).value; };
        first.init();
        first.onEvent("level_result", {});
        first.saveAd(0.01);
    }
    // The first detector is destroyed by now, so whatever this one knows comes from the
    // preferences.
    KeyUserManager second;
    second.init();
    EXPECT_EQ(second.ipu, 1);
    ASSERT_EQ(second.eventReach[0].size(), 1u);
    EXPECT_EQ(second.eventReach[0][0], 1);

    Row longer;
    longer.event1 = "level_result&0&0&3,get_cash&0&0&1";
    const std::string text = longer.Json();
    KeyUserManager::onlineRows = [text] { return engine::json::FromJson<KeyUserResponse>(text).value; };
    // The longer row adds a second limit. The reach list grows from {1} to {1, 0}: counts keep
    // their position and new limits start at zero, and the "get_cash" event then raises only its
    // own entry.
    second.checkKeyUserConfig();
    EXPECT_EQ(second.eventReach[0], (std::vector<std::int32_t>{1, 0}));
    second.onEvent("get_cash", {});
    EXPECT_EQ(second.eventReach[0], (std::vector<std::int32_t>{1, 1}));
}

}  // namespace
