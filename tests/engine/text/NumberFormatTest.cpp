/*
 * Checks how numbers turn into text and how text turns back into numbers. Formatting goes from a
 * table row through Format to the overload for the row's own type, and the text must match
 * exactly. Parsing tries each row's text as five types in turn, checking both the success flag and
 * the value stored. Hand-written cases cover digit limits, halves, negative zero and values at the
 * edge of a type's range.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "ExpectedRows.h"
#include "engine/text/NumberFormat.h"

using namespace engine;
using namespace expected;

namespace {

// Has the same name as the helper in DecimalTest.cpp; both sit in unnamed namespaces, so the two
// can be linked into one program.
Decimal FromWords(const Words& w) {
    auto d = Decimal::FromBits({static_cast<std::int32_t>(w[0]), static_cast<std::int32_t>(w[1]),
                                static_cast<std::int32_t>(w[2]), static_cast<std::int32_t>(w[3])});
    EXPECT_TRUE(d.has_value());
    return d.value_or(Decimal{});
}

// T keeps the caller's type, so a float reaches the float overload and is not widened to double,
// which would bring in other digits.
template <typename T>
std::string Format(T v, const char* format) {
    // An empty format selects the overload that takes no format at all.
    return *format == '\0' ? text::ToString(v) : text::ToString(v, format);
}

}  // namespace

TEST(NumberFormat, doubles_match_the_runtime_table) {
    for (const auto& row : kDoubleFormats) {
        const double v = std::bit_cast<double>(row.bits);
        EXPECT_EQ(Format(v, row.format), row.text) << text::RoundTrip(v) << " format \"" << row.format << '"';
    }
}

TEST(NumberFormat, floats_match_the_runtime_table) {
    for (const auto& row : kFloatFormats) {
        const float v = std::bit_cast<float>(row.bits);
        EXPECT_EQ(Format(v, row.format), row.text) << text::RoundTrip(v) << " format \"" << row.format << '"';
    }
}

TEST(NumberFormat, integers_match_the_runtime_table) {
    for (const auto& row : kInt32Formats) {
        // The cast picks the 32-bit overload; the next loop covers the 64-bit one.
        EXPECT_EQ(Format(static_cast<std::int32_t>(row.value), row.format), row.text)
            << row.value << " format \"" << row.format << '"';
    }
    for (const auto& row : kInt64Formats) {
        EXPECT_EQ(Format(row.value, row.format), row.text) << row.value << " format \"" << row.format << '"';
    }
}

TEST(NumberFormat, decimals_match_the_runtime_table) {
    for (const auto& row : kDecimalFormats) {
        const Decimal d = FromWords(row.value);
        EXPECT_EQ(Format(d, row.format), row.text) << d.ToString() << " format \"" << row.format << '"';
    }
}

// The cases where naive code differs from the en-US rules the game's texts rely on.
TEST(NumberFormat, edge_cases_of_the_shown_forms) {
    EXPECT_EQ(text::ToString(1.0f / 3.0f), "0.3333333");
    // A float cannot hold 16777217, so the literal is already 16777216. Its first 7 significant
    // digits round to 1677722, and a zero fills the last place, however many decimals the pattern
    // allows.
    EXPECT_EQ(text::ToString(16777217.0f, "0.###########"), "16777220");
    EXPECT_EQ(text::ToString(1e-7), "1E-07");
    EXPECT_EQ(text::ToString(1e15), "1E+15");
    EXPECT_EQ(text::ToString(-0.0), "0");
    EXPECT_EQ(text::ToString(-0.0, "0.00"), "0.00");
    // Rounding to two decimals leaves zero, and the minus sign has to go with the digits.
    EXPECT_EQ(text::ToString(-0.001, "0.00"), "0.00");
    // Halves go away from zero here; rounding to even would give 2.
    EXPECT_EQ(text::ToString(2.5, "F0"), "3");
    EXPECT_EQ(text::ToString(0.125, "0.00"), "0.13");
    EXPECT_EQ(text::ToString(1.005, "0.00"), "1.01");  // 15 digits first: 1.00499999... reads as 1.005
    // The nearest float is 12345679. Cut to 7 significant digits it is 12345680, and only then are
    // the two decimals added.
    EXPECT_EQ(text::ToString(12345678.9f, "F2"), "12345680.00");
    EXPECT_EQ(Decimal::Parse("12.50")->ToString(), "12.50");
}

TEST(NumberFormat, round_trip_text_is_shortest_and_exact) {
    // Includes the smallest and the largest positive double, and 0.30000000000000004, which needs
    // 17 significant digits to differ from its neighbours.
    const double doubles[] = {0.1, 1.0 / 3.0, 1e-7, 1e21, 123456789012345678.0, 5e-324, 0.30000000000000004,
                              std::numeric_limits<double>::max(), -2.5};
    for (const double v : doubles) {
        double back = 0;
        ASSERT_TRUE(text::TryParse(text::RoundTrip(v), back)) << text::RoundTrip(v);
        // Compares bits, so the text must lead back to the very same double and not just a close
        // one.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << text::RoundTrip(v);
    }
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-7f, 3.4e38f, 1e-45f};
    for (const float v : floats) {
        float back = 0;
        ASSERT_TRUE(text::TryParse(text::RoundTrip(v), back)) << text::RoundTrip(v);
        EXPECT_EQ(back, v) << text::RoundTrip(v);
    }
    EXPECT_EQ(text::RoundTrip(0.1), "0.1");
    EXPECT_EQ(text::RoundTrip(0.1f), "0.1");  // the float's own digits, not the widened double's
    EXPECT_EQ(text::RoundTrip(1.0 / 3.0), "0.3333333333333333");  // 16 digits, where the 15-digit form loses one
    EXPECT_EQ(text::RoundTrip(std::numeric_limits<double>::infinity()), "Infinity");
}

TEST(NumberParse, every_type_matches_the_runtime_table) {
    for (const auto& row : kParseRows) {
        SCOPED_TRACE(std::string("text \"") + row.text + '"');
        // 77 marks a target that was not written. Each variable below starts with it, and for
        // int32 and decimal the test also requires it to survive a failed parse.
        std::int32_t i = 77;
        EXPECT_EQ(text::TryParse(row.text, i), row.int32Ok);
        EXPECT_EQ(i, row.int32Ok ? row.int32Value : 77);  // failure leaves the target alone
        std::int64_t l = 77;
        EXPECT_EQ(text::TryParse(row.text, l), row.int64Ok);
        if (row.int64Ok) {
            EXPECT_EQ(l, row.int64Value);
        }
        float f = 77;
        EXPECT_EQ(text::TryParse(row.text, f), row.floatOk);
        // Many bit patterns are NaN, so a NaN is checked by kind and not by its bits.
        if (row.floatOk && std::isnan(std::bit_cast<float>(row.floatBits))) {
            EXPECT_TRUE(std::isnan(f));
        } else if (row.floatOk) {
            // Bits tell -0.0 from 0.0, which a plain comparison would treat as equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(f), row.floatBits) << text::RoundTrip(f);
        }
        double d = 77;
        EXPECT_EQ(text::TryParse(row.text, d), row.doubleOk);
        if (row.doubleOk && std::isnan(std::bit_cast<double>(row.doubleBits))) {
            EXPECT_TRUE(std::isnan(d));
        } else if (row.doubleOk) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(d), row.doubleBits) << text::RoundTrip(d);
        }
        // Compared by raw words on success, so the scale read from the text counts too; after a
        // failure, equality with 77 is enough.
        Decimal m = 77;
        EXPECT_EQ(text::TryParse(row.text, m), row.decimalOk);
        if (row.decimalOk) {
            const Decimal want = FromWords(row.decimalValue);
            EXPECT_EQ(m.GetBits(), want.GetBits()) << m.ToString() << " want " << want.ToString();
        } else {
            EXPECT_EQ(m, Decimal(77));
        }
    }
}

// Long digit strings read as the nearest value; the runtime's own reader can be one unit off there.
TEST(NumberParse, long_digit_strings_round_to_nearest) {
    EXPECT_EQ(text::ParseDouble("123456789012345678901234567890e-2"), 1.2345678901234567890123456789e27);
    // The text holds far more digits than a double can keep. They spell out the start of the exact
    // value stored for 0.1, so the nearest double is 0.1 itself.
    EXPECT_EQ(text::ParseDouble("0.1000000000000000055511151231257827"), 0.1);
    // 16777217 lies halfway between the floats 16777216 and 16777218, and the tie goes to the one
    // with the even significand.
    EXPECT_EQ(text::ParseFloat("16777217"), 16777216.0f);
}

TEST(NumberParse, optional_forms_report_failure_as_empty) {
    EXPECT_EQ(text::ParseInt32("12"), 12);
    // One more than the largest int32, 2147483647.
    EXPECT_FALSE(text::ParseInt32("2147483648").has_value());
    // A number too large for its type is a failure, not infinity.
    EXPECT_FALSE(text::ParseDouble("1e400").has_value());
    EXPECT_FALSE(text::ParseFloat("3.5e38").has_value());
    EXPECT_FALSE(text::ParseDecimal("1e5").has_value());  // decimals take no exponent
    // The digits alone, 9223372036854775808, are one more than the largest int64, so a reader that
    // builds the positive value first and then negates it would refuse this valid text.
    EXPECT_EQ(text::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    std::uint32_t u = 5;
    // A negative text must be refused for an unsigned type. Wrapping round would turn -1 into
    // 4294967295, the very value that the next call accepts.
    EXPECT_FALSE(text::TryParse("-1", u));
    EXPECT_TRUE(text::TryParse("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
}
