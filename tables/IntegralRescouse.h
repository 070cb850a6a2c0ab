#pragma once
// One row of the IntegralRescouse table: a points entry (the table has a reader and no user).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct IntegralRescouse {
    std::int32_t GroupId = 0;
    std::optional<std::string> desc;
    std::int32_t use = 0;
    std::int32_t maxIntegral = 0;
    std::int32_t gold = 0;
    std::int32_t money = 0;
    std::int32_t diamonds = 0;

    static void DescribeMembers(engine::json::Members<IntegralRescouse>& m) {
        m.Field("GroupId", &IntegralRescouse::GroupId)
            .Field("desc", &IntegralRescouse::desc)
            .Field("use", &IntegralRescouse::use)
            .Field("maxIntegral", &IntegralRescouse::maxIntegral)
            .Field("gold", &IntegralRescouse::gold)
            .Field("money", &IntegralRescouse::money)
            .Field("diamonds", &IntegralRescouse::diamonds);
    }
};
