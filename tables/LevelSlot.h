#pragma once
// One row of the LevelSlot table: level-end slot multiples for one range of base rewards.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct LevelSlot {
    std::optional<std::string> Reward_value_cash;
    std::optional<std::string> Reward_value_robux;
    std::optional<std::string> Multiple_list;
    std::optional<std::string> Mul_weight_list;

    static void DescribeMembers(engine::json::Members<LevelSlot>& m) {
        m.Field("Reward_value_cash", &LevelSlot::Reward_value_cash)
            .Field("Reward_value_robux", &LevelSlot::Reward_value_robux)
            .Field("Multiple_list", &LevelSlot::Multiple_list)
            .Field("Mul_weight_list", &LevelSlot::Mul_weight_list);
    }
};
