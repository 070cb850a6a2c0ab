#pragma once
// Reader of the ScoreChestRewardConfig table, resource "Table/table/ScoreChestRewardConfig" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/ScoreChestRewardConfig.h"

class ScoreChestRewardConfigList : public TableReader<ScoreChestRewardConfigList, ScoreChestRewardConfig> {
public:
    static constexpr std::string_view kResource = "Table/table/ScoreChestRewardConfig";
    static constexpr std::string_view kReaderName = "ScoreChestRewardConfigList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t ID(std::int32_t row) const { return At(row, &ScoreChestRewardConfig::ID); }
    std::int32_t Score(std::int32_t row) const { return At(row, &ScoreChestRewardConfig::Score); }
    std::int32_t CoinReward(std::int32_t row) const { return At(row, &ScoreChestRewardConfig::CoinReward); }
    float CashReward(std::int32_t row) const { return At(row, &ScoreChestRewardConfig::CashReward); }
    std::int32_t DiamondReward(std::int32_t row) const { return At(row, &ScoreChestRewardConfig::DiamondReward); }
};

extern template class TableReader<ScoreChestRewardConfigList, ScoreChestRewardConfig>;
