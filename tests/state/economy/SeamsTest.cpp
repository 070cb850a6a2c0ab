// The defaults behind the level configuration's seams: statistics reach the recorder, tips reach the live Tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "gameplay/GameConfigController.h"
#include "services/StatisticsRecorder.h"
#include "services/StatisticsUtils.h"
#include "state/Tips.h"

namespace {

TEST(StatisticsSeam, events_reach_the_recorder_in_order_with_one_line_each) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    GameConfigController controller;
    controller.CurrencyResult(SignReward::CashReWard);
    controller.CurrencyOutput(SignReward::CashReWard, "1");
    StatisticsUtils::statisics("main_page_Btn", {"click_position", "puzzleBubble"});
    std::vector<std::string> names;
    for (const auto& event : StatisticsRecorder::Events()) names.push_back(event.name);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.back(), "main_page_Btn");
    EXPECT_EQ(names[names.size() - 2], "CurrencyOutput");
    EXPECT_EQ(log.CountContaining("statistics: main_page_Btn {\"click_position\":\"puzzleBubble\"}"), 1u);
    EXPECT_EQ(log.CountContaining("statistics: CurrencyOutput "), 1u);
    EXPECT_EQ(log.CountContaining("statistics: "), names.size());

    std::vector<std::string> installed;
    StatisticsUtils::SetSink([&installed](std::string_view name, const engine::json::Json&) {
        installed.emplace_back(name);
    });
    StatisticsUtils::statisics("main_page_Btn", {"click_position", "puzzleBubble"});
    EXPECT_EQ(installed, std::vector<std::string>{"main_page_Btn"});
    EXPECT_EQ(StatisticsRecorder::Events().back().name, "main_page_Btn");
    EXPECT_EQ(StatisticsRecorder::Events().size(), names.size()) << "the installed sink took it instead";
}

TEST(StatisticsSeam, the_recorder_keeps_the_newest_thousand) {
    engine::Debug::SetStderrSink(false);
    for (int n = 0; n < 1005; ++n) StatisticsRecorder::Record("e" + std::to_string(n), engine::json::Json::object());
    ASSERT_EQ(StatisticsRecorder::Events().size(), StatisticsRecorder::kKept);
    EXPECT_EQ(StatisticsRecorder::Events().front().name, "e5");
    EXPECT_EQ(StatisticsRecorder::Events().back().name, "e1004");
}

TEST(TipsSeam, a_pushed_tip_reaches_the_live_tips_and_without_one_a_line) {
    engine::Debug::SetStderrSink(false);
    GameConfigController controller;
    engine::LogCapture log;
    controller.PushTips(11);
    EXPECT_EQ(log.CountContaining("dropped tip: Target reached!"), 1u);

    engine::GameObject* object = engine::GameObject::Create("Tips");
    Tips* tips = object->AddComponent<Tips>();
    controller.PushTips(11);
    ASSERT_TRUE(tips->Stack.has_value());
    EXPECT_EQ(tips->Stack->size(), 1u);
}

}  // namespace
