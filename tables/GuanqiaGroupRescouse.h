#pragma once
// One row of the GuanqiaGroupRescouse table: a stage group (the table has a reader and no user).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct GuanqiaGroupRescouse {
    std::int32_t Id = 0;
    std::optional<std::string> Levels;
    std::optional<std::string> GroupId;

    static void DescribeMembers(engine::json::Members<GuanqiaGroupRescouse>& m) {
        m.Field("Id", &GuanqiaGroupRescouse::Id)
            .Field("Levels", &GuanqiaGroupRescouse::Levels)
            .Field("GroupId", &GuanqiaGroupRescouse::GroupId);
    }
};
