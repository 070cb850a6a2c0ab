#pragma once
// Reader of the DynamicDifficulty table, resource "Table/table/DynamicDifficulty" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/DynamicDifficulty.h"

class DynamicDifficultyList : public TableReader<DynamicDifficultyList, DynamicDifficulty> {
public:
    static constexpr std::string_view kResource = "Table/table/DynamicDifficulty";
    static constexpr std::string_view kReaderName = "DynamicDifficultyList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Failure_adjustment_times(std::int32_t row) const {
        return At(row, &DynamicDifficulty::Failure_adjustment_times);
    }
    std::int32_t Diff_adjust_degree(std::int32_t row) const { return At(row, &DynamicDifficulty::Diff_adjust_degree); }
    std::int32_t Unlock_clearance_Times(std::int32_t row) const {
        return At(row, &DynamicDifficulty::Unlock_clearance_Times);
    }
    std::int32_t Dynamic_difficulty_control(std::int32_t row) const {
        return At(row, &DynamicDifficulty::Dynamic_difficulty_control);
    }
};

extern template class TableReader<DynamicDifficultyList, DynamicDifficulty>;
