#pragma once
// Reader of the CurveControl table, resource "Table/table/CurveControl" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/CurveControl.h"

class CurveControlList : public TableReader<CurveControlList, CurveControl> {
public:
    static constexpr std::string_view kResource = "Table/table/CurveControl";
    static constexpr std::string_view kReaderName = "CurveControlList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Wz_RangeID(std::int32_t row) const { return At(row, &CurveControl::Wz_RangeID); }
    float Target_rate_min(std::int32_t row) const { return At(row, &CurveControl::Target_rate_min); }
    float Target_rate_max(std::int32_t row) const { return At(row, &CurveControl::Target_rate_max); }
    float Augment_factor_min(std::int32_t row) const { return At(row, &CurveControl::Augment_factor_min); }
    float Augment_factor_max(std::int32_t row) const { return At(row, &CurveControl::Augment_factor_max); }
    std::int32_t Extra_decimal_place(std::int32_t row) const { return At(row, &CurveControl::Extra_decimal_place); }
    float Robux_minimum(std::int32_t row) const { return At(row, &CurveControl::Robux_minimum); }
    float Cash_minimum(std::int32_t row) const { return At(row, &CurveControl::Cash_minimum); }
};

extern template class TableReader<CurveControlList, CurveControl>;
