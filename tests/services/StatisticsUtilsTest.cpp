/*
 * Replaces the reporting sink with a lambda and checks what arrives there, from key-value lists,
 * from JSON values and from the level configuration. The sink is process-wide state, so what
 * reaches it depends on the order of SetSink and the reporting calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/GameConfigController.h"
#include "services/StatisticsUtils.h"

namespace {

struct Sent {
    std::string name;
    std::string properties;
};

TEST(StatisticsUtils, both_forms_reach_the_one_sink_in_order_and_no_sink_drops_them) {
    // Reported before the sink is replaced, so it is not among the five events counted below.
    StatisticsUtils::statisics("recorded", {"a", "1"});  // the default sink, the recorder, takes it
    std::vector<Sent> sent;
    StatisticsUtils::SetSink([&sent](std::string_view name, const engine::json::Json& properties) {
        sent.push_back({std::string(name), properties.dump()});
    });
    StatisticsUtils::statisics("level_start", {"level_id", "1", "scene", "new_user"});
    StatisticsUtils::statisics("odd", {"a", "1", "lonely"});
    // A pair with an empty key or an empty value is dropped, which leaves "c" alone.
    StatisticsUtils::statisics("gaps", {"", "1", "b", "", "c", "3"});
    engine::json::Json map = engine::json::Json::object();
    map["is_win"] = true;
    map["duration"] = 12;
    StatisticsUtils::statisics("level_result", map);
    // A JSON value that is not an object still sends the event, with empty properties.
    StatisticsUtils::statisics("bare", engine::json::Json::array());

    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].name, "level_start");
    EXPECT_EQ(sent[0].properties, R"({"level_id":"1","scene":"new_user"})");
    EXPECT_EQ(sent[1].properties, R"({"a":"1"})");
    EXPECT_EQ(sent[2].properties, R"({"c":"3"})");
    // Members keep the order in which they were added; "is_win" stays ahead of "duration".
    EXPECT_EQ(sent[3].properties, R"({"is_win":true,"duration":12})");
    EXPECT_EQ(sent[4].properties, "{}");
}

TEST(StatisticsUtils, the_level_configuration_reports_through_it_by_default) {
    std::vector<std::string> names;
    StatisticsUtils::SetSink([&names](std::string_view name, const engine::json::Json&) {
        names.emplace_back(name);
    });
    GameConfigController controller;
    controller.CurrencyOutput(SignReward::CashReWard, "1");
    // Comparing the whole list also rules out a second report from the same call.
    EXPECT_EQ(names, (std::vector<std::string>{"CurrencyOutput"}));
}

}  // namespace
