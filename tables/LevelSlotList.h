#pragma once
// Reader of the LevelSlot table, resource "Table/table/LevelSlot" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/LevelSlot.h"

class LevelSlotList : public TableReader<LevelSlotList, LevelSlot> {
public:
    static constexpr std::string_view kResource = "Table/table/LevelSlot";
    static constexpr std::string_view kReaderName = "LevelSlotList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    const std::optional<std::string>& Reward_value_cash(std::int32_t row) const {
        return At(row, &LevelSlot::Reward_value_cash);
    }
    const std::optional<std::string>& Reward_value_robux(std::int32_t row) const {
        return At(row, &LevelSlot::Reward_value_robux);
    }
    const std::optional<std::string>& Multiple_list(std::int32_t row) const {
        return At(row, &LevelSlot::Multiple_list);
    }
    const std::optional<std::string>& Mul_weight_list(std::int32_t row) const {
        return At(row, &LevelSlot::Mul_weight_list);
    }
};

extern template class TableReader<LevelSlotList, LevelSlot>;
