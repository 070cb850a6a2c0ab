#pragma once
// One row of the GameplaySkin table: a tower skin; a level uses row level mod row count.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct GameplaySkin {
    std::int32_t ID = 0;
    std::optional<std::string> Jewel_Color;
    std::int32_t Tower_Prefab = 0;
    std::optional<std::string> Barrier_Color;
    std::int32_t Rotation_Angle = 0;
    std::optional<std::string> Tower_radius;

    static void DescribeMembers(engine::json::Members<GameplaySkin>& m) {
        m.Field("ID", &GameplaySkin::ID)
            .Field("Jewel_Color", &GameplaySkin::Jewel_Color)
            .Field("Tower_Prefab", &GameplaySkin::Tower_Prefab)
            .Field("Barrier_Color", &GameplaySkin::Barrier_Color)
            .Field("Rotation_Angle", &GameplaySkin::Rotation_Angle)
            .Field("Tower_radius", &GameplaySkin::Tower_radius);
    }
};
