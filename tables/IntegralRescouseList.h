#pragma once
// Reader of the IntegralRescouse table, resource "Table/table/IntegralRescouse" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/IntegralRescouse.h"

class IntegralRescouseList : public TableReader<IntegralRescouseList, IntegralRescouse> {
public:
    static constexpr std::string_view kResource = "Table/table/IntegralRescouse";
    static constexpr std::string_view kReaderName = "IntegralRescouseList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t GroupId(std::int32_t row) const { return At(row, &IntegralRescouse::GroupId); }
    const std::optional<std::string>& desc(std::int32_t row) const { return At(row, &IntegralRescouse::desc); }
    std::int32_t use(std::int32_t row) const { return At(row, &IntegralRescouse::use); }
    std::int32_t maxIntegral(std::int32_t row) const { return At(row, &IntegralRescouse::maxIntegral); }
    std::int32_t gold(std::int32_t row) const { return At(row, &IntegralRescouse::gold); }
    std::int32_t money(std::int32_t row) const { return At(row, &IntegralRescouse::money); }
    std::int32_t diamonds(std::int32_t row) const { return At(row, &IntegralRescouse::diamonds); }
};

extern template class TableReader<IntegralRescouseList, IntegralRescouse>;
