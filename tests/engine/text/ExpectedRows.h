/*
 * Defines the row types of the test tables: an input, the format or operation applied to it, and
 * the expected outcome. Floating-point values are held as bit patterns and decimals as four words,
 * so no parser or rounding stands between the table and the test. The generated tables come in
 * last, inside the namespace, because they use these types.
 */
#pragma once
// Row shapes of the generated ExpectedFormats.inc (regenerate with gen/Expected.cs, see docs/engine-text.md).
#include <array>
#include <cstdint>

namespace expected {

using Words = std::array<std::uint32_t, 4>;  // a decimal's lo, mid, hi, flags

// The number tests take an empty format as a call without any format.
struct DoubleFormatRow { std::uint64_t bits; const char* format; const char* text; };
struct FloatFormatRow { std::uint32_t bits; const char* format; const char* text; };
struct Int64FormatRow { std::int64_t value; const char* format; const char* text; };
struct DecimalFormatRow { Words value; const char* format; const char* text; };
// One text is tried as every type. A value counts only when the ok flag before it is true.
struct ParseRow {
    const char* text;
    bool int32Ok; std::int64_t int32Value;
    bool int64Ok; std::int64_t int64Value;
    bool floatOk; std::uint32_t floatBits;
    bool doubleOk; std::uint64_t doubleBits;
    bool decimalOk; Words decimalValue;
};
enum class DecimalOutcome { Value, Overflow, DivideByZero };
// The result is read only when the outcome is Value.
struct DecimalOpRow { Words a; char op; Words b; DecimalOutcome outcome; Words result; };
struct DecimalRoundRow { Words value; int decimals; Words toEven; Words awayFromZero; };
struct DecimalWholeRow { Words value; Words truncated; Words floor; Words ceiling; };
// The value is read only when ok is true.
struct DecimalFromDoubleRow { std::uint64_t bits; bool ok; Words value; };
struct DecimalFromFloatRow { std::uint32_t bits; bool ok; Words value; };
struct DecimalToDoubleRow { Words value; std::uint64_t bits; };
struct DateFormatRow { std::int64_t ticks; int kind; const char* format; const char* text; };
struct DatePartsRow {
    std::int64_t ticks;
    int year, month, day, hour, minute, second, millisecond, dayOfWeek, dayOfYear;
    std::uint64_t binary;
};
struct DateParseRow { const char* text; const char* format; bool ok; std::int64_t ticks; };
struct DateAddRow { std::int64_t from; const char* op; std::uint64_t amountBits; std::int64_t to; };
struct TimeSpanRow {
    std::uint64_t secondsBits; std::int64_t ticks; const char* text; int days, hours, minutes, seconds;
};

#include "ExpectedFormats.inc"

}  // namespace expected
