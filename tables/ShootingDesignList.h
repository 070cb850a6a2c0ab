#pragma once
// Reader of the ShootingDesign table, resource "Table/table/ShootingDesign" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/ShootingDesign.h"

class ShootingDesignList : public TableReader<ShootingDesignList, ShootingDesign> {
public:
    static constexpr std::string_view kResource = "Table/table/ShootingDesign";
    static constexpr std::string_view kReaderName = "ShootingDesignList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t Anger_increase(std::int32_t row) const { return At(row, &ShootingDesign::Anger_increase); }
    std::int32_t Anger_decrease(std::int32_t row) const { return At(row, &ShootingDesign::Anger_decrease); }
    std::int32_t Anger_consume(std::int32_t row) const { return At(row, &ShootingDesign::Anger_consume); }
    std::int32_t Angergroove_show(std::int32_t row) const { return At(row, &ShootingDesign::Angergroove_show); }
    std::int32_t Anger_remind(std::int32_t row) const { return At(row, &ShootingDesign::Anger_remind); }
    const std::optional<std::string>& shoot_accelerate(std::int32_t row) const {
        return At(row, &ShootingDesign::shoot_accelerate);
    }
    const std::optional<std::string>& Barrier_HP(std::int32_t row) const {
        return At(row, &ShootingDesign::Barrier_HP);
    }
};

extern template class TableReader<ShootingDesignList, ShootingDesign>;
