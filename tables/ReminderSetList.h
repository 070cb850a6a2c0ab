#pragma once
// Reader of the ReminderSet table, resource "Table/table/ReminderSet" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/ReminderSet.h"

class ReminderSetList : public TableReader<ReminderSetList, ReminderSet> {
public:
    static constexpr std::string_view kResource = "Table/table/ReminderSet";
    static constexpr std::string_view kReaderName = "ReminderSetList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Tip_timing(std::int32_t row) const { return At(row, &ReminderSet::Tip_timing); }
    float Tip_value(std::int32_t row) const { return At(row, &ReminderSet::Tip_value); }
    const std::optional<std::string>& Tip_Chinese(std::int32_t row) const { return At(row, &ReminderSet::Tip_Chinese); }
    const std::optional<std::string>& Tip_English(std::int32_t row) const { return At(row, &ReminderSet::Tip_English); }
    std::int32_t percent_show(std::int32_t row) const { return At(row, &ReminderSet::percent_show); }
    const std::optional<std::string>& tip_icon_robux(std::int32_t row) const {
        return At(row, &ReminderSet::tip_icon_robux);
    }
    const std::optional<std::string>& tip_icon_cash(std::int32_t row) const {
        return At(row, &ReminderSet::tip_icon_cash);
    }
    std::int32_t tip_type(std::int32_t row) const { return At(row, &ReminderSet::tip_type); }
};

extern template class TableReader<ReminderSetList, ReminderSet>;
