#pragma once
// Reader of the ManualLevel table, resource "Table/table/ManualLevel" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/ManualLevel.h"

class ManualLevelList : public TableReader<ManualLevelList, ManualLevel> {
public:
    static constexpr std::string_view kResource = "Table/table/ManualLevel";
    static constexpr std::string_view kReaderName = "ManualLevelList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t LV_ID(std::int32_t row) const { return At(row, &ManualLevel::LV_ID); }
    std::int32_t LV_Type(std::int32_t row) const { return At(row, &ManualLevel::LV_Type); }
    const std::optional<std::string>& TemplateID_Range(std::int32_t row) const {
        return At(row, &ManualLevel::TemplateID_Range);
    }
    std::int32_t LV_Layer(std::int32_t row) const { return At(row, &ManualLevel::LV_Layer); }
    std::int32_t Hardness(std::int32_t row) const { return At(row, &ManualLevel::Hardness); }
};

extern template class TableReader<ManualLevelList, ManualLevel>;
