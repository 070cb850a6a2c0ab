/*
 * Checks that Global::GetSubSeconds gives the whole seconds between two times, never negative and
 * held at the top of a 32-bit integer. Each row gives both times as raw ticks, so differences of a
 * single tick can be tested.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "state/Global.h"

namespace {

struct SubSecondsCase {
    const char* name;
    std::int64_t startTicks;
    std::int64_t endTicks;
    std::int32_t expected;
};

// A tick is 100 nanoseconds, so ten million make a second.
constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kNow = engine::DateTime::UnixEpochTicks + 1'700'000'000 * kSecond;

class GetSubSeconds : public ::testing::TestWithParam<SubSecondsCase> {};

TEST_P(GetSubSeconds, whole_seconds_either_order_saturating_at_the_int_top) {
    const SubSecondsCase& c = GetParam();
    EXPECT_EQ(Global::GetSubSeconds(engine::DateTime(c.startTicks), engine::DateTime(c.endTicks)), c.expected);
}

// "backwards" starts 61 seconds and one tick after its end and still gives 61. One second past
// 2147483647 stays at 2147483647 and does not wrap.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetSubSeconds,
    ::testing::Values(SubSecondsCase{"same", kNow, kNow, 0},
                      SubSecondsCase{"fraction_cut", kNow, kNow + 12 * kSecond + kSecond * 9 / 10, 12},
                      SubSecondsCase{"backwards", kNow + 61 * kSecond + 1, kNow, 61},
                      SubSecondsCase{"just_under_a_second", kNow, kNow + kSecond - 1, 0},
                      SubSecondsCase{"int_top", kNow, kNow + std::int64_t{2147483647} * kSecond, 2147483647},
                      SubSecondsCase{"past_int_top", kNow, kNow + std::int64_t{2147483648} * kSecond, 2147483647},
                      SubSecondsCase{"from_min_date", engine::DateTime::MinTicks, kNow, 2147483647},
                      SubSecondsCase{"to_min_date", kNow, engine::DateTime::MinTicks, 2147483647}),
    [](const ::testing::TestParamInfo<SubSecondsCase>& info) { return std::string(info.param.name); });

}  // namespace
