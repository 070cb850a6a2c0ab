#pragma once
// Reader of the ItemListRescouse table, resource "Table/table/ItemListRescouse" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/ItemListRescouse.h"

class ItemListRescouseList : public TableReader<ItemListRescouseList, ItemListRescouse> {
public:
    static constexpr std::string_view kResource = "Table/table/ItemListRescouse";
    static constexpr std::string_view kReaderName = "ItemListRescouseList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t id(std::int32_t row) const { return At(row, &ItemListRescouse::id); }
    const std::optional<std::string>& name(std::int32_t row) const { return At(row, &ItemListRescouse::name); }
    std::int32_t scale(std::int32_t row) const { return At(row, &ItemListRescouse::scale); }
    std::int32_t ItemType(std::int32_t row) const { return At(row, &ItemListRescouse::ItemType); }
};

extern template class TableReader<ItemListRescouseList, ItemListRescouse>;
