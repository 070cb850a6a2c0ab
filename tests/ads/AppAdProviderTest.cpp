/*
 * Drives the pacing of a single ad scene and checks three results per request: whether it is
 * offered an ad, the close code it answers and the reason it reports when nothing is shown. Each
 * provider gets a fixed record, while show times, show counts and trigger totals live in the
 * stored settings, so a second provider carries on where the first stopped. Time comes from the
 * host's fake clock, and requests less than a second apart are dropped. No ad unit is loaded here,
 * so a request that passes all gates ends with code 0 and "show_ad_but_no_ad".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdStrategyConfig.h"
#include "ads/AppAdProvider.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "services/SpUtils.h"
#include "services/StatisticsUtils.h"
#include "state/TimeUtils.h"

namespace {

constexpr std::int64_t kScene = AdStrategyConfig::SCENE_reward_skin;

// A provider of one scene whose record the test sets, and the trigger-fail reasons it sends.
class ScenePacing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        previousSink_ = StatisticsUtils::SetSink([this](std::string_view name, const engine::json::Json& p) {
            if (name != "ad_trigger_fail") return;
            if (auto reason = p.find("reason"); reason != p.end() && reason->is_string()) {
                reasons.push_back(reason->get<std::string>());
            }
        });
        host.StepSeconds(1.2);  // past the first second, which the repeat guard drops
    }
    // The sink captures this fixture, so it has to be taken out before the fixture is destroyed;
    // later tests would otherwise report into a dead object.
    void TearDown() override { StatisticsUtils::SetSink(previousSink_); }

    // The record is copied into the lookup, so changing it afterwards doesn't affect a provider
    // already made. nullopt stands for a scene without a record.
    AppAdProvider Make(std::optional<AdScenePacing> record) {
        return AppAdProvider(125, kScene, 1, "reward_skin", true,
                             [record](std::int64_t, std::int64_t) { return record; });
    }
    // The close code of one new request, or none when it was dropped.
    std::optional<std::int32_t> Request(AppAdProvider& provider) {
        // The callback writes to this local, so the answer has to arrive before the function
        // returns. The 1.1 s step also carries the clock past the repeat guard, which lets calls
        // follow each other without being dropped.
        std::optional<std::int32_t> code;
        provider.ShowAd(true, [&code](std::int32_t c) { code = c; });
        host.StepSeconds(1.1);
        return code;
    }

    engine::testing::HeadlessHost host;
    std::vector<std::string> reasons;

private:
    StatisticsUtils::Sink previousSink_;
};

// Only the switch is on and the rest keeps its defaults, so each test closes just the gate it is
// about.
AdScenePacing Open() { return AdScenePacing{.adSwitch = true}; }

TEST_F(ScenePacing, a_scene_without_a_record_answers_as_the_default_did) {
    AppAdProvider provider = Make(std::nullopt);
    EXPECT_FALSE(provider.needShow());
    EXPECT_EQ(Request(provider), 1);
    std::optional<std::int32_t> code;
    provider.ShowAd(true, [&code](std::int32_t c) { code = c; });
    // Had this call been answered, the code would be 11 instead of 1. The drop also leaves the
    // trigger total at 2 and adds no reason.
    provider.ShowAd(true, [&code](std::int32_t c) { code = c + 10; });  // within 1 s: dropped, no answer
    EXPECT_EQ(code, 1);
    EXPECT_EQ(provider.getTriggerTotal(), 2);
    EXPECT_EQ(reasons, (std::vector<std::string>{"ad_switch_false", "ad_switch_false"}));
}

TEST_F(ScenePacing, the_scene_interval_not_passed_answers_1_and_a_passing_request_without_a_unit_answers_0) {
    AdScenePacing record = Open();
    record.adIntervalMillis = 60'000;
    // The last show is set to this moment, so hardly any of the 60 s has passed. The "0" written
    // further down puts it far enough back for the same record to pass.
    SpUtils::set("reward_skin_show_ad_time", std::to_string(TimeUtils::CurrentTimeMillis()));
    AppAdProvider waiting = Make(record);
    EXPECT_FALSE(waiting.needShow());
    EXPECT_EQ(Request(waiting), 1);
    EXPECT_EQ(reasons, std::vector<std::string>{"ad_interval"});

    reasons.clear();
    SpUtils::set("reward_skin_show_ad_time", "0");
    AppAdProvider passing = Make(record);
    EXPECT_TRUE(passing.needShow());
    EXPECT_EQ(Request(passing), 0);
    EXPECT_EQ(reasons, std::vector<std::string>{"show_ad_but_no_ad"});
}

TEST_F(ScenePacing, the_daily_cap_reached_today_answers_0_and_a_new_day_resets_it) {
    AdScenePacing record = Open();
    record.adMax = 2;
    // Moves to noon so that 5 s ago is still today. At midnight it would be yesterday, and the
    // stored count of 2 would be reset before the cap of 2 is tested.
    host.clock().Advance(12LL * 3600 * 1000);  // the fake clock starts at midnight
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    // A few seconds back, so the interval of 0 has passed.
    SpUtils::set("reward_skin_show_ad_time", std::to_string(now - 5000));
    SpUtils::set("reward_skin_show_ad_count", 2);
    AppAdProvider capped = Make(record);
    EXPECT_EQ(capped.getShowAdCount(), 2);
    EXPECT_EQ(Request(capped), 0);
    EXPECT_EQ(reasons, std::vector<std::string>{"ad_max"});

    SpUtils::set("reward_skin_show_ad_time", std::to_string(now - 3LL * 24 * 3600 * 1000));
    AppAdProvider nextDay = Make(record);
    EXPECT_EQ(nextDay.getShowAdCount(), 0);
    // The fallback of -1 tells a written 0 from a missing key: the reset has to reach the store,
    // not just the provider.
    EXPECT_EQ(SpUtils::get("reward_skin_show_ad_count", -1), 0);
}

// Triggers 1 and 2 lie below the first trigger, 3. Trigger 3 passes that gate but is held by the
// interval one. Triggers 4 and 7 get through, with the two between them skipped. A new provider
// then reads the total of 7 from the store.
TEST_F(ScenePacing, triggers_are_offered_from_the_first_trigger_then_every_kth_and_survive_a_restart) {
    AdScenePacing record = Open();
    record.firstTrigger = 3;
    record.adIntervalTime = 2;
    AppAdProvider provider = Make(record);
    std::vector<std::string> perTrigger;
    for (int n = 1; n <= 7; ++n) {
        reasons.clear();
        ASSERT_TRUE(Request(provider).has_value());
        perTrigger.push_back(reasons.empty() ? "" : reasons.front());
    }
    const std::vector<std::string> expected = {"first_trigger", "first_trigger", "ad_interval_time",
                                               "show_ad_but_no_ad", "ad_interval_time", "ad_interval_time",
                                               "show_ad_but_no_ad"};
    EXPECT_EQ(perTrigger, expected);
    EXPECT_EQ(Make(record).getTriggerTotal(), 7);
}

// With -1, trigger 1 gets through and trigger 2 is refused. The codes differ as well: 0 when only
// the unit is missing, 1 when the interval gate refuses.
TEST_F(ScenePacing, no_trigger_skipping_k_of_0_offers_only_the_first_trigger) {
    AdScenePacing record = Open();
    record.adIntervalTime = -1;
    AppAdProvider provider = Make(record);
    reasons.clear();
    EXPECT_EQ(Request(provider), 0);
    EXPECT_EQ(reasons, std::vector<std::string>{"show_ad_but_no_ad"});
    reasons.clear();
    EXPECT_EQ(Request(provider), 1);
    EXPECT_EQ(reasons, std::vector<std::string>{"ad_interval_time"});
}

}  // namespace
