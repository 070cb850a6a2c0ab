// One accepted envelope with the items of 124, 132, 125 and 139: listeners per id, stored items with "zc", the AB
// text, plan ids, the "adStrategy" states, the "id_" properties, a listener that reads its record while it is called,
// and the remote tables as the level configuration receives them (each table on its own).
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "ads/AdTypeIntervalConfig.h"
#include "gameplay/GameConfigController.h"
#include "services/AppStategyConfig.h"
#include "services/AppUserTypeSwitchConfig.h"
#include "services/CommonParamUtils.h"
#include "services/SpUtils.h"
#include "services/StatisticsRecorder.h"
#include "services/StrategyManager.h"

namespace {

using engine::json::Json;

// The start-up refresh runs before the listener is registered; the forced one afterwards is what
// the calls and states below count.
TEST(StrategyEnvelope, EveryItemReachesItsListenersAndRecords) {
    SdkWorld world({.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    world.peer.SetItem(124, {{"group_id", 3}, {"plan_id", 41},
                             {"configs", {{{"user_type_switch", "1"}, {"chest_gold", "1;2,3"}}}}});
    world.peer.SetItem(132, {{"plan_id", 9}, {"configs", {{{"ad_frequency", "admob;20;30&5"}}}}});
    // An empty configuration list: the item is stored, but it counts as failed and leaves no plan
    // id behind.
    world.peer.SetItem(125, {{"plan_id", 5}, {"configs", Json::array()}});
    // Four ways for a table to arrive: a JSON string with no rows, an object where a string is
    // expected, a string cut off in the middle, and a string with one row.
    world.peer.SetItem(139, {{"plan_id", 2},
                             {"configs", {{{"level_slot", R"({"list":[]})"},
                                           {"curve_control", {{"list", Json::array()}}},
                                           {"manual_level", "{\"list\":[{\"Level\":"},
                                           {"cash_target", R"({"list":[{"id":1,"withdrawUSD":5,"resType":"Cash","totalAmount":5}]})"}}}}});
    world.host.StepFrame();
    world.Settle();
    StrategyManager* strategies = StrategyManager::Instance();
    std::vector<std::int32_t> calls;
    std::vector<std::int32_t> goldSeenInside;
    // Reads the record from inside the call, which works only if the new item is in place before
    // the listeners are told.
    StrategyManager::Callback record([&](std::int32_t id) {
        calls.push_back(id);
        if (id == 124) {
            auto config = StrategyManager::Instance()->getStrategyFirstConfig<AppStategyConfig>(124);
            goldSeenInside = config ? config->chest_gold : std::vector<std::int32_t>{};
        }
    });
    strategies->registerStrategy(record, {124, 132, 125, 139});
    strategies->registerStrategy(record, {124});  // a set: still once
    // Drops the start-up's events, so the list of states holds this refresh alone. It must come
    // before update().
    StatisticsRecorder::Clear();
    // Forced, because a plain refresh could be answered from the cache without a new envelope.
    strategies->update(true);
    world.Settle();

    EXPECT_EQ(calls, (std::vector<std::int32_t>{124, 132, 125, 139}));
    EXPECT_EQ(goldSeenInside, (std::vector<std::int32_t>{1, 2, 3}));  // the new record, parsed inside the call
    // Built as id, dash, plan id and slash per item, in envelope order; 125 is left out because it
    // has no configurations.
    EXPECT_EQ(CommonParamUtils::getStrategyAB(), "124-41/132-9/139-2/");
    // The plan id of item 132, kept as text.
    EXPECT_EQ(SpUtils::get("common_strategy_id", ""), "9");
    EXPECT_EQ(SpUtils::get("ad_strategy_id", "0"), "0");  // 125 had no configurations
    EXPECT_EQ(SpUtils::get("sp_s_s_s", std::int32_t{0}), 1);
    // The item set above has no "zc", so the zone was added on the way to the store, and 125 is
    // stored even without configurations.
    EXPECT_NE(SpUtils::get("service_125", "").find("\"zc\":\"US\""), std::string::npos);
    std::vector<std::string> states;
    for (const auto& event : StatisticsRecorder::Events()) {
        if (event.name == "adStrategy") {
            states.push_back(event.properties.value("state", ""));
            EXPECT_TRUE(event.properties.contains("duration"));
        }
    }
    // One state per item and then the overall one, which stays True although 125 failed.
    EXPECT_EQ(states, (std::vector<std::string>{"124_state_True", "132_state_True", "125_state_False",
                                                "139_state_True", "all_state_True"}));
    const Json& super = world.analytics->superProperties();
    EXPECT_EQ(super.value("id_124", ""), "41");
    EXPECT_EQ(super.value("id_139", ""), "2");
    EXPECT_FALSE(super.contains("id_125"));

    // The same stored item is read as two record types, each taking the members it knows.
    auto app = strategies->getStrategyFirstConfig<AppStategyConfig>(124);
    auto switches = strategies->getStrategyFirstConfig<AppUserTypeSwitchConfig>(124);
    ASSERT_TRUE(app && switches);
    EXPECT_TRUE(switches->isUserTypeSwitch());
    EXPECT_EQ(strategies->getStrategyFirstConfig<AdTypeIntervalConfig>(132)->getAdFrequencies().size(), 1u);
    // No configurations gives a null pointer, not an empty record, so callers have to test it.
    EXPECT_EQ(strategies->getStrategyFirstConfig<AppStategyConfig>(125), nullptr);

    // Each table of item 139 is judged by itself: a bad one becomes null and the others still get
    // through. Null means there is nothing usable, while an empty table was received without rows.
    const auto tables = GameConfigController::DefaultSeams().remoteTables();
    ASSERT_TRUE(tables.has_value());
    ASSERT_NE(tables->level_slot, nullptr);
    EXPECT_TRUE(tables->level_slot->empty());  // present, no rows: the controller keeps its own
    EXPECT_EQ(tables->curve_control, nullptr);  // an object, not a string
    EXPECT_EQ(tables->manual_level, nullptr);   // malformed
    ASSERT_NE(tables->cash_target, nullptr);
    EXPECT_EQ(tables->cash_target->size(), 1u);
    // Not among the members sent, so it is null like the unreadable ones.
    EXPECT_EQ(tables->dynamic_difficulty, nullptr);
}

}  // namespace
