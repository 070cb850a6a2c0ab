#pragma once
// One row of the MarkLevel table: the carousel levels' settings (only row 0 is read).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct MarkLevel {
    std::optional<std::string> MarkerCount_Range;
    std::int32_t Marker_Score = 0;
    std::optional<std::string> Barrier_Layer_Range;
    std::optional<std::string> Template_Range;

    static void DescribeMembers(engine::json::Members<MarkLevel>& m) {
        m.Field("MarkerCount_Range", &MarkLevel::MarkerCount_Range)
            .Field("Marker_Score", &MarkLevel::Marker_Score)
            .Field("Barrier_Layer_Range", &MarkLevel::Barrier_Layer_Range)
            .Field("Template_Range", &MarkLevel::Template_Range);
    }
};
