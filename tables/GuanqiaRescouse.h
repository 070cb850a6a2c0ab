#pragma once
// One row of the GuanqiaRescouse table: a stage entry (the table has a reader and no user).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct GuanqiaRescouse {
    std::int32_t GroupId = 0;
    std::optional<std::string> desc;
    std::optional<std::string> ItemGroup;
    std::int32_t time = 0;

    static void DescribeMembers(engine::json::Members<GuanqiaRescouse>& m) {
        m.Field("GroupId", &GuanqiaRescouse::GroupId)
            .Field("desc", &GuanqiaRescouse::desc)
            .Field("ItemGroup", &GuanqiaRescouse::ItemGroup)
            .Field("time", &GuanqiaRescouse::time);
    }
};
