#pragma once
// Reader of the RobuxTarget table, resource "Table/table/RobuxTarget" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/RobuxTarget.h"

class RobuxTargetList : public TableReader<RobuxTargetList, RobuxTarget> {
public:
    static constexpr std::string_view kResource = "Table/table/RobuxTarget";
    static constexpr std::string_view kReaderName = "RobuxTargetList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t id(std::int32_t row) const { return At(row, &RobuxTarget::id); }
    std::int32_t withdrawUSD(std::int32_t row) const { return At(row, &RobuxTarget::withdrawUSD); }
    const std::optional<std::string>& resType(std::int32_t row) const { return At(row, &RobuxTarget::resType); }
    std::int32_t totalAmount(std::int32_t row) const { return At(row, &RobuxTarget::totalAmount); }
    const std::optional<std::string>& hot(std::int32_t row) const { return At(row, &RobuxTarget::hot); }
};

extern template class TableReader<RobuxTargetList, RobuxTarget>;
