#pragma once
// One row of the DynamicDifficulty table: difficulty tuning that the level controller keeps and nothing reads.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct DynamicDifficulty {
    std::int32_t Failure_adjustment_times = 0;
    std::int32_t Diff_adjust_degree = 0;
    std::int32_t Unlock_clearance_Times = 0;
    std::int32_t Dynamic_difficulty_control = 0;

    static void DescribeMembers(engine::json::Members<DynamicDifficulty>& m) {
        m.Field("Failure_adjustment_times", &DynamicDifficulty::Failure_adjustment_times)
            .Field("Diff_adjust_degree", &DynamicDifficulty::Diff_adjust_degree)
            .Field("Unlock_clearance_Times", &DynamicDifficulty::Unlock_clearance_Times)
            .Field("Dynamic_difficulty_control", &DynamicDifficulty::Dynamic_difficulty_control);
    }
};
