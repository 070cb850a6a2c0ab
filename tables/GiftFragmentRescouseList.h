#pragma once
// Reader of the GiftFragmentRescouse table, resource "Table/table/GiftFragmentRescouse" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/GiftFragmentRescouse.h"

class GiftFragmentRescouseList : public TableReader<GiftFragmentRescouseList, GiftFragmentRescouse> {
public:
    static constexpr std::string_view kResource = "Table/table/GiftFragmentRescouse";
    static constexpr std::string_view kReaderName = "GiftFragmentRescouseList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Id(std::int32_t row) const { return At(row, &GiftFragmentRescouse::Id); }
    const std::optional<std::string>& Name(std::int32_t row) const { return At(row, &GiftFragmentRescouse::Name); }
    std::int32_t NeedCount(std::int32_t row) const { return At(row, &GiftFragmentRescouse::NeedCount); }
    std::int32_t WeightsOfPuzzleBubble(std::int32_t row) const {
        return At(row, &GiftFragmentRescouse::WeightsOfPuzzleBubble);
    }
    std::int32_t WeightsOfLuckySpin(std::int32_t row) const {
        return At(row, &GiftFragmentRescouse::WeightsOfLuckySpin);
    }
};

extern template class TableReader<GiftFragmentRescouseList, GiftFragmentRescouse>;
