#pragma once
// One row of the ScoreChestRewardConfig table: a score chest: row k is the chest after k opened.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct ScoreChestRewardConfig {
    std::int32_t ID = 0;
    std::int32_t Score = 0;
    std::int32_t CoinReward = 0;
    float CashReward = 0;
    std::int32_t DiamondReward = 0;

    static void DescribeMembers(engine::json::Members<ScoreChestRewardConfig>& m) {
        m.Field("ID", &ScoreChestRewardConfig::ID)
            .Field("Score", &ScoreChestRewardConfig::Score)
            .Field("CoinReward", &ScoreChestRewardConfig::CoinReward)
            .Field("CashReward", &ScoreChestRewardConfig::CashReward)
            .Field("DiamondReward", &ScoreChestRewardConfig::DiamondReward);
    }
};
