#pragma once
// Reader of the GuanqiaRescouse table, resource "Table/table/GuanqiaRescouse" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/GuanqiaRescouse.h"

class GuanqiaRescouseList : public TableReader<GuanqiaRescouseList, GuanqiaRescouse> {
public:
    static constexpr std::string_view kResource = "Table/table/GuanqiaRescouse";
    static constexpr std::string_view kReaderName = "GuanqiaRescouseList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t GroupId(std::int32_t row) const { return At(row, &GuanqiaRescouse::GroupId); }
    const std::optional<std::string>& desc(std::int32_t row) const { return At(row, &GuanqiaRescouse::desc); }
    const std::optional<std::string>& ItemGroup(std::int32_t row) const { return At(row, &GuanqiaRescouse::ItemGroup); }
    std::int32_t time(std::int32_t row) const { return At(row, &GuanqiaRescouse::time); }
};

extern template class TableReader<GuanqiaRescouseList, GuanqiaRescouse>;
