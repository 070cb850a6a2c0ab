/*
 * Holds one redeem target's values and maps each to its JSON member name for the table reader.
 */
#pragma once
// One row of the RobuxTarget table: a game-currency redeem target ("robux" users).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct RobuxTarget {
    std::int32_t id = 0;
    std::int32_t withdrawUSD = 0;
    std::optional<std::string> resType;
    std::int32_t totalAmount = 0;
    // Text, not a flag: has_value() tells only that a text is present, even if that text is "0".
    std::optional<std::string> hot;

    static void DescribeMembers(engine::json::Members<RobuxTarget>& m) {
        m.Field("id", &RobuxTarget::id)
            .Field("withdrawUSD", &RobuxTarget::withdrawUSD)
            .Field("resType", &RobuxTarget::resType)
            .Field("totalAmount", &RobuxTarget::totalAmount)
            .Field("hot", &RobuxTarget::hot);
    }
};
