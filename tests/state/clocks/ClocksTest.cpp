/*
 * Checks how the clock helpers turn device time, zone offset and stored stamps into text, seconds,
 * expiry and a count of days played. Tests on the fixture set the time and zone of a fake device
 * clock and then call the helpers, which read that clock through a process-wide setting. The zone
 * test uses a system zone instead, because it needs an offset that changes within the year. The
 * day-count tests go through TimeTool, which keeps its stamp and count in GameData on top of
 * Prefs. Clock and Prefs are shared by the whole process, so the fixture resets both before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/FakeDeviceClock.h"
#include "engine/testing/SystemZone.h"
#include "engine/text/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "state/GameData.h"
#include "state/TimeConstant.h"
#include "state/TimeHelper.h"
#include "state/TimeTool.h"
#include "state/TimeUtils.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::testing::FakeDeviceClock;

constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// The parts must form a real date, since the result of Create is dereferenced without a check.
std::int64_t UtcMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::Create(y, mo, d, h, mi, s, 0, DateTimeKind::Utc)->ToUnixTimeMilliseconds();
}

// The clock member is built before the constructor body runs, so it can be installed there
// although it is declared last. Prefs::Use(nullptr) leaves nothing stored from an earlier test.
class ClocksTest : public ::testing::Test {
protected:
    ClocksTest() {
        engine::Debug::SetStderrSink(false);
        engine::SetDeviceClock(clock_);
        engine::Prefs::Use(nullptr);
    }
    ~ClocksTest() override {
        engine::SetDeviceClock(nullptr);
        engine::Prefs::Use(nullptr);
    }
    std::shared_ptr<FakeDeviceClock> clock_ = std::make_shared<FakeDeviceClock>();
};

TEST(TimeConstantTest, spans_are_the_shared_millisecond_values) {
    const std::vector<std::pair<std::int64_t, std::int64_t>> rows = {
        {TimeConstant::ONE_SEC, 1000},        {TimeConstant::FIVE_SEC, 5000},   {TimeConstant::ONE_MIN, 60000},
        {TimeConstant::ONE_HOUR, 3600000},    {TimeConstant::ONE_DAY, 86400000}, {TimeConstant::THREE_MIN, 180000},
        {TimeConstant::FIVE_MIN, 300000},     {TimeConstant::HALF_HOUR, 1800000}, {TimeConstant::TWO_HOUR, 7200000},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
}

struct LongToTimeCase {
    const char* name;
    std::int64_t seconds;
    std::int64_t zoneMs;
    // None calls the overload without a format, whose text looks like 2026/12/20 05:00:00.
    std::optional<std::string> format;
    std::string expected;
};

TEST_F(ClocksTest, long_to_time_writes_the_local_date_of_unix_seconds) {
    // The offset is added before the date is taken: 05:00 UTC less six hours is 23:00 on the day
    // before. The two extreme inputs would overflow when scaled to milliseconds, so they must end
    // at the first and last second a date can hold.
    const std::vector<LongToTimeCase> rows = {
        {"utc", 1797742800, 0, std::nullopt, "2026/12/20 05:00:00"},
        {"east_of_utc", 1797742800, 8 * kHour, std::nullopt, "2026/12/20 13:00:00"},
        {"west_crosses_the_date", 1797742800, -6 * kHour, std::nullopt, "2026/12/19 23:00:00"},
        {"own_format", 1797742800, 0, "yyyy-MM-dd HH:mm", "2026-12-20 05:00"},
        {"epoch", 0, 0, std::nullopt, "1970/01/01 00:00:00"},
        {"before_epoch", -1, 0, std::nullopt, "1969/12/31 23:59:59"},
        {"far_future_clamps", kI64Max, 0, std::nullopt, "9999/12/31 23:59:59"},
        {"far_past_clamps", kI64Min, 0, std::nullopt, "0001/01/01 00:00:00"},
    };
    for (const LongToTimeCase& row : rows) {
        clock_->SetZoneOffsetMs(row.zoneMs);
        const std::string text =
            row.format ? TimeHelper::LongToTime(row.seconds, *row.format) : TimeHelper::LongToTime(row.seconds);
        EXPECT_EQ(text, row.expected) << row.name;
    }
}

// Local time takes each instant's own offset, as the day numbers do, not today's.
TEST(ClocksZoneTest, local_text_and_unix_millis_use_each_instants_offset) {
    const engine::testing::SystemZone zone("America/New_York");
    if (!zone.installed()) GTEST_SKIP() << "no zone data";
    const std::int64_t july = UtcMs(2026, 7, 1, 12);
    const std::int64_t january = UtcMs(2026, 1, 1, 12);
    // New York is four hours behind UTC in July and five in January, so noon UTC reads 08:00 and
    // 07:00. Using one offset for both would put one of them an hour off.
    EXPECT_EQ(TimeHelper::LongToTime(july / 1000), "2026/07/01 08:00:00");
    EXPECT_EQ(TimeHelper::LongToTime(january / 1000), "2026/01/01 07:00:00");
    // The way back: a date made without a kind is taken as local time, with the offset in force on
    // that date.
    EXPECT_EQ(TimeUtils::ToUnixMillis(*DateTime::Create(2026, 7, 1, 8)), july);
    EXPECT_EQ(TimeUtils::ToUnixMillis(*DateTime::Create(2026, 1, 1, 7)), january);
    EXPECT_EQ(TimeUtils::toDay(july), (july + TimeUtils::getOffset(july)) / TimeUtils::MILLIS_IN_DAY);
    EXPECT_EQ(TimeUtils::getOffset(july), -4 * kHour);
}

TEST_F(ClocksTest, client_clock_counts_local_wall_time_so_it_leads_device_time_by_the_offset) {
    // The 789 ms show the cut to whole seconds: local time is 14:00:00.789, and ClientNowSeconds
    // gives 14:00:00.
    clock_->SetNowUnixMs(UtcMs(2026, 3, 1, 12, 0, 0) + 789);
    clock_->SetZoneOffsetMs(2 * kHour);
    EXPECT_EQ(TimeHelper::NowMillis(), TimeUtils::CurrentTimeMillis() + 2 * kHour);
    EXPECT_EQ(TimeHelper::ClientNow(), TimeHelper::NowMillis());
    EXPECT_EQ(TimeHelper::Now(), TimeHelper::NowMillis());
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), (UtcMs(2026, 3, 1, 14, 0, 0)) / 1000);
}

TEST_F(ClocksTest, date_to_seconds_cuts_toward_zero_and_ignores_the_kind) {
    // A tick is 100 ns, so 9,999 ticks on top of 1.999 s stop one tick short of two seconds. The
    // result must still be 1.
    const DateTime justAfter = DateTime::Create(1970, 1, 1, 0, 0, 1, 999)->AddTicks(9999);
    const DateTime justBefore = DateTime::Create(1969, 12, 31, 23, 59, 59, 500).value();
    EXPECT_EQ(TimeHelper::DateTime2Seconds(justAfter), 1);
    // Half a second before the epoch becomes 0, where rounding down would give -1.
    EXPECT_EQ(TimeHelper::DateTime2Seconds(justBefore), 0);
    clock_->SetZoneOffsetMs(5 * kHour);
    const DateTime local = DateTime::SpecifyKind(*DateTime::Create(2026, 12, 20, 5, 0, 0), DateTimeKind::Local);
    // Neither the Local kind nor the five-hour zone shifts the result: the written 05:00 is
    // counted as it stands, the same number as 05:00 UTC.
    EXPECT_EQ(TimeHelper::DateTime2Seconds(local), 1797742800);
    EXPECT_EQ(TimeHelper::DateTime2SecondsStr(local), "2026/12/20 05:00:00");
    EXPECT_EQ(TimeHelper::DateTime2SecondsStr(local, "HH:mm"), "05:00");
}

struct PeriodCase {
    const char* name;
    std::int64_t start;
    std::int64_t span;
    bool expired;
    float remaining;
};

TEST_F(ClocksTest, expiry_and_remaining_seconds_follow_the_client_clock_without_overflow) {
    clock_->SetNowUnixMs(1000000000000);  // client seconds 1e9 with zone 0
    const std::int64_t now = 1000000000;
    // The due second itself counts as expired, and remaining time never goes below zero. A start
    // 10 s ahead with a span of 5 leaves 15. In the rows with extreme values a plain 64-bit sum or
    // difference would wrap and turn the answer round, so the remaining time is capped at the
    // 64-bit top.
    const std::vector<PeriodCase> rows = {
        {"not_yet", now - 10, 60, false, 50.0f},
        {"exactly_due", now - 60, 60, true, 0.0f},
        {"long_past", now - 1000, 60, true, 0.0f},
        {"started_in_the_future", now + 10, 5, false, 15.0f},
        {"oldest_start_no_wrap", kI64Min, kI64Max, true, 0.0f},
        {"huge_span_no_wrap", kI64Max, kI64Max, false, static_cast<float>(kI64Max)},
        {"negative_period", now, -1, true, 0.0f},
    };
    for (const PeriodCase& row : rows) {
        EXPECT_EQ(TimeHelper::Expired(row.start, row.span), row.expired) << row.name;
        EXPECT_EQ(TimeHelper::TimeRemainingSeconds(row.start, row.span), row.remaining) << row.name;
    }
    // 3671 - 10 leaves 3661 s, which is 1 h 1 min 1 s. The short form drops the hour and does not
    // fold it into the minutes.
    EXPECT_EQ(TimeHelper::TimeRemainingSecondsText(now - 10, 3671, true), "01:01");
    EXPECT_EQ(TimeHelper::TimeRemainingSecondsText(now - 10, 3671, false), "01:01:01");
}

struct TimeTextCase {
    float seconds;
    bool isShort;
    std::string expected;
};

TEST(TimeTextTest, parts_are_two_digits_with_minutes_within_the_hour_and_hours_modulo_60) {
    // Fractions are cut, so 59.9 shows 59. Hours wrap at 60, not at 24: 61 h shows 01 and 100 h
    // shows 40. NaN counts as zero, and infinity is held at the largest 64-bit number of seconds
    // before it is split.
    const std::vector<TimeTextCase> rows = {
        {0.0f, true, "00:00"},
        {59.9f, true, "00:59"},
        {61.0f, true, "01:01"},
        {3661.0f, true, "01:01"},
        {3661.0f, false, "01:01:01"},
        {61.0f * 3600 + 5, false, "01:00:05"},
        {100.0f * 3600, false, "40:00:00"},
        {std::nanf(""), false, "00:00:00"},
        {INFINITY, false, "15:30:07"},  // the 64-bit top, not undefined behaviour
    };
    for (const TimeTextCase& row : rows) {
        EXPECT_EQ(TimeHelper::TimeText(row.seconds, row.isShort), row.expected) << row.seconds << " " << row.isShort;
    }
}

TEST(TimeToolTest, one_day_compares_the_calendar_date_only) {
    const DateTime a = *DateTime::Create(2026, 5, 6, 0, 0, 0, 0, DateTimeKind::Utc);
    // Same date, but a different time and kind: neither counts. The three dates below each differ
    // from the first in one part, the year, the month or the day.
    EXPECT_TRUE(TimeTool::IsOneDay(a, *DateTime::Create(2026, 5, 6, 23, 59, 59, 999, DateTimeKind::Local)));
    EXPECT_FALSE(TimeTool::IsOneDay(a, *DateTime::Create(2025, 5, 6)));
    EXPECT_FALSE(TimeTool::IsOneDay(a, *DateTime::Create(2026, 6, 6)));
    EXPECT_FALSE(TimeTool::IsOneDay(a, *DateTime::Create(2026, 5, 5, 23, 59, 59)));
    EXPECT_EQ(&TimeTool::Instance(), &TimeTool::Instance());
}

struct OpenDayCase {
    const char* name;
    std::optional<std::string> stamp;  // stored OpenGameTime, none = fresh install
    // None leaves the count unset, and it then reads as 1.
    std::optional<std::int32_t> gameDay;
    std::int64_t nowMs;
    std::int64_t zoneMs;
    std::int32_t expectedDay;
    std::string expectedStamp;
    // Whether the call must log an error, which among these rows happens only for a stamp that
    // cannot be read.
    bool errorLine;
};

TEST_F(ClocksTest, open_game_data_counts_each_new_utc_date_once) {
    const std::int64_t noon = UtcMs(2026, 1, 2, 12, 0, 0);
    // A day is added when the UTC date of the stamp differs from today's, and the stamp is then
    // replaced by the current time. Going by elapsed days or by the day of the month alone would
    // fail the rows with 23:59:59 and with the same day a year later. A count at the 32-bit top
    // stays there while the stamp still moves on.
    const std::vector<OpenDayCase> rows = {
        {"first_launch_only_stamps", std::nullopt, std::nullopt, noon, 0, 1, "2026-01-02 12:00:00", false},
        {"same_date_keeps_the_first_stamp", "2026-01-02 08:30:00", 4, noon, 0, 4, "2026-01-02 08:30:00", false},
        {"next_date_counts_and_restamps", "2026-01-01 23:59:59", 4, noon, 0, 5, "2026-01-02 12:00:00", false},
        {"same_day_a_year_later_counts", "2025-01-02 12:00:00", 4, noon, 0, 5, "2026-01-02 12:00:00", false},
        // The day is the UTC date, whatever the local one.
        {"local_date_changed_utc_not", "2026-01-02 00:10:00", 4, UtcMs(2026, 1, 2, 23, 30), 2 * kHour, 4,
         "2026-01-02 00:10:00", false},
        {"utc_date_changed_local_not", "2026-01-01 20:00:00", 4, UtcMs(2026, 1, 2, 0, 30), -2 * kHour, 5,
         "2026-01-02 00:30:00", false},
        {"unreadable_stamp_is_renewed_without_a_day", "not a time", 4, noon, 0, 4, "2026-01-02 12:00:00", true},
        {"top_count_does_not_wrap", "2026-01-01 10:00:00", std::numeric_limits<std::int32_t>::max(), noon, 0,
         std::numeric_limits<std::int32_t>::max(), "2026-01-02 12:00:00", false},
    };
    for (const OpenDayCase& row : rows) {
        // Each row starts with nothing stored, so a row without a stamp really is a first launch
        // and no count carries over.
        engine::Prefs::Use(nullptr);
        if (row.stamp) GameData::SetOpenGameTime(*row.stamp);
        if (row.gameDay) GameData::SetGameDay(*row.gameDay);
        clock_->SetNowUnixMs(row.nowMs);
        clock_->SetZoneOffsetMs(row.zoneMs);
        // Created after the row's setup, so the error count covers the call under test.
        engine::LogCapture log;
        TimeTool::Instance().SetOpenGameData();
        EXPECT_EQ(GameData::GameDay(), row.expectedDay) << row.name;
        EXPECT_EQ(GameData::OpenGameTime(), row.expectedStamp) << row.name;
        EXPECT_EQ(log.Count(engine::LogType::Error) > 0, row.errorLine) << row.name;
    }
}

TEST_F(ClocksTest, launches_over_three_days_count_two_new_days) {
    const std::vector<std::int64_t> launches = {
        UtcMs(2026, 1, 1, 9), UtcMs(2026, 1, 1, 18), UtcMs(2026, 1, 2, 1), UtcMs(2026, 1, 2, 23),
        UtcMs(2026, 1, 3, 0),
    };
    // Nothing is reset between launches, so each one builds on the stamp of the last. The first
    // only stamps, 2 January at 01:00 makes it day 2, and 3 January at 00:00 makes it day 3,
    // although the launch before was just an hour earlier.
    for (std::int64_t at : launches) {
        clock_->SetNowUnixMs(at);
        TimeTool::Instance().SetOpenGameData();
    }
    EXPECT_EQ(GameData::GameDay(), 3);
    EXPECT_EQ(GameData::OpenGameTime(), "2026-01-03 00:00:00");
}

}  // namespace
