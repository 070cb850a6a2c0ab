#pragma once
// Reader of the GameplaySkin table, resource "Table/table/GameplaySkin" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/GameplaySkin.h"

class GameplaySkinList : public TableReader<GameplaySkinList, GameplaySkin> {
public:
    static constexpr std::string_view kResource = "Table/table/GameplaySkin";
    static constexpr std::string_view kReaderName = "GameplaySkinList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t ID(std::int32_t row) const { return At(row, &GameplaySkin::ID); }
    const std::optional<std::string>& Jewel_Color(std::int32_t row) const {
        return At(row, &GameplaySkin::Jewel_Color);
    }
    std::int32_t Tower_Prefab(std::int32_t row) const { return At(row, &GameplaySkin::Tower_Prefab); }
    const std::optional<std::string>& Barrier_Color(std::int32_t row) const {
        return At(row, &GameplaySkin::Barrier_Color);
    }
    std::int32_t Rotation_Angle(std::int32_t row) const { return At(row, &GameplaySkin::Rotation_Angle); }
    const std::optional<std::string>& Tower_radius(std::int32_t row) const {
        return At(row, &GameplaySkin::Tower_radius);
    }
};

extern template class TableReader<GameplaySkinList, GameplaySkin>;
