#pragma once
// Reader of the MarkLevel table, resource "Table/table/MarkLevel" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/MarkLevel.h"

class MarkLevelList : public TableReader<MarkLevelList, MarkLevel> {
public:
    static constexpr std::string_view kResource = "Table/table/MarkLevel";
    static constexpr std::string_view kReaderName = "MarkLevelList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    const std::optional<std::string>& MarkerCount_Range(std::int32_t row) const {
        return At(row, &MarkLevel::MarkerCount_Range);
    }
    std::int32_t Marker_Score(std::int32_t row) const { return At(row, &MarkLevel::Marker_Score); }
    const std::optional<std::string>& Barrier_Layer_Range(std::int32_t row) const {
        return At(row, &MarkLevel::Barrier_Layer_Range);
    }
    const std::optional<std::string>& Template_Range(std::int32_t row) const {
        return At(row, &MarkLevel::Template_Range);
    }
};

extern template class TableReader<MarkLevelList, MarkLevel>;
