#pragma once
// Reader of the CashTarget table, resource "Table/table/CashTarget" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/CashTarget.h"

class CashTargetList : public TableReader<CashTargetList, CashTarget> {
public:
    static constexpr std::string_view kResource = "Table/table/CashTarget";
    static constexpr std::string_view kReaderName = "CashTargetList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t id(std::int32_t row) const { return At(row, &CashTarget::id); }
    std::int32_t withdrawUSD(std::int32_t row) const { return At(row, &CashTarget::withdrawUSD); }
    const std::optional<std::string>& resType(std::int32_t row) const { return At(row, &CashTarget::resType); }
    std::int32_t totalAmount(std::int32_t row) const { return At(row, &CashTarget::totalAmount); }
};

extern template class TableReader<CashTargetList, CashTarget>;
