/*
 * Replays tables of expected results against Decimal, then checks the finer rules by hand. Each
 * table row holds its decimals as four raw words, which FromWords turns into Decimal values; Apply
 * runs the row's operator, and Bits labels a failing row. The table tests on decimal results
 * compare raw bits, so 1.0 and 1.00 count as different answers there. The hand-written tests look
 * at text, ordering, hashing and the errors raised out of range.
 */
#include <gtest/gtest.h>

#include <bit>
#include <unordered_set>

#include "ExpectedRows.h"
#include "engine/text/Decimal.h"
#include "engine/text/NumberFormat.h"

using namespace engine;
using namespace expected;

namespace {

// FromBits refuses words that form no valid decimal, so a bad row fails here, and the default
// value lets the rest of the row still run. The casts keep the bit pattern: a flags word of
// 0x80000000 turns into a negative int32 with the sign bit still set.
Decimal FromWords(const Words& w) {
    auto d = Decimal::FromBits({static_cast<std::int32_t>(w[0]), static_cast<std::int32_t>(w[1]),
                                static_cast<std::int32_t>(w[2]), static_cast<std::int32_t>(w[3])});
    EXPECT_TRUE(d.has_value());
    return d.value_or(Decimal{});
}

Decimal D(const char* s) {
    auto d = Decimal::Parse(s);
    EXPECT_TRUE(d.has_value()) << s;
    return d.value_or(Decimal{});
}

// The words with the sign of a zero dropped: the engine never keeps a negative zero, and it prints as "0" either way.
std::array<std::int32_t, 4> Words0(const Decimal& d) {
    auto w = d.GetBits();
    // Clears only the top bit of the flags word, so the scale stays and 0.0 still differs from
    // 0.00.
    if (d.IsZero()) w[3] &= 0x7FFFFFFF;
    return w;
}

std::string Bits(const Decimal& d) { return d.ToString() + " (scale " + std::to_string(d.Scale()) + ")"; }

Decimal Apply(const Decimal& a, char op, const Decimal& b) {
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        // Any operator other than the four above is taken as the remainder.
        default: return a % b;
    }
}

}  // namespace

TEST(Decimal, arithmetic_matches_the_runtime_table) {
    for (const auto& row : kDecimalOps) {
        const Decimal a = FromWords(row.a);
        const Decimal b = FromWords(row.b);
        SCOPED_TRACE(Bits(a) + " " + row.op + " " + Bits(b));
        switch (row.outcome) {
            case DecimalOutcome::Value: {
                const Decimal want = FromWords(row.result);
                // An exception that got out of the loop would end the test at this row; caught
                // here, it is one failure and the remaining rows still run.
                try {
                    const Decimal got = Apply(a, row.op, b);
                    EXPECT_TRUE(Words0(got) == Words0(want))
                        << Bits(a) << ' ' << row.op << ' ' << Bits(b) << " = " << Bits(got) << " want " << Bits(want);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "threw " << e.what() << ", want " << Bits(want);
                }
                break;
            }
            case DecimalOutcome::Overflow: EXPECT_THROW(Apply(a, row.op, b), DecimalOverflow); break;
            case DecimalOutcome::DivideByZero: EXPECT_THROW(Apply(a, row.op, b), DecimalDivideByZero); break;
        }
    }
}

TEST(Decimal, rounding_matches_the_runtime_table) {
    for (const auto& row : kDecimalRounds) {
        const Decimal v = FromWords(row.value);
        SCOPED_TRACE(Bits(v) + " to " + std::to_string(row.decimals));
        // Compares the raw words without Words0, so the scale must match the row as well as the
        // value.
        EXPECT_EQ(Decimal::Round(v, row.decimals).GetBits(), FromWords(row.toEven).GetBits());
        EXPECT_EQ(Decimal::Round(v, row.decimals, MidpointRounding::AwayFromZero).GetBits(),
                  FromWords(row.awayFromZero).GetBits());
    }
    for (const auto& row : kDecimalWholes) {
        const Decimal v = FromWords(row.value);
        SCOPED_TRACE(Bits(v));
        EXPECT_EQ(Decimal::Truncate(v).GetBits(), FromWords(row.truncated).GetBits());
        EXPECT_EQ(Decimal::Floor(v).GetBits(), FromWords(row.floor).GetBits());
        EXPECT_EQ(Decimal::Ceiling(v).GetBits(), FromWords(row.ceiling).GetBits());
    }
}

TEST(Decimal, conversions_match_the_runtime_table) {
    for (const auto& row : kDecimalFromDouble) {
        // The table holds the double's bit pattern, so NaN and the last bit of each value arrive
        // unchanged.
        const double v = std::bit_cast<double>(row.bits);
        SCOPED_TRACE(text::RoundTrip(v));
        const auto d = Decimal::TryFromDouble(v);
        // Ends the whole test on a mismatch, because the row's value has a meaning only when both
        // sides agree that the conversion works.
        ASSERT_EQ(d.has_value(), row.ok);
        if (d) {
            EXPECT_EQ(d->GetBits(), FromWords(row.value).GetBits()) << Bits(*d);
        }
    }
    for (const auto& row : kDecimalFromFloat) {
        const float v = std::bit_cast<float>(row.bits);
        SCOPED_TRACE(text::RoundTrip(v));
        const auto d = Decimal::TryFromFloat(v);
        ASSERT_EQ(d.has_value(), row.ok);
        if (d) {
            EXPECT_EQ(d->GetBits(), FromWords(row.value).GetBits()) << Bits(*d);
        }
    }
    for (const auto& row : kDecimalToDouble) {
        const Decimal d = FromWords(row.value);
        // Compares bits, so a result one unit off in the last place fails.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(d.ToDouble()), row.bits) << Bits(d);
    }
}

TEST(Decimal, keeps_its_scale_and_compares_by_value) {
    const Decimal a = D("12.50");
    EXPECT_EQ(a.Scale(), 2);
    EXPECT_EQ(a.ToString(), "12.50");
    // The sum takes the larger of the two scales: 2 from 12.50 against 1 from 0.5, hence two
    // decimals in 13.00.
    EXPECT_EQ((a + D("0.5")).ToString(), "13.00");
    EXPECT_EQ(a, D("12.5"));
    EXPECT_LT(D("-0.001"), Decimal::Zero());
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal::Zero());
    // Values that compare equal must hash alike whatever their scale, or the set would keep 1.0,
    // 1.00 and 1 as three entries.
    std::unordered_set<Decimal> set{D("1.0"), D("1.00"), D("1")};
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ((-Decimal::Zero()).ToString(), "0");
}

TEST(Decimal, money_rounding_goes_half_to_even_and_formats_round_away) {
    // Cash rounded to the configured decimals (halves to even), then shown under a pattern (halves away).
    EXPECT_EQ(Decimal::Round(D("0.125"), 2).ToString(), "0.12");
    // Both inputs are exact halves: 0.125 falls between 0.12 and 0.13, 0.135 between 0.13 and
    // 0.14. Each goes to the neighbour with the even last digit.
    EXPECT_EQ(Decimal::Round(D("0.135"), 2).ToString(), "0.14");
    EXPECT_EQ(D("0.125").ToString("0.00"), "0.13");
    EXPECT_EQ(Decimal::Round(D("2.5"), 0, MidpointRounding::AwayFromZero).ToString(), "3");
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");  // 7 significant digits, not the widened double's
    // The float reads as 1.1 with scale 1, and a product adds the scales of its factors, 1 + 0, so
    // one decimal remains.
    EXPECT_EQ((Decimal::FromFloat(1.1f) * Decimal(100)).ToString(), "110.0");
}

TEST(Decimal, out_of_range_is_reported_not_wrapped) {
    EXPECT_THROW(Decimal::MaxValue() + Decimal::One(), DecimalOverflow);
    EXPECT_THROW(Decimal::One() / Decimal::Zero(), DecimalDivideByZero);
    // Three 32-bit words of digits reach only about 7.9e28, so 1e30 cannot be held at any scale.
    EXPECT_THROW(Decimal::FromDouble(1e30), DecimalOverflow);
    EXPECT_FALSE(Decimal::TryFromDouble(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_THROW((void)Decimal::MaxValue().ToInt64(), DecimalOverflow);
    // The fraction is cut off towards zero; rounding down would give -13.
    EXPECT_EQ(D("-12.99").ToInt64(), -12);
    EXPECT_FALSE(Decimal::FromBits({1, 0, 0, 29 << 16}).has_value());  // scale 29
    EXPECT_FALSE(Decimal::FromBits({1, 0, 0, 1}).has_value());         // stray flag bits
}
