/*
 * Turns floating-point units into tick counts and tick counts into text. The From functions hand
 * their unit's length in milliseconds to one helper, so they share its rounding and limits.
 * Printing splits an unsigned magnitude from days down to ticks.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);

// The runtime's interval rule: round to whole milliseconds, half away from zero. NaN gives zero; beyond the range
// saturates (the runtime throws there).
TimeSpan Interval(double value, double msPerUnit) noexcept {
    // NaN fails both range tests below and would reach the integer cast, which is undefined for
    // it.
    if (std::isnan(value)) return TimeSpan::Zero();
    // The cast below truncates toward zero, so the added half does the rounding: 1.5 ms becomes
    // 2.0 and -1.5 ms becomes -2.0.
    const double ms = value * msPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (ms >= kMaxMilliseconds) return TimeSpan::MaxValue();
    if (ms <= -kMaxMilliseconds) return TimeSpan::MinValue();
    return TimeSpan(static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

void Append2(std::string& s, int v) {
    s.push_back(static_cast<char>('0' + v / 10));
    s.push_back(static_cast<char>('0' + v % 10));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) noexcept { return Interval(ms, 1); }
TimeSpan TimeSpan::FromSeconds(double s) noexcept { return Interval(s, 1000); }
TimeSpan TimeSpan::FromMinutes(double m) noexcept { return Interval(m, 60'000); }
TimeSpan TimeSpan::FromHours(double h) noexcept { return Interval(h, 3'600'000); }
TimeSpan TimeSpan::FromDays(double d) noexcept { return Interval(d, 86'400'000); }

std::string TimeSpan::ToString() const {
    std::string s;
    // Negated as unsigned, since the magnitude of INT64_MIN does not fit a signed 64-bit integer.
    std::uint64_t t = ticks_ < 0 ? ~static_cast<std::uint64_t>(ticks_) + 1u : static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) s.push_back('-');
    const std::uint64_t days = t / TicksPerDay;
    t %= TicksPerDay;
    if (days != 0) {
        s += std::to_string(days);
        s.push_back('.');
    }
    Append2(s, static_cast<int>(t / TicksPerHour));
    s.push_back(':');
    Append2(s, static_cast<int>(t / TicksPerMinute % 60));
    s.push_back(':');
    Append2(s, static_cast<int>(t / TicksPerSecond % 60));
    const auto fraction = static_cast<int>(t % TicksPerSecond);
    if (fraction != 0) {
        s.push_back('.');
        std::string f = std::to_string(fraction);
        // A nonzero fraction has 1 to 7 digits, so the count never goes below zero: 50 ms is
        // 500000 ticks and prints as ".0500000".
        s.append(7 - f.size(), '0');
        s += f;
    }
    return s;
}

}  // namespace engine
