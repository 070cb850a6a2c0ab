#pragma once
// Reader of the GuanqiaGroupRescouse table, resource "Table/table/GuanqiaGroupRescouse" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/GuanqiaGroupRescouse.h"

class GuanqiaGroupRescouseList : public TableReader<GuanqiaGroupRescouseList, GuanqiaGroupRescouse> {
public:
    static constexpr std::string_view kResource = "Table/table/GuanqiaGroupRescouse";
    static constexpr std::string_view kReaderName = "GuanqiaGroupRescouseList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Id(std::int32_t row) const { return At(row, &GuanqiaGroupRescouse::Id); }
    const std::optional<std::string>& Levels(std::int32_t row) const { return At(row, &GuanqiaGroupRescouse::Levels); }
    const std::optional<std::string>& GroupId(std::int32_t row) const {
        return At(row, &GuanqiaGroupRescouse::GroupId);
    }
};

extern template class TableReader<GuanqiaGroupRescouseList, GuanqiaGroupRescouse>;
