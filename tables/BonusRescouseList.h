#pragma once
// Reader of the BonusRescouse table, resource "Table/table/BonusRescouse" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/BonusRescouse.h"

class BonusRescouseList : public TableReader<BonusRescouseList, BonusRescouse> {
public:
    static constexpr std::string_view kResource = "Table/table/BonusRescouse";
    static constexpr std::string_view kReaderName = "BonusRescouseList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t GroupId(std::int32_t row) const { return At(row, &BonusRescouse::GroupId); }
    const std::optional<std::string>& desc(std::int32_t row) const { return At(row, &BonusRescouse::desc); }
    std::int32_t use(std::int32_t row) const { return At(row, &BonusRescouse::use); }
    std::int32_t maxLevel(std::int32_t row) const { return At(row, &BonusRescouse::maxLevel); }
};

extern template class TableReader<BonusRescouseList, BonusRescouse>;
