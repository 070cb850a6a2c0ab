#pragma once
// One row of the ManualLevel table: a hand-made level: level n is row n - 1.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct ManualLevel {
    std::int32_t LV_ID = 0;
    std::int32_t LV_Type = 0;
    std::optional<std::string> TemplateID_Range;
    std::int32_t LV_Layer = 0;
    std::int32_t Hardness = 0;

    static void DescribeMembers(engine::json::Members<ManualLevel>& m) {
        m.Field("LV_ID", &ManualLevel::LV_ID)
            .Field("LV_Type", &ManualLevel::LV_Type)
            .Field("TemplateID_Range", &ManualLevel::TemplateID_Range)
            .Field("LV_Layer", &ManualLevel::LV_Layer)
            .Field("Hardness", &ManualLevel::Hardness);
    }
};
