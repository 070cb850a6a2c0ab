#pragma once
// Text and epoch helpers over local wall-clock time. Only LongToTime is used (log lines); the rest count local
// milliseconds from the 1970 tick count, so they differ from TimeUtils::CurrentTimeMillis by the zone offset.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

class TimeHelper {
public:
    // Tick count of 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t epoch = engine::DateTime::UnixEpochTicks;

    // Local date and time `seconds` after 1970-01-01 UTC, by default as "yyyy/MM/dd HH:mm:ss".
    static std::string LongToTime(std::int64_t seconds);
    static std::string LongToTime(std::int64_t seconds, std::string_view format);

    // Local wall-clock ms counted from `epoch`.
    static std::int64_t NowMillis();
    static std::int64_t ClientNow();
    static std::int64_t Now();
    static std::int64_t ClientNowSeconds();

    // Whole seconds of `date`'s ticks after `epoch`, toward zero; the date's kind is not looked at.
    static std::int64_t DateTime2Seconds(const engine::DateTime& date);
    static std::string DateTime2SecondsStr(const engine::DateTime& date);
    static std::string DateTime2SecondsStr(const engine::DateTime& date, std::string_view format);

    // Seconds of ClientNowSeconds(): true once `period` has passed since `start`.
    static bool Expired(std::int64_t start, std::int64_t period);
    // Seconds left of `span` after `start`, never below 0.
    static float TimeRemainingSeconds(std::int64_t start, std::int64_t span);
    static std::string TimeRemainingSecondsText(std::int64_t start, std::int64_t span, bool isShort);
    // "MM:SS" when short, else "HH:MM:SS": minutes within the hour, hours modulo 60, seconds toward zero.
    static std::string TimeText(float seconds, bool isShort);
};
