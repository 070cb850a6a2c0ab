/*
 * Holds a duration as one signed 64-bit tick count, from which the parts, totals, comparisons and
 * sums are worked out. Constructors and constants reduce their input to ticks at once, so equal
 * durations compare equal however they were built. The binary operators and unary minus clamp at
 * the ends of the range, and the compound assignments inherit that by going through them.
 */
#pragma once
// A signed duration in 100-ns ticks, the unit of DateTime.
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    // At this size the 64-bit range spans about 10.6 million days either way, so the day count
    // fits an int.
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer cannot slip in as a duration without its unit being considered.
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
    // Each part is widened to 64 bits before it is multiplied: 600,000 hours is 2,160,000,000
    // seconds, already too many for a 32-bit int. Parts need not be normalised, so 90 minutes is
    // the same as 1 hour 30.
    constexpr TimeSpan(int hours, int minutes, int seconds) noexcept
        : ticks_((std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) * TicksPerSecond) {}
    // With four or more arguments the first one is days, while the three-argument form starts at
    // hours; adding an argument therefore shifts the meaning of the others.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0) noexcept
        : ticks_(((std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) *
                      1000 +
                  milliseconds) *
                 TicksPerMillisecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }
    // The runtime rounds these to whole milliseconds; values beyond the range saturate instead of throwing.
    static TimeSpan FromMilliseconds(double ms) noexcept;
    static TimeSpan FromSeconds(double s) noexcept;
    static TimeSpan FromMinutes(double m) noexcept;
    static TimeSpan FromHours(double h) noexcept;
    static TimeSpan FromDays(double d) noexcept;
    static constexpr TimeSpan Zero() noexcept { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() noexcept { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() noexcept { return TimeSpan(INT64_MIN); }

    constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    // Components of the duration, each with the duration's sign (the runtime's: -90 s is Minutes -1, Seconds -30).
    constexpr int Days() const noexcept { return static_cast<int>(ticks_ / TicksPerDay); }
    // Division and remainder both truncate toward zero, which is what carries the sign into each
    // part. For 90,061.5 s the parts are 1 day, 1 hour, 1 minute, 1 second and 500 ms.
    constexpr int Hours() const noexcept { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const noexcept { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const noexcept { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const noexcept { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    // The totals express the whole duration in one unit, fraction included: 90 minutes has
    // TotalHours 1.5 but Hours 1. Tick counts beyond 2^53 may be rounded by the conversion to
    // double.
    double TotalDays() const noexcept { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const noexcept { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const noexcept { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const noexcept { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const noexcept { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const noexcept { return TimeSpan(ticks_ < 0 && ticks_ != INT64_MIN ? -ticks_ : ticks_); }
    TimeSpan Negate() const noexcept { return -*this; }

    // "[-][d.]hh:mm:ss[.fffffff]", the runtime's constant form.
    std::string ToString() const;

    // Sums beyond the range saturate at MinValue/MaxValue rather than wrap.
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) noexcept {
        std::int64_t r = 0;
        // A sum overflows only when both operands have the same sign, so the sign of b alone tells
        // which end was passed.
        if (__builtin_add_overflow(a.ticks_, b.ticks_, &r)) return b.ticks_ < 0 ? MinValue() : MaxValue();
        return TimeSpan(r);
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) noexcept {
        std::int64_t r = 0;
        // A difference overflows only when the signs differ: taking a positive b away can only
        // have run off the low end.
        if (__builtin_sub_overflow(a.ticks_, b.ticks_, &r)) return b.ticks_ > 0 ? MinValue() : MaxValue();
        return TimeSpan(r);
    }
    // INT64_MIN has no positive counterpart, so it becomes MaxValue; negating that again gives
    // INT64_MIN + 1, not the starting value.
    friend constexpr TimeSpan operator-(TimeSpan a) noexcept { return TimeSpan(a.ticks_ == INT64_MIN ? INT64_MAX : -a.ticks_); }
    TimeSpan& operator+=(TimeSpan b) noexcept { return *this = *this + b; }
    TimeSpan& operator-=(TimeSpan b) noexcept { return *this = *this - b; }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
