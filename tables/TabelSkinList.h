#pragma once
// Reader of the TabelSkin table, resource "Table/table/TabelSkin" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/TabelSkin.h"

class TabelSkinList : public TableReader<TabelSkinList, TabelSkin> {
public:
    static constexpr std::string_view kResource = "Table/table/TabelSkin";
    static constexpr std::string_view kReaderName = "TabelSkinList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t id(std::int32_t row) const { return At(row, &TabelSkin::id); }
    std::int32_t type(std::int32_t row) const { return At(row, &TabelSkin::type); }
    const std::optional<std::string>& title(std::int32_t row) const { return At(row, &TabelSkin::title); }
    const std::optional<std::string>& introduce(std::int32_t row) const { return At(row, &TabelSkin::introduce); }
    std::int32_t totalAmount(std::int32_t row) const { return At(row, &TabelSkin::totalAmount); }
    double CD(std::int32_t row) const { return At(row, &TabelSkin::CD); }
    const std::optional<std::string>& Level(std::int32_t row) const { return At(row, &TabelSkin::Level); }
};

extern template class TableReader<TabelSkinList, TabelSkin>;
