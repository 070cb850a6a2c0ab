/*
 * Converts between engine ticks, whole seconds, milliseconds and display text. Current-time reads
 * go through NowMillis, which subtracts epoch from the local clock's ticks; Expired and the
 * countdown compare against that same count in seconds. A countdown text takes two steps:
 * TimeRemainingSeconds yields a float, and TimeText splits it into fields. No state is kept, so
 * the calls need no order.
 */
#include "state/TimeHelper.h"

#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"
#include "engine/text/TimeSpan.h"

namespace {
constexpr std::int64_t kTicksPerMs = engine::TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kTicksPerSecond = engine::TimeSpan::TicksPerSecond;

// Brings a 128-bit sum back to 64 bits. A plain cast would drop the high bits and could flip the
// sign; here a value 10 above the 64-bit maximum comes back as the maximum.
std::int64_t Clamp64(__int128 v) {
    if (v > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (v < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

std::string D2(std::int64_t v) { return engine::text::ToString(v, "D2"); }
}  // namespace

std::string TimeHelper::LongToTime(std::int64_t seconds) { return LongToTime(seconds, "yyyy/MM/dd HH:mm:ss"); }

std::string TimeHelper::LongToTime(std::int64_t seconds, std::string_view format) {
    return engine::DateTime::FromUnixTimeSeconds(seconds, engine::DateTimeKind::Utc).ToLocalTime().ToString(format);
}

std::int64_t TimeHelper::NowMillis() { return (engine::DateTime::Now().Ticks() - epoch) / kTicksPerMs; }
std::int64_t TimeHelper::ClientNow() { return NowMillis(); }
std::int64_t TimeHelper::Now() { return NowMillis(); }
std::int64_t TimeHelper::ClientNowSeconds() { return ClientNow() / 1000; }

std::int64_t TimeHelper::DateTime2Seconds(const engine::DateTime& date) {
    return (date.Ticks() - epoch) / kTicksPerSecond;
}

std::string TimeHelper::DateTime2SecondsStr(const engine::DateTime& date) {
    return DateTime2SecondsStr(date, "yyyy/MM/dd HH:mm:ss");
}

std::string TimeHelper::DateTime2SecondsStr(const engine::DateTime& date, std::string_view format) {
    return date.ToString(format);
}

// The sums below run in 128 bits: start and span come from callers' stored values and must not overflow.
bool TimeHelper::Expired(std::int64_t start, std::int64_t period) {
    // The end counts as passed: with start 100 and period 30 this turns true at second 130, where
    // 130 - 100 equals the period.
    return static_cast<__int128>(ClientNowSeconds()) - start >= period;
}

float TimeHelper::TimeRemainingSeconds(std::int64_t start, std::int64_t span) {
    const __int128 left = static_cast<__int128>(start) + span - ClientNowSeconds();
    return left > 0 ? static_cast<float>(Clamp64(left)) : 0.0f;
}

std::string TimeHelper::TimeRemainingSecondsText(std::int64_t start, std::int64_t span, bool isShort) {
    return TimeText(TimeRemainingSeconds(start, span), isShort);
}

std::string TimeHelper::TimeText(float seconds, bool isShort) {
    // A float outside the 64-bit range (or NaN) cannot be converted; such a count shows as its nearest bound / 0.
    std::int64_t total = 0;
    // NaN compares false with both bounds below, so without this test it would reach the cast,
    // which is undefined for it.
    if (std::isnan(seconds)) {
        total = 0;
    } else if (seconds >= 0x1p63f) {
        total = std::numeric_limits<std::int64_t>::max();
    } else if (seconds <= -0x1p63f) {
        total = std::numeric_limits<std::int64_t>::min();
    } else {
        total = static_cast<std::int64_t>(seconds);
    }
    // 3725 seconds gives 62 minutes, 2 within the hour, and 5 seconds: "02:05" here, "01:02:05"
    // once the hour is put in front.
    const std::string mmss = D2(total / 60 % 60) + ":" + D2(total % 60);
    if (isShort) return mmss;
    return D2(total / 3600 % 60) + ":" + mmss;
}
