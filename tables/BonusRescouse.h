#pragma once
// One row of the BonusRescouse table: a bonus entry (the table has a reader and no user).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct BonusRescouse {
    std::int32_t GroupId = 0;
    std::optional<std::string> desc;
    std::int32_t use = 0;
    std::int32_t maxLevel = 0;

    static void DescribeMembers(engine::json::Members<BonusRescouse>& m) {
        m.Field("GroupId", &BonusRescouse::GroupId)
            .Field("desc", &BonusRescouse::desc)
            .Field("use", &BonusRescouse::use)
            .Field("maxLevel", &BonusRescouse::maxLevel);
    }
};
