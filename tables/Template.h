#pragma once
// One row of the Template table: a barrier-ring template (per ring: barrier group, speed, direction, motion rule, as
// comma lists), found by id or drawn by hardness.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct Template {
    std::int32_t Template_ID = 0;
    std::int32_t LV_Type = 0;
    std::optional<std::string> BarrierGroup_Prefab;
    std::optional<std::string> Rotate_Speed;
    std::optional<std::string> Rotate_direct;
    std::optional<std::string> Move_Rule;
    std::int32_t Hardness = 0;

    static void DescribeMembers(engine::json::Members<Template>& m) {
        m.Field("Template_ID", &Template::Template_ID)
            .Field("LV_Type", &Template::LV_Type)
            .Field("BarrierGroup_Prefab", &Template::BarrierGroup_Prefab)
            .Field("Rotate_Speed", &Template::Rotate_Speed)
            .Field("Rotate_direct", &Template::Rotate_direct)
            .Field("Move_Rule", &Template::Move_Rule)
            .Field("Hardness", &Template::Hardness);
    }
};
