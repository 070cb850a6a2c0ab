#pragma once
// One row of the CurveControl table: one band of the reward curve: the progress band it serves and its reward
// factor.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct CurveControl {
    std::int32_t Wz_RangeID = 0;
    float Target_rate_min = 0;
    float Target_rate_max = 0;
    float Augment_factor_min = 0;
    float Augment_factor_max = 0;
    std::int32_t Extra_decimal_place = 0;
    float Robux_minimum = 0;
    float Cash_minimum = 0;

    static void DescribeMembers(engine::json::Members<CurveControl>& m) {
        m.Field("Wz_RangeID", &CurveControl::Wz_RangeID)
            .Field("Target_rate_min", &CurveControl::Target_rate_min)
            .Field("Target_rate_max", &CurveControl::Target_rate_max)
            .Field("Augment_factor_min", &CurveControl::Augment_factor_min)
            .Field("Augment_factor_max", &CurveControl::Augment_factor_max)
            .Field("Extra_decimal_place", &CurveControl::Extra_decimal_place)
            .Field("Robux_minimum", &CurveControl::Robux_minimum)
            .Field("Cash_minimum", &CurveControl::Cash_minimum);
    }
};
