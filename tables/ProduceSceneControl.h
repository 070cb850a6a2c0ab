/*
 * Holds one row's values and maps each to its JSON member name, so the table reader can fill it
 * from text. Rows are handed out as shared objects, so changing a field changes it for every
 * holder of that row.
 */
#pragma once
// One row of the ProduceSceneControl table: when a reward popup fires; row k - 1 serves reward scene k.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct ProduceSceneControl {
    // Plain data for lookups by position: reordering the table's rows moves settings to other
    // scenes even if these ids stay the same.
    std::int32_t Scene_ID = 0;
    std::optional<std::string> produce_scene;
    std::int32_t Occur_frequency = 0;
    float Occur_rate = 0;
    std::optional<std::string> produce_ratio;
    // The spelling is also the JSON name registered below; altering that string alone would list
    // the new name as missing, and the column would read 0.
    std::int32_t produce_scen_enable = 0;
    std::int32_t unlock_LV = 0;
    std::int32_t Free_count = 0;
    std::int32_t success_account = 0;

    static void DescribeMembers(engine::json::Members<ProduceSceneControl>& m) {
        m.Field("Scene_ID", &ProduceSceneControl::Scene_ID)
            .Field("produce_scene", &ProduceSceneControl::produce_scene)
            .Field("Occur_frequency", &ProduceSceneControl::Occur_frequency)
            .Field("Occur_rate", &ProduceSceneControl::Occur_rate)
            .Field("produce_ratio", &ProduceSceneControl::produce_ratio)
            .Field("produce_scen_enable", &ProduceSceneControl::produce_scen_enable)
            .Field("unlock_LV", &ProduceSceneControl::unlock_LV)
            .Field("Free_count", &ProduceSceneControl::Free_count)
            .Field("success_account", &ProduceSceneControl::success_account);
    }
};
