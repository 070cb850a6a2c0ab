/*
 * Converts between a count of 100 ns ticks since 0001-01-01 and calendar fields, text, Unix time
 * and a 64-bit binary form. The tick count and kind are the only state, so calendar getters split
 * the ticks afresh through ToCivil. Formatting expands a one-letter format into a custom pattern
 * and walks it. Parsing walks the same pattern language into Fields, which Build checks and turns
 * into a value. Zone offsets come from the device clock, looked up by UTC instant. Arithmetic
 * saturates at MinTicks and MaxTicks instead of wrapping, and bad text or patterns give false,
 * nullopt or an empty string.
 */
#include "engine/text/DateTime.h"

#include <array>
#include <cmath>

#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Day counts of whole Gregorian cycles: 400 * 365 + 97 leap days, 100 * 365 + 24, and 4 * 365 + 1.
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;
// Bit 63 marks a local value in the binary form. kTicksCeiling is 2^62, the modulus by which
// ToBinary wraps a negative UTC tick count and FromBinary unwraps it.
constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
// Millisecond count of the whole range plus one: a shift this large leaves the range from any
// starting date, so AddScaled can saturate without computing it.
constexpr double kMaxMillis = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond) + 1;

// Entry m - 1 holds the days before month m, and entry m minus entry m - 1 is the month's length.
// The thirteenth entry, the year's length, stops the month search in ToCivil.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Indexed by DayOfWeek, so Sunday must stay first here and in kDayAbbrev.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool Leap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// Days from 0001-01-01 to 1 January of the year. For 2024, y is 2023: 738395 + 505 - 20 + 5 =
// 738885.
std::int64_t DaysBeforeYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
    int year, month, day, dayOfYear;  // dayOfYear 1-based
};

// Peels off 400, 100, 4 and 1-year cycles from the day number, largest first, then finds the month
// in the cumulative table. Ticks must not be negative, since the divisions truncate toward zero.
Civil ToCivil(std::int64_t ticks) {
    std::int64_t n = ticks / kTicksPerDay;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4, one century too
    // many. Holding it at 3 keeps 31 December 2000 in year 2000.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / 365;
    // Same correction for the leap day at the end of a four-year cycle: day 1460 / 365 gives 4,
    // but it is still the fourth year's 31 December.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const auto& days = Leap(c.year) ? kDaysToMonth366 : kDaysToMonth365;
    // n is a zero-based day of the year here, so in a leap year n = 60 passes entries 31 and 60
    // and lands on month 3, day 1.
    int m = 1;
    while (n >= days[static_cast<std::size_t>(m)]) ++m;
    c.month = m;
    c.day = static_cast<int>(n) - days[static_cast<std::size_t>(m - 1)] + 1;
    return c;
}

std::int64_t ClampTicks(std::int64_t t) {
    return t < DateTime::MinTicks ? DateTime::MinTicks : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
}

// The zone's offset in ticks at the instant `utcTicks` names.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    constexpr std::int64_t perMs = TimeSpan::TicksPerMillisecond;
    const std::int64_t d = utcTicks - DateTime::UnixEpochTicks;
    // Rounds toward negative infinity, so an instant one tick before the epoch asks for
    // millisecond -1 and not 0, which could lie on the other side of a zone change.
    const std::int64_t ms = d >= 0 ? d / perMs : -((-d + perMs - 1) / perMs);
    return GetDeviceClock().ZoneOffsetMsAt(ms) * perMs;
}

// The offset local wall time `localTicks` has. A wall time that occurs twice (clocks set back) or never (clocks set
// forward) takes the smaller offset of the two around it, the zone's standard time, as the runtime does.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    // The offset is needed to find the instant and the instant to find the offset, so the offsets
    // about a day either side serve as candidates. Equal candidates settle it at once.
    const std::int64_t before = OffsetAtUtc(localTicks - kTicksPerDay);
    const std::int64_t after = OffsetAtUtc(localTicks + kTicksPerDay);
    if (before == after) return before;
    // A candidate fits when the instant it implies really has that offset. With +2h changing to
    // +1h at 01:00 UTC, wall time 02:30 occurs twice: 00:30 UTC has +2h and 01:30 UTC has +1h, so
    // both fit and +1h is taken. In the forward change neither fits, and the smaller is taken
    // again.
    const bool beforeFits = OffsetAtUtc(localTicks - before) == before;
    const bool afterFits = OffsetAtUtc(localTicks - after) == after;
    if (beforeFits != afterFits) return beforeFits ? before : after;
    return before < after ? before : after;
}

// Addition overflows only when both operands have the same sign, so the sign of b tells which end
// of the range to return.
std::int64_t AddClamped(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b < 0 ? DateTime::MinTicks : DateTime::MaxTicks;
    return ClampTicks(r);
}

// The minus sign is not counted in width, and a number longer than width is written whole.
void AppendPadded(std::string& s, std::int64_t v, int width) {
    std::string d = std::to_string(v < 0 ? -v : v);
    if (v < 0) s.push_back('-');
    for (int i = static_cast<int>(d.size()); i < width; ++i) s.push_back('0');
    s += d;
}

// Length of the run of equal characters starting at i, at least 1. The pattern walkers use it to
// tell "d" from "dddd" and to step over the run.
int RepeatCount(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Standard one-letter formats, expanded to their en-US custom patterns.
std::string_view ExpandStandard(char c) {
    // An unknown letter gives an empty view, which ToString turns into an empty string.
    switch (c) {
        case 'd': return "M/d/yyyy";
        case 'D': return "dddd, MMMM d, yyyy";
        case 't': return "h:mm tt";
        case 'T': return "h:mm:ss tt";
        case 'f': return "dddd, MMMM d, yyyy h:mm tt";
        case 'F': return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 'M':
        case 'm': return "MMMM d";
        case 'Y':
        case 'y': return "MMMM yyyy";
        // Separators are quoted so that both walkers take them as literals. TryParseExact uses
        // this pattern and those of 'u' and 'o' for reading too.
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        // The 'Z' is a quoted literal: writing does not convert the value to UTC, and reading it
        // sets no offset, so the caller's kind stands.
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        default: return {};
    }
}

void AppendOffset(std::string& s, std::int64_t offsetTicks, int count) {
    s.push_back(offsetTicks < 0 ? '-' : '+');
    const std::int64_t m = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    // An offset of five and a half hours gives "+5" for count 1, "+05" for 2 and "+05:30" from 3
    // up. The shorter forms drop the minutes.
    if (count == 1) {
        AppendPadded(s, m / 60, 1);
    } else {
        AppendPadded(s, m / 60, 2);
        if (count >= 3) {
            s.push_back(':');
            AppendPadded(s, m % 60, 2);
        }
    }
}

// Returns false on a malformed pattern (fraction wider than 7 digits).
bool FormatCustom(const DateTime& d, std::string_view f, std::string& out) {
    // Appends to out as it goes, so a false return can leave partial text there; ToString discards
    // it.
    const Civil c = ToCivil(d.Ticks());
    const std::int64_t tod = d.Ticks() % kTicksPerDay;
    const int hour = static_cast<int>(tod / TimeSpan::TicksPerHour);
    const int minute = static_cast<int>(tod / TimeSpan::TicksPerMinute % 60);
    const int second = static_cast<int>(tod / TimeSpan::TicksPerSecond % 60);
    const auto fraction = static_cast<std::int64_t>(tod % TimeSpan::TicksPerSecond);
    for (std::size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int n = RepeatCount(f, i);
        switch (ch) {
            case 'd':
                // One or two letters write the number, three the short name, four or more the full
                // name; months follow the same scheme.
                if (n <= 2) AppendPadded(out, c.day, n);
                else out += (n == 3 ? kDayAbbrev : kDayNames)[static_cast<int>(d.DayOfWeek())];
                i += static_cast<std::size_t>(n);
                break;
            case 'M':
                if (n <= 2) AppendPadded(out, c.month, n);
                else out += (n == 3 ? kMonthAbbrev : kMonthNames)[c.month - 1];
                i += static_cast<std::size_t>(n);
                break;
            case 'y':
                // Year 2005 gives "5" for y, "05" for yy and "2005" for yyyy.
                if (n <= 2) AppendPadded(out, c.year % 100, n);
                else AppendPadded(out, c.year, n);
                i += static_cast<std::size_t>(n);
                break;
            // Hours 0 and 12 both show as 12 on the twelve-hour clock; 13 shows as 1.
            case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1); i += static_cast<std::size_t>(n); break;
            case 'H': AppendPadded(out, hour, n >= 2 ? 2 : 1); i += static_cast<std::size_t>(n); break;
            case 'm': AppendPadded(out, minute, n >= 2 ? 2 : 1); i += static_cast<std::size_t>(n); break;
            case 's': AppendPadded(out, second, n >= 2 ? 2 : 1); i += static_cast<std::size_t>(n); break;
            case 'f':
            case 'F': {
                if (n > 7) return false;
                std::string digits;
                AppendPadded(digits, fraction, 7);
                // Cuts the seven digits instead of rounding, so 1239999 ticks under "fff" give
                // "123" and a time can't be carried into the next second.
                digits.resize(static_cast<std::size_t>(n));
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // When no digit is left the point already written goes too, so "ss.FFF" on a
                    // whole second gives "05" and not "05.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                i += static_cast<std::size_t>(n);
                break;
            }
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                i += static_cast<std::size_t>(n);
                break;
            case 'g': out += "A.D."; i += static_cast<std::size_t>(n); break;
            case 'K':
                // An unspecified kind writes nothing for K, while z below treats it as local time.
                if (d.Kind() == DateTimeKind::Utc) out.push_back('Z');
                else if (d.Kind() == DateTimeKind::Local) AppendOffset(out, OffsetAtLocal(d.Ticks()), 3);
                ++i;
                break;
            case 'z':
                AppendOffset(out, d.Kind() == DateTimeKind::Utc ? 0 : OffsetAtLocal(d.Ticks()), n);
                i += static_cast<std::size_t>(n);
                break;
            case ':': out.push_back(':'); ++i; break;
            case '/': out.push_back('/'); ++i; break;
            case '\'':
            case '"': {
                std::size_t j = i + 1;
                while (j < f.size() && f[j] != ch) {
                    // A backslash inside quotes writes the next character as it is, so the closing
                    // quote itself can be part of the literal.
                    if (f[j] == '\\' && j + 1 < f.size()) ++j;
                    out.push_back(f[j++]);
                }
                if (j >= f.size()) return false;  // unclosed quote
                i = j + 1;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) return false;
                out.push_back(f[i + 1]);
                i += 2;
                break;
            case '%':
                // "%d": a one-letter custom pattern; a lone or doubled '%' is malformed.
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                // Only the percent sign is dropped; the letter after it is handled on the next
                // turn as a custom specifier.
                ++i;
                break;
            default: out.push_back(ch); ++i; break;
        }
    }
    return true;
}

// ---- exact parsing ----------------------------------------------------------------------------------------------

struct Fields {
    // Parts that the pattern doesn't name keep these defaults, so a time-only pattern yields a
    // time on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
    int ampm = -1;              // -1 none, 0 AM, 1 PM
    // Set by the 'h' specifier, so that Build requires an hour from 1 to 12.
    bool hour12 = false;
    bool hasOffset = false;
    std::int64_t offsetTicks = 0;
};

// Takes digits greedily up to maxDigits. With minDigits 0 and no digit present it succeeds with 0.
// On failure pos may already have moved, which is harmless because the callers give up the whole
// parse.
bool ReadDigits(std::string_view s, std::size_t& pos, int minDigits, int maxDigits, int& out) {
    int v = 0;
    int count = 0;
    while (count < maxDigits && pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        v = v * 10 + (s[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) return false;
    out = v;
    return true;
}

// Folds ASCII letters only and moves pos only on a full match. Needs pos <= s.size(), or the
// unsigned subtraction would wrap.
bool MatchWordCI(std::string_view s, std::size_t& pos, std::string_view word) {
    if (s.size() - pos < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char a = s[pos + k];
        char b = word[k];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
        if (a != b) return false;
    }
    pos += word.size();
    return true;
}

// Returns the index of the matched name, or -1 with pos unmoved.
int MatchName(std::string_view s, std::size_t& pos, const char* const* names, int count) {
    // longest match first, so "June" wins over "Jun"
    int best = -1;
    std::size_t bestLen = 0;
    for (int k = 0; k < count; ++k) {
        std::size_t p = pos;
        if (MatchWordCI(s, p, names[k]) && p - pos > bestLen) {
            best = k;
            bestLen = p - pos;
        }
    }
    if (best >= 0) pos += bestLen;
    return best;
}

// Serves K when allowZ is true (a Z, a signed offset or nothing) and z when it is false (a sign is
// required). With nothing read, hasOffset stays false and the caller's kind applies.
bool ParseOffset(std::string_view s, std::size_t& pos, Fields& f, bool allowZ) {
    if (allowZ && pos < s.size() && (s[pos] == 'Z' || s[pos] == 'z')) {
        ++pos;
        f.hasOffset = true;
        f.offsetTicks = 0;
        return true;
    }
    if (pos >= s.size() || (s[pos] != '+' && s[pos] != '-')) return !allowZ ? false : true;  // K may be empty
    const bool neg = s[pos] == '-';
    ++pos;
    int h = 0;
    int m = 0;
    if (!ReadDigits(s, pos, 1, 2, h)) return false;
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!ReadDigits(s, pos, 2, 2, m)) return false;
    }
    if (h > 14 || m > 59) return false;
    f.hasOffset = true;
    // "-05:30" gives (5 * 60 + 30) * -1 = -330 minutes, in ticks. The sign covers the minutes as
    // well as the hours.
    f.offsetTicks = (std::int64_t{h} * 60 + m) * TimeSpan::TicksPerMinute * (neg ? -1 : 1);
    return true;
}

// Walks pattern and text side by side. Spaces and punctuation must match exactly, and text left
// over at the end is a failure, which lets TryParse tell a date from a date with a time.
bool ParseWith(std::string_view s, std::string_view f, Fields& out) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int n = RepeatCount(f, i);
        bool ok = true;
        switch (ch) {
            case 'd':
                if (n <= 2) ok = ReadDigits(s, pos, n, 2, out.day);
                else ok = MatchName(s, pos, n == 3 ? kDayAbbrev : kDayNames, 7) >= 0;  // a day name is read, not checked
                i += static_cast<std::size_t>(n);
                break;
            case 'M':
                if (n <= 2) {
                    ok = ReadDigits(s, pos, n, 2, out.month);
                } else {
                    const int m = MatchName(s, pos, n == 3 ? kMonthAbbrev : kMonthNames, 12);
                    ok = m >= 0;
                    out.month = m + 1;
                }
                i += static_cast<std::size_t>(n);
                break;
            case 'y':
                if (n <= 2) {
                    ok = ReadDigits(s, pos, n, 2, out.year);
                    // 29 becomes 2029 and 30 becomes 1930.
                    if (ok) out.year += out.year < 30 ? 2000 : 1900;  // the en-US two-digit year window
                } else {
                    // "yyyy" takes exactly four digits, "yyy" three or four.
                    ok = ReadDigits(s, pos, n, n > 4 ? n : 4, out.year);
                }
                i += static_cast<std::size_t>(n);
                break;
            case 'h': ok = ReadDigits(s, pos, n >= 2 ? 2 : 1, 2, out.hour); out.hour12 = true; i += static_cast<std::size_t>(n); break;
            case 'H': ok = ReadDigits(s, pos, n >= 2 ? 2 : 1, 2, out.hour); i += static_cast<std::size_t>(n); break;
            case 'm': ok = ReadDigits(s, pos, n >= 2 ? 2 : 1, 2, out.minute); i += static_cast<std::size_t>(n); break;
            case 's': ok = ReadDigits(s, pos, n >= 2 ? 2 : 1, 2, out.second); i += static_cast<std::size_t>(n); break;
            case 'f':
            case 'F': {
                if (n > 7) return false;
                int v = 0;
                const std::size_t start = pos;
                // 'f' demands exactly n digits, 'F' takes from none to n. A point before F in the
                // pattern is still a required literal, so text without a fraction needs a form
                // without one.
                ok = ReadDigits(s, pos, ch == 'f' ? n : 0, n, v);
                const int count = static_cast<int>(pos - start);
                std::int64_t t = v;
                // Scales the digits read to seven places, which is ticks: ".25" gives 25 * 10^5 =
                // 2500000, a quarter of a second.
                for (int k = count; k < 7; ++k) t *= 10;
                out.fraction = t;
                i += static_cast<std::size_t>(n);
                break;
            }
            case 't':
                if (n == 1) {
                    if (MatchWordCI(s, pos, "A")) out.ampm = 0;
                    else if (MatchWordCI(s, pos, "P")) out.ampm = 1;
                    else ok = false;
                } else {
                    if (MatchWordCI(s, pos, "AM")) out.ampm = 0;
                    else if (MatchWordCI(s, pos, "PM")) out.ampm = 1;
                    else ok = false;
                }
                i += static_cast<std::size_t>(n);
                break;
            case 'K': ok = ParseOffset(s, pos, out, true); ++i; break;
            case 'z': ok = ParseOffset(s, pos, out, false); i += static_cast<std::size_t>(n); break;
            case '\'':
            case '"': {
                std::size_t j = i + 1;
                while (j < f.size() && f[j] != ch) {
                    if (pos >= s.size() || s[pos] != f[j]) return false;
                    ++pos;
                    ++j;
                }
                if (j >= f.size()) return false;
                i = j + 1;
                break;
            }
            case '\\':
                if (i + 1 >= f.size() || pos >= s.size() || s[pos] != f[i + 1]) return false;
                ++pos;
                i += 2;
                break;
            case '%': ++i; break;
            default:
                if (pos >= s.size() || s[pos] != ch) return false;
                ++pos;
                ++i;
                break;
        }
        if (!ok) return false;
    }
    return pos == s.size();
}

// Checks the fields as a whole and writes out only on success.
bool Build(const Fields& f, DateTimeKind kind, DateTime& out) {
    int hour = f.hour;
    if (f.hour12 || f.ampm >= 0) {
        if (f.hour12 && (hour < 1 || hour > 12)) return false;
        // 1 PM becomes 13 and 12 PM stays 12; 12 AM becomes 0.
        if (f.ampm == 1 && hour < 12) hour += 12;
        if (f.ampm == 0 && hour == 12) hour = 0;
    }
    // Create rejects impossible dates such as 30 February, which the digit reading lets through.
    const auto d = DateTime::Create(f.year, f.month, f.day, hour, f.minute, f.second, 0, kind);
    if (!d) return false;
    // The fraction is added as ticks, since Create takes nothing finer than a millisecond.
    DateTime r = d->AddTicks(f.fraction);
    // The kind argument is overridden here: 12:00 with +02:00 is 10:00 UTC, and the result is that
    // instant as Local.
    if (f.hasOffset) {
        // A stated offset names an instant: read as local time, as the runtime does.
        r = DateTime(r.Ticks() - f.offsetTicks, DateTimeKind::Utc).ToLocalTime();
    }
    out = r;
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second,
                                         int millisecond, DateTimeKind kind) noexcept {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // The month is checked before this, so the table lookups below stay within bounds.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const auto& days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // 2024-03-01 gives 738885 + 60 + 1 - 1 = 738945 days since 0001-01-01.
    const std::int64_t n = DaysBeforeYear(year) + days[static_cast<std::size_t>(month - 1)] + day - 1;
    const std::int64_t ticks = n * kTicksPerDay + (std::int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond +
                               std::int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() noexcept {
    return FromUnixTimeMilliseconds(GetDeviceClock().NowUnixMs(), DateTimeKind::Utc);
}
DateTime DateTime::Now() noexcept {
    const DeviceClock& clock = GetDeviceClock();
    // One clock reading serves both the instant and its offset, so the two agree even around a
    // zone change.
    const std::int64_t now = clock.NowUnixMs();
    return DateTime(AddClamped(UnixEpochTicks, (now + clock.ZoneOffsetMsAt(now)) * TimeSpan::TicksPerMillisecond),
                    DateTimeKind::Local);
}
DateTime DateTime::Today() noexcept { return Now().Date(); }

bool DateTime::IsLeapYear(int year) noexcept { return Leap(year); }
int DateTime::DaysInMonth(int year, int month) noexcept {
    // A month out of range has 0 days and does not index the table.
    if (month < 1 || month > 12) return 0;
    const auto& days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[static_cast<std::size_t>(month)] - days[static_cast<std::size_t>(month - 1)];
}

// Each of these getters repeats the full split; code that needs several parts does better with one
// ToCivil call, as FormatCustom does.
int DateTime::Year() const noexcept { return ToCivil(Ticks()).year; }
int DateTime::Month() const noexcept { return ToCivil(Ticks()).month; }
int DateTime::Day() const noexcept { return ToCivil(Ticks()).day; }
int DateTime::DayOfYear() const noexcept { return ToCivil(Ticks()).dayOfYear; }
int DateTime::Hour() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const noexcept { return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000); }
// Day number 738945 (2024-03-01) gives 738946 % 7 = 5, Friday, counting from Sunday as 0.
DayOfWeek DateTime::DayOfWeek() const noexcept {
    return static_cast<engine::DayOfWeek>((Ticks() / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}
DateTime DateTime::Date() const noexcept { return DateTime(Ticks() - Ticks() % kTicksPerDay, Kind()); }
TimeSpan DateTime::TimeOfDay() const noexcept { return TimeSpan(Ticks() % kTicksPerDay); }

DateTime DateTime::FromDateData(std::uint64_t word) noexcept {
    const auto ticks = static_cast<std::int64_t>(word & kTicksMask);
    const auto kindBits = static_cast<int>(word >> kKindShift);
    // Both local encodings (plain and the ambiguous-hour flag) read as Local.
    const DateTimeKind kind = kindBits == 0 ? DateTimeKind::Unspecified
                              : kindBits == 1 ? DateTimeKind::Utc
                                              : DateTimeKind::Local;
    return DateTime(ticks, kind);
}

// A local value is stored as its UTC instant with bit 63 set, so read back in another zone it
// keeps the instant and shows a different wall time. Other kinds store the word unchanged.
std::int64_t DateTime::ToBinary() const noexcept {
    if (Kind() != DateTimeKind::Local) return static_cast<std::int64_t>(data_);
    std::int64_t ticks = Ticks() - OffsetAtLocal(Ticks());
    // Early on 0001-01-01 in a zone ahead of UTC the UTC count is negative: midnight at +1h is
    // stored as 2^62 minus one hour, leaving the kind bits intact.
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMask);
}

DateTime DateTime::FromBinary(std::int64_t binary) noexcept {
    const auto word = static_cast<std::uint64_t>(binary);
    if ((word & kLocalMask) == 0) return FromDateData(word);
    auto ticks = static_cast<std::int64_t>(word & kTicksMask);
    // Only wrapped negatives lie in the last day below 2^62, because offsets are shorter than a
    // day; this restores their sign.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // The offset is looked up by instant, so a wall time skipped by a forward change comes back
    // moved: 02:30 stored with +1h is 01:30 UTC, which reads as 03:30 at +2h.
    return DateTime(AddClamped(ticks, OffsetAtUtc(ticks)), DateTimeKind::Local);
}

DateTime DateTime::Add(TimeSpan span) const noexcept { return AddTicks(span.Ticks()); }
DateTime DateTime::AddTicks(std::int64_t ticks) const noexcept { return DateTime(AddClamped(Ticks(), ticks), Kind()); }

namespace {
// Shared by the Add methods that take a double. Not-a-number leaves the date unchanged.
DateTime AddScaled(const DateTime& d, double value, double msPerUnit) {
    if (std::isnan(value)) return d;
    // Adding half a unit before the truncating cast rounds to whole milliseconds, halves away from
    // zero: 1.5 ms becomes 2 and -1.5 ms becomes -2. Finer shifts need AddTicks.
    const double ms = value * msPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Both limits are tested before the cast, because converting a double outside the int64 range
    // is undefined.
    if (ms >= kMaxMillis) return DateTime(DateTime::MaxTicks, d.Kind());
    if (ms <= -kMaxMillis) return DateTime(DateTime::MinTicks, d.Kind());
    return d.AddTicks(static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double ms) const noexcept { return AddScaled(*this, ms, 1); }
DateTime DateTime::AddSeconds(double s) const noexcept { return AddScaled(*this, s, 1000); }
DateTime DateTime::AddMinutes(double m) const noexcept { return AddScaled(*this, m, 60'000); }
DateTime DateTime::AddHours(double h) const noexcept { return AddScaled(*this, h, 3'600'000); }
DateTime DateTime::AddDays(double d) const noexcept { return AddScaled(*this, d, 86'400'000); }

DateTime DateTime::AddMonths(int months) const noexcept {
    const Civil c = ToCivil(Ticks());
    // Months are counted from year 0, so 12 is January of year 1 and 120000 is January of year
    // 10000, the first month out of range.
    const std::int64_t total = std::int64_t{c.year} * 12 + (c.month - 1) + months;
    if (total < 12) return DateTime(MinTicks, Kind());
    if (total >= 10000 * 12) return DateTime(MaxTicks, Kind());
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    // Shortens the day to fit the month: 2024-01-31 plus one month gives 24289, which is February
    // 2024, and the day becomes 29.
    const int day = c.day < DaysInMonth(year, month) ? c.day : DaysInMonth(year, month);
    // Year, month and day are in range by now, so the result has a value and can be dereferenced.
    const auto d = Create(year, month, day, 0, 0, 0, 0, Kind());
    return DateTime(d->Ticks() + Ticks() % kTicksPerDay, Kind());
}
DateTime DateTime::AddYears(int years) const noexcept {
    // Any shift beyond 10000 years leaves the range anyway, and stopping here keeps years * 12
    // within int.
    if (years > 10000 || years < -10000) return DateTime(years > 0 ? MaxTicks : MinTicks, Kind());
    return AddMonths(years * 12);
}

// An unspecified kind is taken as local time here but as UTC in ToLocalTime, so calling either on
// such a value shifts it by the zone offset.
DateTime DateTime::ToUniversalTime() const noexcept {
    if (Kind() == DateTimeKind::Utc) return *this;
    return DateTime(AddClamped(Ticks(), -OffsetAtLocal(Ticks())), DateTimeKind::Utc);
}
DateTime DateTime::ToLocalTime() const noexcept {
    if (Kind() == DateTimeKind::Local) return *this;
    return DateTime(AddClamped(Ticks(), OffsetAtUtc(Ticks())), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const noexcept {
    // Only Local is converted; an unspecified value counts as UTC here, unlike in ToUniversalTime.
    const std::int64_t t = Kind() == DateTimeKind::Local ? ToUniversalTime().Ticks() : Ticks();
    const std::int64_t d = t - UnixEpochTicks;
    // toward negative infinity, so a time before 1970 keeps its millisecond
    return d >= 0 ? d / TimeSpan::TicksPerMillisecond : -((-d + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}
std::int64_t DateTime::ToUnixTimeSeconds() const noexcept {
    const std::int64_t ms = ToUnixTimeMilliseconds();
    // Rounds down as above: -1 ms is second -1, not 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t ms, DateTimeKind kind) noexcept {
    std::int64_t t = 0;
    // A product too large for 64 bits saturates by the sign of the input before AddClamped sees
    // it.
    if (__builtin_mul_overflow(ms, TimeSpan::TicksPerMillisecond, &t)) return DateTime(ms < 0 ? MinTicks : MaxTicks, kind);
    return DateTime(AddClamped(UnixEpochTicks, t), kind);
}
DateTime DateTime::FromUnixTimeSeconds(std::int64_t s, DateTimeKind kind) noexcept {
    std::int64_t ms = 0;
    if (__builtin_mul_overflow(s, std::int64_t{1000}, &ms)) return DateTime(s < 0 ? MinTicks : MaxTicks, kind);
    return FromUnixTimeMilliseconds(ms, kind);
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    // A single character is read as a standard format: "d" gives the short date, and "%d" is
    // needed for the bare day number.
    if (format.size() == 1) {
        format = ExpandStandard(format[0]);
        if (format.empty()) return {};
    }
    std::string out;
    if (!FormatCustom(*this, format, out)) return {};
    return out;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& out, DateTimeKind kind) noexcept {
    try {
        if (format.empty()) return false;
        if (format.size() == 1) {
            const char c = format[0];
            // Of the standard letters only these can be parsed; the others must be spelled out as
            // custom patterns.
            if (c != 's' && c != 'u' && c != 'o' && c != 'O') return false;
            format = ExpandStandard(c);
        }
        Fields f;
        if (!ParseWith(text, format, f)) return false;
        // out is left as it was unless the whole text parses and the fields make a valid date.
        return Build(f, kind, out);
    } catch (...) {  // allocation failure only
        return false;
    }
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeKind kind) noexcept {
    DateTime d;
    if (TryParseExact(text, format, d, kind)) return d;
    return std::nullopt;
}

bool DateTime::TryParse(std::string_view text, DateTime& out) noexcept {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Tried in order, and the first form that matches the whole text wins. Slashed dates are year
    // first only with a four-digit year in front, so "3/4/2024" falls to the M/d forms and means 4
    // March. The forms ending in K accept an offset or Z and then give local time.
    static constexpr std::string_view kForms[] = {
        "yyyy-MM-dd HH:mm:ss",        "yyyy-MM-dd HH:mm:ss.FFFFFFF", "yyyy-MM-dd HH:mm",
        "yyyy-MM-dd",                 "yyyy-MM-dd'T'HH:mm:ss",       "yyyy-MM-dd'T'HH:mm:ss.FFFFFFF",
        "yyyy-MM-dd'T'HH:mm:ssK",     "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK", "yyyy-MM-dd'T'HH:mm",
        "yyyy/M/d H:mm:ss",           "yyyy/M/d H:mm",               "yyyy/M/d",
        "M/d/yyyy h:mm:ss tt",        "M/d/yyyy h:mm tt",            "M/d/yyyy H:mm:ss",
        "M/d/yyyy H:mm",              "M/d/yyyy",
    };
    for (const auto form : kForms) {
        if (TryParseExact(text, form, out)) return true;
    }
    return false;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) noexcept {
    DateTime d;
    if (TryParse(text, d)) return d;
    return std::nullopt;
}

}  // namespace engine
