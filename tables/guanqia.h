#pragma once
// One row of the guanqia table: a stage (the table has a reader and no user).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct guanqia {
    std::int32_t id = 0;
    std::optional<std::string> name;
    float scale = 0;

    static void DescribeMembers(engine::json::Members<guanqia>& m) {
        m.Field("id", &guanqia::id)
            .Field("name", &guanqia::name)
            .Field("scale", &guanqia::scale);
    }
};
