#pragma once
// Reader of the EndlessLevel table, resource "Table/table/EndlessLevel" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/EndlessLevel.h"

class EndlessLevelList : public TableReader<EndlessLevelList, EndlessLevel> {
public:
    static constexpr std::string_view kResource = "Table/table/EndlessLevel";
    static constexpr std::string_view kReaderName = "EndlessLevelList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t LvGroup_ID(std::int32_t row) const { return At(row, &EndlessLevel::LvGroup_ID); }
    const std::optional<std::string>& Hardness_queue(std::int32_t row) const {
        return At(row, &EndlessLevel::Hardness_queue);
    }
    const std::optional<std::string>& Layer_Range(std::int32_t row) const {
        return At(row, &EndlessLevel::Layer_Range);
    }
};

extern template class TableReader<EndlessLevelList, EndlessLevel>;
