/*
 * Feeds tables of cases to the text formatting, money text and decimal cutting helpers and
 * compares the exact text that comes back. Each parameterized body runs once per row of its table,
 * so a new case is a new row. Decimal inputs are written as text and parsed by D, which keeps
 * binary rounding out of the money and cutting cases. Malformed formats count as ordinary input:
 * they must give an empty text and one log entry.
 */
#include "state/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "state/DecimalExtension.h"

namespace {

using engine::Decimal;
using Arg = StringUtils::Arg;

// Dereferences the parse result without looking at it, so the text must be a valid decimal. The
// number of places written is kept: "2.50" formats as "2.50".
Decimal D(const char* text) { return *Decimal::Parse(text); }

struct FormatCase {
    const char* name;
    // Element 0 is the format and the others are its arguments, so {0} reads strs[1].
    std::vector<Arg> strs;
    const char* expected;
};

class StringAppendFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(StringAppendFormatTest, formats_the_first_element_with_the_rest) {
    // Keeps the log entries that the malformed cases provoke out of the test output.
    engine::Debug::SetStderrSink(false);
    const FormatCase& c = GetParam();
    EXPECT_EQ(StringUtils::StringAppendFormat(std::span<const Arg>(c.strs)), c.expected);
}

// Nine elements, a format with eight arguments, still format; ten give an empty text although the
// format only uses {0}. In "{{{0}}}" the outer pairs are escaped braces around the item {0}, hence
// "{5}".
INSTANTIATE_TEST_SUITE_P(
    Cases, StringAppendFormatTest,
    ::testing::Values(
        FormatCase{"no_elements", {}, ""}, FormatCase{"single_element", {std::string("{0}")}, ""},
        FormatCase{"two_placeholders", {std::string("{0}-{1}"), 1, 2}, "1-2"},
        FormatCase{"colour_tag", {std::string("<Color=Red>{0}</Color>"), std::string("boom")},
                   "<Color=Red>boom</Color>"},
        FormatCase{"eight_arguments",
                   {std::string("{7}{6}{5}{4}{3}{2}{1}{0}"), 1, 2, 3, 4, 5, 6, 7, 8},
                   "87654321"},
        FormatCase{"ten_elements", {std::string("{0}"), 1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
        FormatCase{"number_formats", {std::string("{0:F2}|{1:D3}|{2}"), 1.5, 7, D("2.50")}, "1.50|007|2.50"},
        FormatCase{"en_us_numbers", {std::string("{0} {1}"), 0.5f, std::int64_t{1234567890123}},
                   "0.5 1234567890123"},
        FormatCase{"alignment", {std::string("[{0,4}][{1,-3}]"), 7, std::string("a")}, "[   7][a  ]"},
        FormatCase{"braces", {std::string("{{{0}}}"), 5}, "{5}"},
        FormatCase{"bool", {std::string("{0}"), true}, "True"},
        FormatCase{"text_ignores_format", {std::string("{0:F2}"), std::string("x")}, "x"},
        FormatCase{"index_beyond_arguments", {std::string("{2}"), 1}, ""},
        FormatCase{"unclosed", {std::string("{0"), 1}, ""},
        FormatCase{"stray_close", {std::string("a}b"), 1}, ""},
        FormatCase{"not_an_index", {std::string("{x}"), 1}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringAppendFormat, a_malformed_format_is_reported) {
    engine::Debug::SetStderrSink(false);
    // Captures from here on, so it has to exist before the call whose report is counted.
    engine::LogCapture log;
    EXPECT_EQ(StringUtils::StringAppendFormat({std::string("{3}"), 1}), "");
    EXPECT_EQ(log.CountContaining("StringAppendFormat"), 1u);
}

struct MoneyCase {
    const char* value;
    // Places to round to. A negative count acts as 0, and 28 still leaves at most eleven places in
    // the text.
    std::int32_t decimals;
    const char* expected;
};

class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTest, rounds_half_to_even_then_drops_trailing_zeros) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(StringUtils::MoneyText(D(c.value), c.decimals), c.expected);
}

// 1.235 and 1.225 both lie exactly halfway: the first goes up to the even 4, the second down to
// the even 2. -0.4 becomes 0 and loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyTextTest,
                         ::testing::Values(MoneyCase{"1.23456", 2, "1.23"}, MoneyCase{"1.235", 2, "1.24"},
                                           MoneyCase{"1.225", 2, "1.22"}, MoneyCase{"2.50000", 5, "2.5"},
                                           MoneyCase{"0.000015", 11, "0.000015"}, MoneyCase{"12", 0, "12"},
                                           MoneyCase{"2.5", 0, "2"}, MoneyCase{"-0.4", 0, "0"},
                                           MoneyCase{"1234567.5", 0, "1234568"},
                                           MoneyCase{"-3.14159", 3, "-3.142"},
                                           MoneyCase{"0.123456789012345", 28, "0.12345678901"},
                                           MoneyCase{"0.1", -1, "0"}));

TEST(MoneyText, without_rounding_keeps_eleven_places_at_most) {
    EXPECT_EQ(StringUtils::MoneyText(D("21474.83647")), "21474.83647");
    EXPECT_EQ(StringUtils::MoneyText(D("0.100")), "0.1");
    // Half a unit of the eleventh place goes up to a whole one. Rounding half to even would give 0
    // here, so this limit follows another rule than the decimals argument.
    EXPECT_EQ(StringUtils::MoneyText(D("0.000000000005")), "0.00000000001");
}

struct CutCase {
    const char* value;
    // Places to keep; a negative scale acts as 0, so 2.789 at -3 gives 2.
    std::int32_t scale;
    const char* expected;
};

class DecimalToStringTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(DecimalToStringTest, cuts_toward_zero) {
    const CutCase& c = GetParam();
    // The result is a Decimal, not a text, and its scale shows in ToString: 1.0000 cut to two
    // places prints "1.00", while 3 is not padded to "3.00".
    const Decimal result = DecimalExtension::DecimalToString(D(c.value), c.scale);
    EXPECT_EQ(result.ToString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalToStringTest,
                         ::testing::Values(CutCase{"2.789", 2, "2.78"}, CutCase{"-2.789", 2, "-2.78"},
                                           CutCase{"2.7", 5, "2.7"}, CutCase{"3", 2, "3"},
                                           CutCase{"2.789", 0, "2"}, CutCase{"-0.5", 0, "0"},
                                           CutCase{"2.789", -3, "2"}, CutCase{"1.0000", 2, "1.00"}));

}  // namespace
