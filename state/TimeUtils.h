#pragma once
// The program's clocks: device time (ms since 1970 UTC), device uptime, the zone offset, local day and hour numbers,
// and a network clock that survives app restarts (not device restarts) by storing one network reading with the
// uptime at which it was taken. Main thread only; the network fetch itself runs on a worker and answers through the
// dispatcher.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"
#include "framework/Delegates.h"

class TimeUtils {
public:
    using NetTimeListener = Tsrn::Action<std::int64_t>;

    static constexpr std::int32_t SECONDS_IN_DAY = 86400;
    static constexpr std::int64_t MILLIS_IN_DAY = 86400000;
    static constexpr std::int64_t MILLIS_IN_HOUR = 3600000;
    // Day labels; nothing reads them.
    static constexpr std::int32_t NATIVE = 0;
    static constexpr std::int32_t TODAY = 1;
    static constexpr std::int32_t YESTODAY = 2;
    static constexpr std::int32_t THE_DAY_BEFORE_YESTERDA = 3;

    // Stored together after every successful fetch, as 64-bit decimal text.
    inline static const std::string kNetworkTimeKey = "networkTime";
    inline static const std::string kLastGetNetworkTimeMillsKey = "lastGetNetworkTimeMills";

    // 1970-01-01 00:00:00 UTC in local time, taken when first asked for.
    static engine::DateTime startTime();
    inline static std::int64_t networkTime = 0;              // ms, at the last fetch
    inline static std::int64_t lastGetNetworkTimeMills = 0;  // uptime ms at that fetch
    inline static std::vector<NetTimeListener> list;         // callers waiting for the network time
    inline static bool isLoading = false;

    // Device clock, ms since 1970 UTC.
    static std::int64_t CurrentTimeMillis();
    // A date without a kind counts as local time; whole ms toward zero.
    static std::int64_t ToUnixMillis(const engine::DateTime& date);
    // Device uptime in ms; the device clock when the platform fails or answers 0.
    static std::int64_t elapsedRealtime();
    // Zone offset at that instant in ms; 0 when the platform fails.
    static std::int64_t getOffset(std::int64_t ms);
    static std::int64_t toDay(std::int64_t ms);
    static std::int64_t toHour(std::int64_t ms);
    static bool isSameDayOfMillis(std::int64_t ms1, std::int64_t ms2);

    // Network time now in ms when a reading is known (in memory or stored since the last device start); otherwise 0,
    // one fetch is started unless one is running, and `callback` (if any) hears the result later.
    static std::int64_t getNetNowTime(NetTimeListener callback = {});
    // The fetch's receiver (main thread): seconds since 1970 as text, or no text after a failed fetch.
    static void networkTimeCallBack(std::optional<std::string> text);

    // UTC seconds now, rounded to the nearest second, in decimal.
    static std::string GetTimeStamp();
    // The local date and time of a text of seconds since 1970; startTime() when the text is not a number.
    static engine::DateTime GetTime(std::string_view seconds);
};
