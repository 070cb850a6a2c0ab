#pragma once
// Millisecond spans shared by the SDK's timing rules (caps, refresh periods, back-offs).
#include <cstdint>

class TimeConstant {
public:
    static constexpr std::int64_t ONE_SEC = 1000;
    static constexpr std::int64_t FIVE_SEC = 5000;
    static constexpr std::int64_t ONE_MIN = 60000;
    static constexpr std::int64_t ONE_HOUR = 3600000;
    static constexpr std::int64_t ONE_DAY = 86400000;
    static constexpr std::int64_t THREE_MIN = 180000;
    static constexpr std::int64_t FIVE_MIN = 300000;
    static constexpr std::int64_t HALF_HOUR = 1800000;
    static constexpr std::int64_t TWO_HOUR = 7200000;
};
