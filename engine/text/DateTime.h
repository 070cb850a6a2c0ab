#pragma once
// A calendar date and time: 100-ns ticks since 0001-01-01 00:00:00 and a kind (unspecified, UTC, local), stored in one
// 64-bit word with the kind in the top two bits, as the runtime's binary form has it. Local time is UTC plus the
// device clock's zone offset at that instant (engine/time DeviceClock: the system's zone rules, or one fixed offset
// that a test or the headless host injects).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    constexpr DateTime() = default;
    // Ticks outside [MinTicks, MaxTicks] are clamped into the range (the runtime throws here).
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) noexcept
        : data_(static_cast<std::uint64_t>(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)) |
                (static_cast<std::uint64_t>(kind) << kKindShift)) {}
    // A calendar date and time; nullopt when a field is out of range (month 13, 30 February, hour 24, ...).
    static std::optional<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                          int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified) noexcept;

    static DateTime UtcNow() noexcept;
    static DateTime Now() noexcept;    // local, through the device clock's zone offset
    static DateTime Today() noexcept;  // Now().Date()
    static constexpr DateTime MinValue() noexcept { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() noexcept { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() noexcept { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    static bool IsLeapYear(int year) noexcept;
    static int DaysInMonth(int year, int month) noexcept;  // 0 for a month outside 1..12

    constexpr std::int64_t Ticks() const noexcept { return static_cast<std::int64_t>(data_ & kTicksMask); }
    constexpr DateTimeKind Kind() const noexcept { return static_cast<DateTimeKind>(data_ >> kKindShift); }
    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    int Hour() const noexcept;
    int Minute() const noexcept;
    int Second() const noexcept;
    int Millisecond() const noexcept;
    engine::DayOfWeek DayOfWeek() const noexcept;
    int DayOfYear() const noexcept;
    DateTime Date() const noexcept;        // midnight of the same day, same kind
    TimeSpan TimeOfDay() const noexcept;

    // The raw stored word (ticks | kind << 62) and back.
    constexpr std::uint64_t DateData() const noexcept { return data_; }
    static DateTime FromDateData(std::uint64_t word) noexcept;
    // The runtime's ToBinary/FromBinary: Utc and Unspecified are the raw word; Local stores the UTC ticks with the
    // local flag and reads back in the current zone.
    std::int64_t ToBinary() const noexcept;
    static DateTime FromBinary(std::int64_t binary) noexcept;

    // Results beyond year 1..9999 clamp to MinValue/MaxValue ticks (the runtime throws). Fractional amounts round to
    // whole milliseconds, as the runtime does.
    DateTime Add(TimeSpan span) const noexcept;
    DateTime Subtract(TimeSpan span) const noexcept { return Add(-span); }
    DateTime AddTicks(std::int64_t ticks) const noexcept;
    DateTime AddMilliseconds(double ms) const noexcept;
    DateTime AddSeconds(double s) const noexcept;
    DateTime AddMinutes(double m) const noexcept;
    DateTime AddHours(double h) const noexcept;
    DateTime AddDays(double d) const noexcept;
    DateTime AddMonths(int months) const noexcept;  // the day clamps to the new month's length
    DateTime AddYears(int years) const noexcept;

    // Kind conversions: Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime, as the runtime does.
    DateTime ToUniversalTime() const noexcept;
    DateTime ToLocalTime() const noexcept;
    static constexpr DateTime SpecifyKind(DateTime d, DateTimeKind kind) noexcept { return DateTime(d.Ticks(), kind); }

    // Milliseconds since 1970-01-01 UTC: a Local value is converted to UTC first, Utc and Unspecified are read as UTC.
    std::int64_t ToUnixTimeMilliseconds() const noexcept;
    std::int64_t ToUnixTimeSeconds() const noexcept;  // toward negative infinity, as the runtime does
    static DateTime FromUnixTimeMilliseconds(std::int64_t ms, DateTimeKind kind = DateTimeKind::Utc) noexcept;
    static DateTime FromUnixTimeSeconds(std::int64_t s, DateTimeKind kind = DateTimeKind::Utc) noexcept;

    // en-US text. The default form is "M/d/yyyy h:mm:ss tt" ("5/6/2024 7:08:09 AM"). Custom patterns take yyyy yy y
    // MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s f..fffffff F..FFFFFFF tt t K z zz zzz, quoted 'literals', \x,
    // and the separators '/' and ':' (en-US: "/" and ":"); the one-letter standard formats d D t T g G s u o O r R.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // Reads text written exactly in `format` (custom pattern letters as above, no standard one-letter formats except
    // "s", "u", "o"). Fails (false / nullopt) on anything else, never throws.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& out,
                              DateTimeKind kind = DateTimeKind::Unspecified) noexcept;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeKind kind = DateTimeKind::Unspecified) noexcept;
    // Reads the common en-US and sortable forms: "yyyy-MM-dd[ HH:mm[:ss[.fffffff]]]", "yyyy-MM-ddTHH:mm:ss[.f][Z]",
    // "yyyy/MM/dd ...", "M/d/yyyy[ h:mm[:ss][ AM|PM]]". A trailing "Z" gives a Utc value converted to local, as the
    // runtime does; everything else is Unspecified.
    static bool TryParse(std::string_view text, DateTime& out) noexcept;
    static std::optional<DateTime> Parse(std::string_view text) noexcept;

    // Order and equality compare ticks only, never the kind (the runtime's rule).
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.Ticks() == b.Ticks(); }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) noexcept {
        return a.Ticks() <=> b.Ticks();
    }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) noexcept {
        return TimeSpan(a.Ticks() - b.Ticks());
    }
    friend DateTime operator+(const DateTime& a, TimeSpan b) noexcept { return a.Add(b); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) noexcept { return a.Add(-b); }
    DateTime& operator+=(TimeSpan b) noexcept { return *this = Add(b); }
    DateTime& operator-=(TimeSpan b) noexcept { return *this = Add(-b); }

private:
    static constexpr int kKindShift = 62;
    static constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;

    std::uint64_t data_ = 0;
};

}  // namespace engine
