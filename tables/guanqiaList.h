#pragma once
// Reader of the guanqia table, resource "Table/table/guanqia" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/guanqia.h"

class guanqiaList : public TableReader<guanqiaList, guanqia> {
public:
    static constexpr std::string_view kResource = "Table/table/guanqia";
    static constexpr std::string_view kReaderName = "guanqiaList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t id(std::int32_t row) const { return At(row, &guanqia::id); }
    const std::optional<std::string>& name(std::int32_t row) const { return At(row, &guanqia::name); }
    float scale(std::int32_t row) const { return At(row, &guanqia::scale); }
};

extern template class TableReader<guanqiaList, guanqia>;
