#pragma once
// Reader of the LauncherRescouse table, resource "Table/table/LauncherRescouse" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/LauncherRescouse.h"

class LauncherRescouseList : public TableReader<LauncherRescouseList, LauncherRescouse> {
public:
    static constexpr std::string_view kResource = "Table/table/LauncherRescouse";
    static constexpr std::string_view kReaderName = "LauncherRescouseList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t GroupId(std::int32_t row) const { return At(row, &LauncherRescouse::GroupId); }
    const std::optional<std::string>& desc(std::int32_t row) const { return At(row, &LauncherRescouse::desc); }
    const std::optional<std::string>& Image(std::int32_t row) const { return At(row, &LauncherRescouse::Image); }
    std::int32_t use(std::int32_t row) const { return At(row, &LauncherRescouse::use); }
    std::int32_t unlockType(std::int32_t row) const { return At(row, &LauncherRescouse::unlockType); }
    std::int32_t unlockCount(std::int32_t row) const { return At(row, &LauncherRescouse::unlockCount); }
    std::int32_t modelIndex(std::int32_t row) const { return At(row, &LauncherRescouse::modelIndex); }
};

extern template class TableReader<LauncherRescouseList, LauncherRescouse>;
