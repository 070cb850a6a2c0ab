/*
 * Converts integers, floats, doubles and Decimals to en-US text and back. Formatting with a format
 * string first tries ParseStandard; when that refuses the string, Custom reads it as a pattern of
 * placeholders. Both routes mostly work on a Digits value, decimal digit text plus a scale, so
 * rounding and layout are written once for all number types, and RoundDigits has to run before the
 * text is laid out because a carry can change the scale. Parsing of integers and binary floats
 * trims the text, checks its syntax and writes the output argument only on success. No state is
 * kept between calls.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>
#include <algorithm>

#include "engine/text/FloatDigits.h"

namespace engine::text {
namespace {

using u128 = unsigned __int128;

// A number as the formatter sees it: value = 0.d1d2d3... x 10^scale, digits without leading zeros; no digits is zero.
struct Digits {
    // The text may be shorter than the whole part, and readers then supply zeros: 1200 can be held
    // as "12" with scale 4.
    std::string digits;
    // Counts the digits before the point. Zero or less means the value is below 1: 0.001 is "1"
    // with scale -2.
    int scale = 0;
    bool negative = false;
};

// Also normalises zero: once no digits remain, scale and sign are cleared, so later code can test
// digits.empty() alone.
void StripTrailingZeros(Digits& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

// Keeps `pos` significant digits, rounding half away from zero on the digit text; a value that rounds to zero loses its
// sign, so "-0" never prints.
void RoundDigits(Digits& n, int pos) {
    const int len = static_cast<int>(n.digits.size());
    if (pos < len) {
        // The cut lies more than one place left of the first digit, so the value is under half a
        // unit: 0.05 to 0 decimals gives pos -1 and becomes zero.
        if (pos < 0) {
            n.digits.clear();
        } else {
            // With pos 0 the first digit alone decides: 0.5 to 0 decimals has scale 0, rounds up
            // and becomes "1" with scale 1.
            const bool up = n.digits[static_cast<std::size_t>(pos)] >= '5';
            n.digits.resize(static_cast<std::size_t>(pos));
            if (up) {
                // The carry runs left over nines, which turn into zeros and are simply dropped:
                // "1299" cut to 3 digits becomes "129", then "13".
                int i = pos;
                while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
                if (i > 0) {
                    n.digits.resize(static_cast<std::size_t>(i));
                    ++n.digits[static_cast<std::size_t>(i - 1)];
                } else {
                    // Every kept digit was a nine, or none was kept, so the carry creates a new
                    // leading digit: 9.96 to one decimal goes from "99" with scale 1 to "1" with
                    // scale 2, which is 10.0.
                    n.digits = "1";
                    ++n.scale;
                }
            }
        }
    }
    StripTrailingZeros(n);
}

// Cuts the binary value to `precision` significant digits before any format sees it. Later
// rounding works on that text: the double 1.005 is stored slightly low, but its 15-digit text is
// "1005", so "F2" gives "1.01".
template <typename F>
Digits FromBinaryFloat(F v, int precision) {
    Digits n;
    // Negative zero compares equal to zero, so it leaves here without a sign.
    if (v == 0) return n;
    detail::SignificantDigits d = detail::RoundedDigits(v, precision);
    n.digits = std::move(d.digits);
    n.scale = d.scale;
    n.negative = std::signbit(v);
    StripTrailingZeros(n);
    return n;
}

// Written by hand because std::to_string has no 128-bit overload. The digits come out lowest
// first, so the buffer is filled from its end; the largest 128-bit value needs 39 of the 48
// characters.
std::string U128ToText(u128 v) {
    if (v == 0) return "0";
    char buf[48];
    int i = 48;
    while (v != 0) {
        buf[--i] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    }
    return std::string(buf + i, buf + 48);
}

// Builds Digits for an integer `mag` divided by 10^decimalScale. Trailing zeros stay until
// something calls RoundDigits.
Digits FromMagnitude(u128 mag, bool negative, int decimalScale) {
    Digits n;
    if (mag == 0) return n;
    n.digits = U128ToText(mag);
    // 12.50 arrives as 1250 with decimalScale 2, giving "1250" and scale 2; 0.001 arrives as 1
    // with decimalScale 3, giving scale -2.
    n.scale = static_cast<int>(n.digits.size()) - decimalScale;
    n.negative = negative;
    return n;
}

u128 DecimalMagnitude(const Decimal& d) {
    // Each word is widened before the shift; shifting a 32-bit value by 32 or more would be
    // undefined.
    return (static_cast<u128>(d.Hi()) << 64) | (static_cast<u128>(d.Mid()) << 32) | d.Lo();
}

Digits FromDecimal(const Decimal& d) { return FromMagnitude(DecimalMagnitude(d), d.IsNegative(), d.Scale()); }

std::uint64_t Magnitude(std::int64_t v) {
    // Negating in unsigned arithmetic keeps the smallest value valid: -2^63 gives 2^63, where -v
    // would overflow.
    return v < 0 ? ~static_cast<std::uint64_t>(v) + 1u : static_cast<std::uint64_t>(v);
}

// ---- standard formats -------------------------------------------------------------------------------------------

struct StandardFormat {
    char letter = 'G';  // as written (case tells 'e' from 'E')
    int precision = -1;  // -1 when not given
};

// A letter followed by at most two digits is a standard format ("F00" is "F0"); anything else is a custom pattern.
bool ParseStandard(std::string_view f, StandardFormat& out) {
    // An empty format acts as "G" without a precision.
    if (f.empty()) {
        out = {};
        return true;
    }
    const char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // Longer text is left to Custom, so "F100" is a pattern in which F is literal text. An
    // accepted precision is therefore at most 99.
    if (f.size() > 3) return false;
    int p = -1;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return false;
        // The first digit replaces the -1 marker, which keeps "F0" (precision 0) apart from "F"
        // (not given).
        p = (p < 0 ? 0 : p * 10) + (f[i] - '0');
    }
    out.letter = c;
    out.precision = p;
    return true;
}

void AppendGrouped(std::string& out, const std::string& intDigits, bool group) {
    const std::size_t len = intDigits.size();
    for (std::size_t i = 0; i < len; ++i) {
        out.push_back(intDigits[i]);
        // Groups are counted from the right: in "1234567" six digits remain after the 1, so a
        // comma follows it.
        const std::size_t left = len - 1 - i;
        if (group && left > 0 && left % 3 == 0) out.push_back(',');
    }
}

// Whole digits of an already rounded value, padded with zeros when the digit text is shorter than
// the scale: "12" with scale 4 gives "1200". Values below 1 give a single "0".
std::string IntegerPart(const Digits& n) {
    if (n.scale <= 0) return "0";
    std::string s;
    for (int i = 0; i < n.scale; ++i) {
        s.push_back(i < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(i)] : '0');
    }
    return s;
}

// Indexes outside the text read as '0'. This supplies both padding after the last digit and the
// zeros after the point when the scale is negative.
char DigitAt(const Digits& n, int index) {
    return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(index)] : '0';
}

std::string Fixed(Digits n, int decimals, bool group) {
    // `scale` digits precede the point, so keeping `decimals` more gives the cut. Sign and scale
    // are read only afterwards: -0.001 under "F2" has become an unsigned zero and prints "0.00".
    RoundDigits(n, n.scale + decimals);
    std::string out;
    if (n.negative) out.push_back('-');
    AppendGrouped(out, IntegerPart(n), group);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(n, n.scale + i));
    }
    return out;
}

// Writes the letter, the sign and the exponent padded to `minDigits`: 5 with three digits and
// `plus` gives "E+005". A negative exponent shows its sign whatever `plus` says.
void AppendExponent(std::string& out, int exp, char e, int minDigits, bool plus) {
    out.push_back(e);
    if (exp < 0) {
        out.push_back('-');
        exp = -exp;
    } else if (plus) {
        out.push_back('+');
    }
    std::string d = std::to_string(exp);
    for (int i = static_cast<int>(d.size()); i < minDigits; ++i) out.push_back('0');
    out += d;
}

std::string Scientific(Digits n, int decimals, char e) {
    // One digit stands before the point, so `decimals` + 1 significant digits are kept: 1234.5
    // with 2 decimals becomes "123" and prints "1.23E+003".
    RoundDigits(n, decimals + 1);
    std::string out;
    if (n.negative) out.push_back('-');
    out.push_back(DigitAt(n, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(n, i));
    }
    // The scale places the point before the first digit and this form places it after, hence the
    // minus one. Zero has scale 0 and would otherwise show an exponent of -1.
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, e, 3, true);
    return out;
}

// The general form: at most `maxDigits` significant digits, exponent notation when the exponent is below -5 or not
// below `maxDigits`, no trailing zeros.
std::string General(Digits n, int maxDigits, char e, bool round = true) {
    // Callers pass `round` as false when the digits must be used as they are, trailing zeros
    // included.
    if (round) RoundDigits(n, maxDigits);
    std::string out;
    if (n.negative && !n.digits.empty()) out.push_back('-');
    const int len = static_cast<int>(n.digits.size());
    // The exponent is scale - 1, so -3 is the last scale written in full: 0.0001 has scale -3 and
    // prints "0.0001", while 0.00001 has scale -4 and prints "1E-05".
    if (n.scale > maxDigits || n.scale < -3) {
        out.push_back(DigitAt(n, 0));
        if (len > 1) {
            out.push_back('.');
            out.append(n.digits, 1, std::string::npos);
        }
        AppendExponent(out, n.scale - 1, e, 2, true);
        return out;
    }
    out += IntegerPart(n);
    if (len > n.scale) {
        out.push_back('.');
        // A negative scale stands for zeros between the point and the first digit: "1" with scale
        // -2 needs two of them to give "0.001".
        for (int i = n.scale < 0 ? n.scale : 0; i < 0; ++i) out.push_back('0');
        for (int i = n.scale > 0 ? n.scale : 0; i < len; ++i) out.push_back(n.digits[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::string Percent(Digits n, int decimals) {
    // Raising the scale by 2 multiplies by 100 without touching the digits. It happens before
    // Fixed rounds, so `decimals` counts places of the percentage: 0.1234 with one decimal gives
    // "12.3 %".
    if (!n.digits.empty()) n.scale += 2;
    std::string s = Fixed(std::move(n), decimals, true);
    return s + " %";
}

// ---- custom patterns --------------------------------------------------------------------------------------------

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view f) {
    // The views point into `f`, and Custom later compares their data pointers to tell sections
    // apart. At least one section is always returned, possibly an empty one.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            // Skips the escaped character, so "\;" does not split. Inside quotes a backslash has
            // no such effect.
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

// A missing or empty section falls back to the first one.
std::string_view PickSection(const std::vector<std::string_view>& s, std::size_t index) {
    if (index < s.size() && !s[index].empty()) return s[index];
    return s[0];
}

// An E counts as an exponent only when a 0 follows, with or without a sign between them; otherwise
// it is literal text.
bool IsExponentAt(std::string_view f, std::size_t i) {
    std::size_t j = i + 1;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
    return j < f.size() && f[j] == '0';
}

std::string Custom(Digits n, std::string_view format) {
    const auto sections = Sections(format);
    // Section order is positive, negative, zero.
    std::size_t which = n.digits.empty() ? 2 : (n.negative ? 1 : 0);
    std::string_view f = PickSection(sections, which);
    // After a fallback `which` must be 0, because it later decides the sign. A section chosen for
    // negatives supplies its own marking: -1.5 under "0.00;(0.00)" gives "(1.50)", but under
    // "0.00" alone it gives "-1.50".
    if (f.data() == sections[0].data()) which = 0;
    if (which >= sections.size() || sections[which].empty()) which = 0;

    // Runs at most twice. A second pass happens only when rounding has emptied the digits, and a
    // value without digits never reaches the `continue`.
    for (;;) {
        // Scan the section's placeholders.
        int digitCount = 0;
        // Number of placeholders before the first point; a pattern without a point gets the full
        // placeholder count after the scan.
        int decimalPos = -1;
        // Index of the first '0' placeholder. The maximum stands for none, in which case no
        // leading zeros are forced.
        int firstDigit = std::numeric_limits<int>::max();
        // Count of placeholders up to and including the last '0', which marks how far trailing
        // zeros are forced.
        int lastDigit = 0;
        int scaleAdjust = 0;
        int thousandPos = -1;
        int thousandCount = 0;
        bool thousandSeps = false;
        bool scientific = false;
        char quote = 0;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const char c = f[i];
            if (quote != 0) {
                if (c == quote) quote = 0;
                continue;
            }
            switch (c) {
                case '#': ++digitCount; break;
                case '0':
                    if (firstDigit == std::numeric_limits<int>::max()) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma before the first placeholder or after the point has no effect.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                // Adjacent commas are counted together, since each may divide by a
                                // thousand.
                                ++thousandCount;
                                break;
                            }
                            // An earlier comma stood between placeholders, so it asks for
                            // grouping, and the new position starts its own count.
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\\': ++i; break;
                case '\'':
                case '"': quote = c; break;
                case 'E':
                case 'e':
                    if (IsExponentAt(f, i)) {
                        scientific = true;
                        // The zeros of an exponent are stepped over here so they are not counted
                        // as digit placeholders.
                        ++i;
                        if (f[i] == '+' || f[i] == '-') ++i;
                        while (i + 1 < f.size() && f[i + 1] == '0') ++i;
                    }
                    break;
                default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point, or at the end of the placeholders, each divide by
            // 1000; elsewhere they mean grouping. "0,," turns 1234567 into "1", "#,##0" groups,
            // and "#,##0,.0" does both.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }

        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // Scientific patterns keep one significant digit per placeholder. Others keep the
            // whole part plus one digit for each placeholder after the point.
            RoundDigits(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            // The value rounded to zero, so the zero section takes over: -0.001 under
            // "0.00;(0.00)" restarts with the first section and prints "0.00". The digits are now
            // empty, so the second pass does not apply the scale adjustment again.
            if (n.digits.empty() && which != 2) {
                const std::string_view zero = PickSection(sections, 2);
                if (zero.data() != f.data()) {
                    f = zero;
                    which = (sections.size() > 2 && !sections[2].empty()) ? 2 : 0;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }

        // `first` is how many places left of the point are forced to show, and `last`, zero or
        // negative, does the same to the right. "0.0#" gives first 1 and last -1.
        const int first = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
        const int last = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
        int digPos = 0;
        int adjust = 0;
        if (scientific) {
            // The digits fill the placeholders from the left, and the exponent written later
            // accounts for the shift, so `adjust` stays 0.
            digPos = decimalPos;
        } else {
            // `digPos` is the place being written: 1 is the units, 0 the first decimal, and it
            // falls by one per placeholder.
            digPos = n.scale > decimalPos ? n.scale : decimalPos;
            // Positive means more whole digits than placeholders; negative means leading
            // placeholders that have no digit of their own.
            adjust = n.scale - decimalPos;
        }
        std::size_t dig = 0;
        const auto haveDigit = [&] { return dig < n.digits.size(); };

        std::string out;
        // A section chosen for negatives or zero never gets an automatic minus.
        if (n.negative && which == 0 && !n.digits.empty()) out.push_back('-');
        bool decimalWritten = false;
        const auto emitDigit = [&](char ch) {
            out.push_back(ch);
            // Tests the place before the caller lowers it: a digit at place 4 has three whole
            // digits after it, so a comma follows. Fraction digits, at place 0 and below, never
            // match.
            if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
        };

        for (std::size_t i = 0; i < f.size(); ++i) {
            const char c = f[i];
            // For 1234567 under "#,##0" the scale is 7 against 4 placeholders, so three digits are
            // written at the first '#', giving "1,234,567". A point triggers this too, so ".00"
            // still shows the whole part.
            if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
                // Integer digits beyond the pattern's placeholders all go before the first one.
                while (adjust > 0) {
                    emitDigit(haveDigit() ? n.digits[dig++] : '0');
                    --digPos;
                    --adjust;
                }
            }
            switch (c) {
                case '#':
                case '0': {
                    char ch = 0;
                    if (adjust < 0) {
                        ++adjust;
                        // There is no digit for this place yet, so only a place covered by a '0'
                        // shows. For 0.05 under "0.00" this gives the units zero and the first
                        // decimal zero; under "#.##" the units stay blank and the result is ".05".
                        ch = digPos <= first ? '0' : 0;
                    } else {
                        // Once the digits run out, zeros continue only as far as the last '0': 1.5
                        // under "0.0#" prints "1.5", and under "0.00" prints "1.50".
                        ch = haveDigit() ? n.digits[dig++] : (digPos > last ? '0' : 0);
                    }
                    if (ch != 0) emitDigit(ch);
                    --digPos;
                    break;
                }
                case '.':
                    if (digPos != 0 || decimalWritten) break;
                    // The point appears only when a forced zero or a remaining digit follows it,
                    // so 5 under "0.##" prints "5".
                    if (last < 0 || (decimalPos < digitCount && haveDigit())) {
                        out.push_back('.');
                        decimalWritten = true;
                    }
                    break;
                case ',': break;
                case '%': out.push_back('%'); break;
                case '\\':
                    if (i + 1 < f.size()) out.push_back(f[++i]);
                    break;
                case '\'':
                case '"': {
                    std::size_t j = i + 1;
                    while (j < f.size() && f[j] != c) out.push_back(f[j++]);
                    // Leaves i on the closing quote, which the loop then steps past. An unclosed
                    // quote copies the rest of the section and ends the loop.
                    i = j;
                    break;
                }
                case 'E':
                case 'e':
                    if (scientific && IsExponentAt(f, i)) {
                        out.push_back(c);
                        ++i;
                        bool plus = false;
                        if (f[i] == '+' || f[i] == '-') {
                            plus = f[i] == '+';
                            ++i;
                        }
                        int zeros = 1;
                        while (i + 1 < f.size() && f[i + 1] == '0') {
                            ++zeros;
                            ++i;
                        }
                        // The mantissa has `decimalPos` whole digits, so the exponent makes up the
                        // rest: 1234 under "0.0E+0" keeps "12" with scale 4 and gives 4 - 1,
                        // printed as "1.2E+3".
                        const int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
                        std::string s;
                        AppendExponent(s, exp, 'E', zeros, plus);
                        // Drops the leading 'E' from the helper's text, because the letter was
                        // already written in the pattern's own case.
                        out.append(s, 1, std::string::npos);
                    } else {
                        out.push_back(c);
                    }
                    break;
                default: out.push_back(c); break;
            }
        }
        return out;
    }
}

// ---- per type ---------------------------------------------------------------------------------------------------

const char* NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

// Binary floats: `normal` significant digits (7 or 15) before any format, `extended` (9 or 17) where the runtime asks
// for more.
template <typename F>
std::string FormatBinary(F v, std::string_view format, int normal, int extended) {
    if (const char* s = NonFinite(static_cast<double>(v))) return s;
    StandardFormat sf;
    // Patterns work from the `normal` digits, so the binary tail of a value such as 0.1 never
    // shows.
    if (!ParseStandard(format, sf)) return Custom(FromBinaryFloat(v, normal), format);
    const int p = sf.precision;
    switch (sf.letter) {
        case 'G':
        case 'g': {
            const int digits = p <= 0 ? normal : p;
            // A larger requested precision reads `extended` digits: 0.1 prints "0.1" under "G" but
            // "0.10000000000000001" under "G17".
            const int buffer = p > normal ? extended : normal;
            return General(FromBinaryFloat(v, buffer), digits, sf.letter == 'g' ? 'e' : 'E');
        }
        case 'R':
        case 'r': {
            Digits n = FromBinaryFloat(v, normal);
            std::string s = General(n, normal, 'E');
            F back{};
            // The short text is kept only if it reads back as the same value. The double 0.1 + 0.2
            // gives "0.3" at 15 digits, which is a different double, so the 17-digit
            // "0.30000000000000004" is used.
            const auto r = std::from_chars(s.data(), s.data() + s.size(), back);
            if (r.ec == std::errc() && back == v) return s;
            return General(FromBinaryFloat(v, extended), extended, 'E');
        }
        case 'F':
        case 'f': return Fixed(FromBinaryFloat(v, normal), p < 0 ? 2 : p, false);
        case 'N':
        case 'n': return Fixed(FromBinaryFloat(v, normal), p < 0 ? 2 : p, true);
        case 'E':
        case 'e': {
            const int decimals = p < 0 ? 6 : p;
            // Scientific form needs `decimals` + 1 digits, so the wider expansion is already
            // required when `decimals` equals `normal`.
            return Scientific(FromBinaryFloat(v, decimals >= normal ? extended : normal), decimals, sf.letter);
        }
        case 'P':
        case 'p': return Percent(FromBinaryFloat(v, normal), p < 0 ? 2 : p);
        // Letters without a meaning for binary floats, "D" and "X" among them, give an empty
        // string.
        default: return {};
    }
}

std::string Hex(std::uint64_t bits, int precision, bool upper) {
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    // The body runs at least once so that zero gives "0".
    do {
        s.insert(s.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    while (static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
    return s;
}

// The value comes in two forms: `mag` with `negative` serves the decimal formats, and
// `twosComplement` serves only hex. The caller sets the width of the latter, which decides how
// many digits a negative number shows.
std::string FormatInteger(std::uint64_t mag, bool negative, std::uint64_t twosComplement, std::string_view format) {
    const Digits n = FromMagnitude(mag, negative, 0);
    StandardFormat sf;
    if (!ParseStandard(format, sf)) return Custom(n, format);
    const int p = sf.precision;
    switch (sf.letter) {
        case 'G':
        case 'g':
            // The limit equals the digit count and so does the scale, so the exponent form is not
            // reached and integers print in full.
            if (p <= 0) return General(n, std::max(1, static_cast<int>(n.digits.size())), 'E', false);
            return General(n, p, sf.letter == 'g' ? 'e' : 'E');
        case 'D':
        case 'd': {
            // The precision counts digits and not the minus: -5 under "D3" gives "-005". The sign
            // therefore goes on after the padding.
            std::string s = U128ToText(mag);
            while (static_cast<int>(s.size()) < p) s.insert(s.begin(), '0');
            return negative ? "-" + s : s;
        }
        case 'X':
        case 'x': return Hex(twosComplement, p, sf.letter == 'X');
        case 'F':
        case 'f': return Fixed(n, p < 0 ? 2 : p, false);
        case 'N':
        case 'n': return Fixed(n, p < 0 ? 2 : p, true);
        case 'E':
        case 'e': return Scientific(n, p < 0 ? 6 : p, sf.letter);
        case 'P':
        case 'p': return Percent(n, p < 0 ? 2 : p);
        default: return {};
    }
}

// ---- parsing ----------------------------------------------------------------------------------------------------

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

template <typename U>
bool ParseUnsignedDigits(std::string_view s, U& out) {
    // A bare sign or blank text arrives here empty and is refused. Group separators are refused as
    // well.
    if (s.empty()) return false;
    U v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
        // Checks both steps in the width of U, so the first value past its range fails instead of
        // wrapping.
        if (__builtin_mul_overflow(v, U{10}, &v) || __builtin_add_overflow(v, static_cast<U>(c - '0'), &v)) {
            return false;
        }
    }
    out = v;
    return true;
}

template <typename I>
bool ParseSigned(std::string_view text, I& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::uint64_t mag = 0;
    if (!ParseUnsignedDigits(s, mag)) return false;
    using U = std::make_unsigned_t<I>;
    // The negative range reaches one further than the positive: for 32 bits "-2147483648" passes
    // and "2147483648" fails.
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(static_cast<U>(std::numeric_limits<I>::max())) + 1u
                                         : static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    if (mag > limit) return false;
    // Negating in unsigned arithmetic handles the smallest value, whose magnitude has no positive
    // counterpart in I.
    out = negative ? static_cast<I>(static_cast<U>(0u - static_cast<U>(mag))) : static_cast<I>(mag);
    return true;
}

template <typename U>
bool ParseUnsigned(std::string_view text, U& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    U v = 0;
    if (!ParseUnsignedDigits(s, v)) return false;
    if (negative && v != 0) return false;  // "-0" is 0; any other negative is out of range
    out = v;
    return true;
}

// Checks the en-US float syntax and rewrites it into from_chars' syntax (no groups, no '+').
// Returns false on a syntax error; `decimalExponent` is a rough magnitude used to tell overflow from underflow.
bool CleanFloatText(std::string_view s, std::string& clean, bool& negative, long& decimalExponent) {
    negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    // Counts whole digits from the first nonzero one, so "00123.4" gives 3.
    long intDigits = 0;
    // Counts zeros between the point and the first nonzero digit, so "0.001" gives 2.
    long leadingFractionZeros = 0;
    bool nonzeroSeen = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            clean.push_back(c);
            if (c != '0') nonzeroSeen = true;
            if (!seenPoint && nonzeroSeen) ++intDigits;
            if (seenPoint && !nonzeroSeen) ++leadingFractionZeros;
        } else if (c == ',' && !seenPoint && anyDigit) {
            // en-US group separator: accepted anywhere after the first digit of the whole part
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            clean.push_back('.');
        } else {
            break;
        }
    }
    // Refuses empty text, a bare sign and a lone point, while "5." and ".5" pass.
    if (!anyDigit) return false;
    long exp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNeg = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNeg = s[j] == '-';
            ++j;
        }
        if (j >= s.size()) return false;
        for (; j < s.size(); ++j) {
            if (s[j] < '0' || s[j] > '9') return false;
            // Stops growing at nine digits, so a very long exponent cannot overflow. The remaining
            // characters are still checked to be digits.
            if (exp < 100000000) exp = exp * 10 + (s[j] - '0');
        }
        if (expNeg) exp = -exp;
        clean.push_back('e');
        clean += std::to_string(exp);
        i = s.size();
    }
    if (i != s.size()) return false;
    // "123.4" gives 3, "0.001" gives -2 and "1e400" gives 401. A zero gets a large negative number
    // so that it can never look like an overflow.
    decimalExponent = nonzeroSeen ? (intDigits > 0 ? intDigits : -leadingFractionZeros) + exp : -1000000;
    return true;
}

template <typename F>
bool ParseBinaryFloat(std::string_view text, F& out) {
    const std::string_view s = Trim(text);
    // The special names must match exactly, including case; other spellings go on to the digit
    // check and fail there.
    if (s == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (s == "Infinity" || s == "+Infinity") {
        out = std::numeric_limits<F>::infinity();
        return true;
    }
    if (s == "-Infinity") {
        out = -std::numeric_limits<F>::infinity();
        return true;
    }
    std::string clean;
    bool negative = false;
    long magnitude = 0;
    if (!CleanFloatText(s, clean, negative, magnitude)) return false;
    F v{};
    const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    // The whole cleaned text has to be consumed, or a valid beginning would hide the rest.
    if (r.ptr != clean.data() + clean.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Only the sign of the estimate matters, because out-of-range values lie far from 1:
        // "1e400" fails, while "1e-400" has estimate -399 and reads as zero.
        if (magnitude > 0) return false;  // too large: the runtime reports overflow
        v = 0;                            // too small: reads as zero, as the runtime does
    } else if (r.ec != std::errc()) {
        return false;
    }
    if (std::isinf(v)) return false;
    out = negative && v != 0 ? -v : v;  // "-0" reads as plain zero, as the runtime does
    return true;
}

}  // namespace

// ---- public -----------------------------------------------------------------------------------------------------

std::string ToString(std::int32_t v) { return std::to_string(v); }
std::string ToString(std::int64_t v) { return std::to_string(v); }
std::string ToString(std::uint32_t v) { return std::to_string(v); }
std::string ToString(std::uint64_t v) { return std::to_string(v); }
std::string ToString(float v) { return ToString(v, std::string_view{}); }
std::string ToString(double v) { return ToString(v, std::string_view{}); }

// Works on the stored integer instead of Digits because the scale must survive: 1250 with scale 2
// prints "12.50".
std::string ToString(const Decimal& v) {
    const u128 mag = DecimalMagnitude(v);
    std::string digits = U128ToText(mag);
    // Zeros are added in front until one digit is left before the point: 1 with scale 3 becomes
    // "0001", then "0.001".
    const int scale = v.Scale();
    while (static_cast<int>(digits.size()) <= scale) digits.insert(digits.begin(), '0');
    if (scale > 0) digits.insert(digits.end() - scale, '.');
    // The sign goes on last, so it stays outside the padding, and a negative zero prints without
    // it.
    if (mag != 0 && v.IsNegative()) digits.insert(digits.begin(), '-');
    return digits;
}

std::string ToString(std::int32_t v, std::string_view format) {
    // The 32-bit cast keeps -1 at "FFFFFFFF" under "X"; widening the signed value first would give
    // sixteen digits.
    return FormatInteger(Magnitude(v), v < 0, static_cast<std::uint32_t>(v), format);
}
std::string ToString(std::int64_t v, std::string_view format) {
    return FormatInteger(Magnitude(v), v < 0, static_cast<std::uint64_t>(v), format);
}
std::string ToString(std::uint32_t v, std::string_view format) { return FormatInteger(v, false, v, format); }
std::string ToString(std::uint64_t v, std::string_view format) { return FormatInteger(v, false, v, format); }
std::string ToString(float v, std::string_view format) { return FormatBinary(v, format, 7, 9); }
std::string ToString(double v, std::string_view format) { return FormatBinary(v, format, 15, 17); }

std::string ToString(const Decimal& v, std::string_view format) {
    StandardFormat sf;
    if (!ParseStandard(format, sf)) return Custom(FromDecimal(v), format);
    const int p = sf.precision;
    switch (sf.letter) {
        case 'G':
        case 'g':
            // Without a precision the scale is kept, so 12.50 prints "12.50". With one, General
            // drops trailing zeros, and "G4" prints "12.5".
            if (p <= 0) return ToString(v);
            return General(FromDecimal(v), p, sf.letter == 'g' ? 'e' : 'E');
        case 'F':
        case 'f': return Fixed(FromDecimal(v), p < 0 ? 2 : p, false);
        case 'N':
        case 'n': return Fixed(FromDecimal(v), p < 0 ? 2 : p, true);
        case 'E':
        case 'e': return Scientific(FromDecimal(v), p < 0 ? 6 : p, sf.letter);
        case 'P':
        case 'p': return Percent(FromDecimal(v), p < 0 ? 2 : p);
        default: return {};
    }
}

namespace {
// Without a format or precision, std::to_chars gives the shortest text that reads back as the same
// value. Unlike ToString, it keeps the sign of negative zero and writes a lower-case exponent.
template <typename F>
std::string Shortest(F v) {
    if (const char* s = NonFinite(static_cast<double>(v))) return s;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string RoundTrip(float v) { return Shortest(v); }
std::string RoundTrip(double v) { return Shortest(v); }

bool TryParse(std::string_view text, std::int32_t& out) noexcept { return ParseSigned(text, out); }
bool TryParse(std::string_view text, std::int64_t& out) noexcept { return ParseSigned(text, out); }
bool TryParse(std::string_view text, std::uint32_t& out) noexcept { return ParseUnsigned(text, out); }
bool TryParse(std::string_view text, std::uint64_t& out) noexcept { return ParseUnsigned(text, out); }
bool TryParse(std::string_view text, float& out) noexcept {
    // An exception leaving a noexcept function would end the program, so failing to allocate the
    // cleaned text is reported as a parse failure.
    try {
        return ParseBinaryFloat(text, out);
    } catch (...) {  // only allocation can throw here
        return false;
    }
}
bool TryParse(std::string_view text, double& out) noexcept {
    try {
        return ParseBinaryFloat(text, out);
    } catch (...) {
        return false;
    }
}
bool TryParse(std::string_view text, Decimal& out) noexcept { return Decimal::TryParse(text, out); }

namespace {
// Turns the bool-and-output form into an optional; the type of T selects the TryParse overload.
template <typename T>
std::optional<T> ParseAs(std::string_view text) noexcept {
    T v{};
    if (TryParse(text, v)) return v;
    return std::nullopt;
}
}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) noexcept { return ParseAs<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) noexcept { return ParseAs<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) noexcept { return ParseAs<float>(text); }
std::optional<double> ParseDouble(std::string_view text) noexcept { return ParseAs<double>(text); }
std::optional<Decimal> ParseDecimal(std::string_view text) noexcept { return ParseAs<Decimal>(text); }

}  // namespace engine::text
