/*
 * Checks dates and time spans in three ways. Table tests loop over expected rows for formatting,
 * calendar parts, parsing and arithmetic. Clock tests put a fake device clock in place, so that
 * the current time and the zone offset are fixed numbers, while one test uses a real zone with
 * summer time. The rest pin down single rules: how the kind is stored beside the ticks, what is
 * rejected and what is clamped.
 */
#include <gtest/gtest.h>

#include <bit>
#include <memory>

#include "ExpectedRows.h"
#include "engine/testing/FakeDeviceClock.h"
#include "engine/testing/SystemZone.h"
#include "engine/text/DateTime.h"

using namespace engine;
using namespace expected;

namespace {

// Puts a fresh fake clock in place for each test and takes it out again, so that later tests don't
// go on reading it.
class DateTimeClock : public ::testing::Test {
protected:
    void SetUp() override { SetDeviceClock(clock_); }
    void TearDown() override { SetDeviceClock(nullptr); }
    // Shared with the engine, so a change made through this pointer shows in the next
    // DateTime::Now.
    std::shared_ptr<engine::testing::FakeDeviceClock> clock_ = std::make_shared<engine::testing::FakeDeviceClock>();
};

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind k = DateTimeKind::Unspecified) {
    auto t = DateTime::Create(y, mo, d, h, mi, s, 0, k);
    // Not an ASSERT, because those need a function returning void. On bad input the test is marked
    // as failed and goes on with a default date.
    EXPECT_TRUE(t.has_value());
    return t.value_or(DateTime{});
}

}  // namespace

TEST(DateTimeTable, formats_match_the_runtime) {
    for (const auto& row : kDateFormats) {
        const DateTime d(row.ticks, static_cast<DateTimeKind>(row.kind));
        // An empty format in the table stands for the ToString overload without arguments.
        const std::string got = *row.format == '\0' ? d.ToString() : d.ToString(row.format);
        EXPECT_EQ(got, row.text) << row.ticks << " format \"" << row.format << '"';
    }
}

TEST(DateTimeTable, calendar_parts_and_binary_form_match_the_runtime) {
    for (const auto& row : kDateParts) {
        SCOPED_TRACE(row.ticks);
        // The kind of each row is carried in its binary form (Utc or Unspecified only, so no zone enters).
        const DateTime d = DateTime::FromBinary(static_cast<std::int64_t>(row.binary));
        EXPECT_EQ(d.Ticks(), row.ticks);
        EXPECT_EQ(d.Year(), row.year);
        EXPECT_EQ(d.Month(), row.month);
        EXPECT_EQ(d.Day(), row.day);
        EXPECT_EQ(d.Hour(), row.hour);
        EXPECT_EQ(d.Minute(), row.minute);
        EXPECT_EQ(d.Second(), row.second);
        EXPECT_EQ(d.Millisecond(), row.millisecond);
        EXPECT_EQ(static_cast<int>(d.DayOfWeek()), row.dayOfWeek);
        EXPECT_EQ(d.DayOfYear(), row.dayOfYear);
        EXPECT_EQ(static_cast<std::uint64_t>(d.ToBinary()), row.binary);
        // The raw data equals the binary form for these two kinds. A local time would differ,
        // since its binary form stores UTC.
        EXPECT_EQ(d.DateData(), row.binary);
    }
}

TEST(DateTimeTable, exact_parsing_matches_the_runtime) {
    for (const auto& row : kDateParses) {
        SCOPED_TRACE(std::string(row.text) + " as " + row.format);
        // Starts at 5 ticks to catch a failed parse that writes its output: the value must still
        // be 5 afterwards.
        DateTime d(5);
        EXPECT_EQ(DateTime::TryParseExact(row.text, row.format, d), row.ok);
        EXPECT_EQ(d.Ticks(), row.ok ? row.ticks : 5);
    }
}

TEST(DateTimeTable, additions_and_spans_match_the_runtime) {
    for (const auto& row : kDateAdds) {
        const DateTime from(row.from);
        // The table keeps the bits of each double, so the amount is exactly the expected one, with
        // no rounding through decimal text.
        const double amount = std::bit_cast<double>(row.amountBits);
        const std::string op = row.op;
        DateTime got;
        // The last branch takes any name not listed above it, so a new operation in the table
        // needs its own branch or it will run as AddYears.
        if (op == "AddSeconds") got = from.AddSeconds(amount);
        else if (op == "AddMilliseconds") got = from.AddMilliseconds(amount);
        else if (op == "AddDays") got = from.AddDays(amount);
        else if (op == "AddHours") got = from.AddHours(amount);
        else if (op == "AddMinutes") got = from.AddMinutes(amount);
        else if (op == "AddMonths") got = from.AddMonths(static_cast<int>(amount));
        else got = from.AddYears(static_cast<int>(amount));
        EXPECT_EQ(got.Ticks(), row.to) << op << '(' << amount << ')';
    }
    for (const auto& row : kTimeSpans) {
        const double s = std::bit_cast<double>(row.secondsBits);
        const TimeSpan t = TimeSpan::FromSeconds(s);
        SCOPED_TRACE(s);
        EXPECT_EQ(t.Ticks(), row.ticks);
        EXPECT_EQ(t.ToString(), row.text);
        EXPECT_EQ(t.Days(), row.days);
        EXPECT_EQ(t.Hours(), row.hours);
        EXPECT_EQ(t.Minutes(), row.minutes);
        EXPECT_EQ(t.Seconds(), row.seconds);
    }
}

TEST_F(DateTimeClock, now_reads_the_device_clock_and_its_zone) {
    // The default instant is midnight UTC on 1 January 2026, so 1234 ms more reads as
    // 00:00:01.234.
    clock_->SetNowUnixMs(engine::testing::FakeDeviceClock::kDefaultNowMs + 1234);
    clock_->SetZoneOffsetMs(8 * 3600 * 1000);
    const DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2026-01-01 00:00:01.234");
    const DateTime local = DateTime::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm:ss zzz"), "2026-01-01 08:00:01 +08:00");
    // Subtraction compares the ticks as they stand and ignores the kind. The two values mean the
    // same instant yet differ by the 8 hours of the offset, while their Unix times below are
    // equal.
    EXPECT_EQ(local - utc, TimeSpan(8, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(utc.ToLocalTime().Ticks(), local.Ticks());
    EXPECT_EQ(local.ToUnixTimeMilliseconds(), utc.ToUnixTimeMilliseconds());
    // Midnight of the local day: 08:00:01 in the zone loses its time of day.
    EXPECT_EQ(DateTime::Today().ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-01 00:00:00");
}

TEST_F(DateTimeClock, local_binary_form_stores_utc_and_reads_back_in_the_zone) {
    clock_->SetZoneOffsetMs(-5 * 3600 * 1000);
    const DateTime local = DateTime::Now();
    const std::int64_t bin = local.ToBinary();
    // The top two bits hold the kind: 2 is local, 1 UTC and 0 unspecified. The 62 bits below hold
    // the ticks.
    EXPECT_EQ(static_cast<std::uint64_t>(bin) >> 62, 2u);  // the local flag in the top bits
    EXPECT_EQ(static_cast<std::int64_t>(static_cast<std::uint64_t>(bin) & 0x3FFFFFFFFFFFFFFFull),
              DateTime::UtcNow().Ticks());
    const DateTime back = DateTime::FromBinary(bin);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), local.Ticks());
    // Near year 1, the UTC ticks go below zero and wrap into the top of the ticks range.
    clock_->SetZoneOffsetMs(2 * 3600 * 1000);
    // One o'clock on the first day of year 1, in a zone two hours ahead, is one hour before tick
    // zero in UTC. The reader has to recognise the wrapped value and return the original ticks.
    const DateTime early(TimeSpan::TicksPerHour, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).Ticks(), early.Ticks());
}

// Each instant has its own offset: summer and winter, a wall time skipped when clocks go forward and one that occurs
// twice when they go back (both read as standard time).
TEST(DateTimeZone, system_zone_gives_each_instant_its_own_offset) {
    const engine::testing::SystemZone zone("America/New_York");
    // The machine may lack zone data, and then the expected offsets can't be produced.
    if (!zone.installed()) GTEST_SKIP() << "no zone data";
    // In both tables utc is the input and local the expected text. For the second table that means
    // a local time goes in and UTC text comes out.
    struct Case {
        const char* name;
        DateTime utc;
        const char* local;
    };
    // The third and fourth rows are one second apart: 06:59:59 UTC is 01:59 at -05:00 and 07:00:00
    // is 03:00 at -04:00, so no instant reads as two o'clock. An unspecified time counts as UTC in
    // this direction.
    const Case toLocal[] = {
        {"summer", At(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc), "2026-07-01 08:00 -04:00"},
        {"winter", At(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc), "2026-01-01 07:00 -05:00"},
        {"last standard second", At(2026, 3, 8, 6, 59, 59, DateTimeKind::Utc), "2026-03-08 01:59 -05:00"},
        {"first summer second", At(2026, 3, 8, 7, 0, 0, DateTimeKind::Utc), "2026-03-08 03:00 -04:00"},
        {"unspecified reads as utc", At(2026, 7, 1, 12), "2026-07-01 08:00 -04:00"},
    };
    for (const Case& c : toLocal) {
        SCOPED_TRACE(c.name);
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm zzz"), c.local);
        EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).Ticks(), local.Ticks());
    }
    // Here an unspecified time counts as local, as in the winter row. The skipped 02:30 takes
    // -05:00 and gives 07:30. The doubled 01:30 also takes -05:00 and gives 06:30; the summer
    // offset would have given 05:30.
    const Case toUtc[] = {
        {"summer", At(2026, 7, 1, 8, 0, 0, DateTimeKind::Local), "2026-07-01 12:00"},
        {"winter", At(2026, 1, 1, 7), "2026-01-01 12:00"},
        {"skipped", At(2026, 3, 8, 2, 30, 0, DateTimeKind::Local), "2026-03-08 07:30"},
        {"twice", At(2026, 11, 1, 1, 30, 0, DateTimeKind::Local), "2026-11-01 06:30"},
        {"after the change back", At(2026, 11, 1, 2, 30, 0, DateTimeKind::Local), "2026-11-01 07:30"},
    };
    for (const Case& c : toUtc) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.utc.ToUniversalTime().ToString("yyyy-MM-dd HH:mm"), c.local);
    }
}

// A clock a test injects has one offset, whatever the instant.
TEST_F(DateTimeClock, an_injected_offset_holds_for_every_instant) {
    clock_->SetZoneOffsetMs(-5 * 3600 * 1000);
    // July and January give the same 07:00. The New York zone above, also at -05:00 in winter,
    // turns the July instant into 08:00.
    EXPECT_EQ(At(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().ToString("HH:mm zzz"), "07:00 -05:00");
    EXPECT_EQ(At(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().ToString("HH:mm zzz"), "07:00 -05:00");
}

TEST(DateTime, stamps_round_trip_both_ways) {
    const DateTime t = At(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "2024-05-06 07:08:09");
    const auto back = DateTime::ParseExact("2024-05-06 07:08:09", "yyyy-MM-dd HH:mm:ss", DateTimeKind::Utc);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), t.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->ToUnixTimeMilliseconds(), 1714979289000);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1714979289000).Ticks(), t.Ticks());
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeMilliseconds(), -1);
    // One millisecond before 1970 lies in second -1. Seconds are rounded down; division that cuts
    // towards zero would give 0.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);
    // In the last form the month comes first: 5/6/2024 is 6 May.
    for (const char* text : {"2024-05-06 07:08:09", "2024-05-06T07:08:09", "2024/5/6 7:08:09", "5/6/2024 7:08:09 AM"}) {
        const auto p = DateTime::Parse(text);
        ASSERT_TRUE(p.has_value()) << text;
        EXPECT_EQ(p->Ticks(), t.Ticks()) << text;
    }
    // Well formed but not a real day: February 2024 has 29 days, and the parser doesn't roll over
    // into March.
    EXPECT_FALSE(DateTime::Parse("2024-02-30").has_value());
    EXPECT_FALSE(DateTime::Parse("yesterday").has_value());
}

TEST(DateTime, kind_lives_in_the_top_bits_and_never_enters_equality) {
    const DateTime u = At(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // Changes the label and leaves the ticks alone, unlike ToLocalTime, which shifts them by the
    // offset.
    const DateTime n = DateTime::SpecifyKind(u, DateTimeKind::Unspecified);
    EXPECT_EQ(u.DateData() >> 62, 1u);
    EXPECT_EQ(n.DateData() >> 62, 0u);
    EXPECT_EQ(u, n);
    const DateTime r = DateTime::FromDateData(u.DateData());
    EXPECT_EQ(r.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(r.Ticks(), u.Ticks());
    // Both top bits set also reads as local, so two bit patterns stand for that kind.
    EXPECT_EQ(DateTime::FromDateData(0xC000000000000000ull | 5u).Kind(), DateTimeKind::Local);
}

TEST(DateTime, out_of_range_values_clamp_instead_of_wrapping) {
    // Building from parts rejects bad input with an empty result: 2023 is no leap year, years end
    // at 9999 and hours at 23. Arithmetic, below, stops at the nearest limit.
    EXPECT_FALSE(DateTime::Create(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::Create(10000, 1, 1).has_value());
    EXPECT_FALSE(DateTime::Create(2024, 1, 1, 24).has_value());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::MinValue().AddTicks(INT64_MIN).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::MaxValue().AddYears(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    EXPECT_EQ((TimeSpan::MaxValue() + TimeSpan(1)).Ticks(), INT64_MAX);
    // A millisecond is 10,000 ticks, so multiplying this value would overflow 64 bits. The limit
    // has to be applied without relying on that product.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(At(2024, 1, 1).ToString("ffffffff"), "");  // malformed pattern: empty text, no crash
}

TEST(TimeSpan, components_carry_the_sign) {
    // -90 seconds split into -1 minute and -30 seconds. Both parts are cut towards zero and keep
    // the sign, so they add up to the total again.
    const TimeSpan t = TimeSpan::FromSeconds(-90);
    EXPECT_EQ(t.Minutes(), -1);
    EXPECT_EQ(t.Seconds(), -30);
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), -90.0);
    // One day and 12 hours. Total values cover the whole span as a fraction, while Days and its
    // siblings give one component.
    EXPECT_DOUBLE_EQ(TimeSpan(1, 12, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalMilliseconds(), 1500.0);
    EXPECT_EQ((At(2024, 1, 2) - At(2024, 1, 1)).Days(), 1);
}
