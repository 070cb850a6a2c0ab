#pragma once
// One row of the TestData table: a test row (the table has a reader and no user).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct TestData {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::optional<std::string> title;
    std::optional<std::string> introduce;
    std::int32_t totalAmount = 0;
    double CD = 0;
    std::optional<std::string> Level;

    static void DescribeMembers(engine::json::Members<TestData>& m) {
        m.Field("id", &TestData::id)
            .Field("type", &TestData::type)
            .Field("title", &TestData::title)
            .Field("introduce", &TestData::introduce)
            .Field("totalAmount", &TestData::totalAmount)
            .Field("CD", &TestData::CD)
            .Field("Level", &TestData::Level);
    }
};
