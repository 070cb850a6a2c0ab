#pragma once
// Reader of the Template table, resource "Table/table/Template" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/Template.h"

class TemplateList : public TableReader<TemplateList, Template> {
public:
    static constexpr std::string_view kResource = "Table/table/Template";
    static constexpr std::string_view kReaderName = "TemplateList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Template_ID(std::int32_t row) const { return At(row, &Template::Template_ID); }
    std::int32_t LV_Type(std::int32_t row) const { return At(row, &Template::LV_Type); }
    const std::optional<std::string>& BarrierGroup_Prefab(std::int32_t row) const {
        return At(row, &Template::BarrierGroup_Prefab);
    }
    const std::optional<std::string>& Rotate_Speed(std::int32_t row) const { return At(row, &Template::Rotate_Speed); }
    const std::optional<std::string>& Rotate_direct(std::int32_t row) const {
        return At(row, &Template::Rotate_direct);
    }
    const std::optional<std::string>& Move_Rule(std::int32_t row) const { return At(row, &Template::Move_Rule); }
    std::int32_t Hardness(std::int32_t row) const { return At(row, &Template::Hardness); }
};

extern template class TableReader<TemplateList, Template>;
