#pragma once
// One row of the EndlessLevel table: a group of endless levels: a hardness queue played one entry per won level.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct EndlessLevel {
    std::int32_t LvGroup_ID = 0;
    std::optional<std::string> Hardness_queue;
    std::optional<std::string> Layer_Range;

    static void DescribeMembers(engine::json::Members<EndlessLevel>& m) {
        m.Field("LvGroup_ID", &EndlessLevel::LvGroup_ID)
            .Field("Hardness_queue", &EndlessLevel::Hardness_queue)
            .Field("Layer_Range", &EndlessLevel::Layer_Range);
    }
};
