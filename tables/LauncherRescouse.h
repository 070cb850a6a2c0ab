/*
 * Holds one launcher-shop row and pairs its JSON column names with the members they fill.
 */
#pragma once
// One row of the LauncherRescouse table: a launcher-shop entry; cell i is row i.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct LauncherRescouse {
    // Numbers start at 0, so an unfilled one looks the same as a stored 0; desc and Image can show
    // absence.
    std::int32_t GroupId = 0;
    std::optional<std::string> desc;
    std::optional<std::string> Image;
    std::int32_t use = 0;
    std::int32_t unlockType = 0;
    std::int32_t unlockCount = 0;
    std::int32_t modelIndex = 0;

    // The quoted names are the table's column names, so renaming a member must leave them
    // unchanged.
    static void DescribeMembers(engine::json::Members<LauncherRescouse>& m) {
        m.Field("GroupId", &LauncherRescouse::GroupId)
            .Field("desc", &LauncherRescouse::desc)
            .Field("Image", &LauncherRescouse::Image)
            .Field("use", &LauncherRescouse::use)
            .Field("unlockType", &LauncherRescouse::unlockType)
            .Field("unlockCount", &LauncherRescouse::unlockCount)
            .Field("modelIndex", &LauncherRescouse::modelIndex);
    }
};
