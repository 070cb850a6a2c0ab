#pragma once
// One row of the CashTarget table: a cash redeem target ("dollar" users).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct CashTarget {
    std::int32_t id = 0;
    std::int32_t withdrawUSD = 0;
    std::optional<std::string> resType;
    std::int32_t totalAmount = 0;

    static void DescribeMembers(engine::json::Members<CashTarget>& m) {
        m.Field("id", &CashTarget::id)
            .Field("withdrawUSD", &CashTarget::withdrawUSD)
            .Field("resType", &CashTarget::resType)
            .Field("totalAmount", &CashTarget::totalAmount);
    }
};
