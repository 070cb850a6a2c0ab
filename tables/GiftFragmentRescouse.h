#pragma once
// One row of the GiftFragmentRescouse table: a gift whose fragments are collected.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct GiftFragmentRescouse {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::int32_t NeedCount = 0;
    std::int32_t WeightsOfPuzzleBubble = 0;
    std::int32_t WeightsOfLuckySpin = 0;

    // Lists of rows are compared by value (the stored gift lists read back to the same records).
    friend bool operator==(const GiftFragmentRescouse&, const GiftFragmentRescouse&) = default;

    static void DescribeMembers(engine::json::Members<GiftFragmentRescouse>& m) {
        m.Field("Id", &GiftFragmentRescouse::Id)
            .Field("Name", &GiftFragmentRescouse::Name)
            .Field("NeedCount", &GiftFragmentRescouse::NeedCount)
            .Field("WeightsOfPuzzleBubble", &GiftFragmentRescouse::WeightsOfPuzzleBubble)
            .Field("WeightsOfLuckySpin", &GiftFragmentRescouse::WeightsOfLuckySpin);
    }
};
