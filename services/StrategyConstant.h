#pragma once
// Function ids of the strategy service and the zone-code member name.
#include <cstdint>
#include <string>

struct StrategyConstant {
    static constexpr std::int32_t FUN_ID_APP = 123;  // defined, not used
    static constexpr std::int32_t FUN_ID_AD = 125;
    static constexpr std::int32_t FUN_ID_AD_TYPE = 132;
    static constexpr std::int32_t FUN_ID_TABLES = 139;
};

struct StrategyField {
    inline static const std::string KEY_ZONE_CODE = "zc";
};
