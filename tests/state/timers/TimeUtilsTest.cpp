/*
 * Checks the network clock and the calendar helpers against a fake device, a fake transport and a
 * host whose clock the tests set. getNetNowTime answers from a stored reading plus the uptime gone
 * by since; without a usable reading it returns 0, queues the listener and starts a fetch. A
 * worker thread asks the daytime hosts, and the result reaches the listeners while the host steps
 * frames. The clock's state is static and also kept in Prefs, so each test starts from ResetClock
 * and lets a started fetch finish before the next reset.
 */
#include "state/TimeUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/app/DeviceBridge.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/net/TcpTransport.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/FakeTcpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "services/HttpTool.h"
#include "services/MinkrestThread.h"

namespace {

using namespace std::chrono_literals;
using engine::testing::FakeTcpTransport;

// The daytime sample: 2026-12-20 05:00:00 UTC.
constexpr const char* kAnswer = "\n61234 26-12-20 05:00:00 00 0 0  50.0 UTC(TEST) * \n";
// The instant of the sample in Unix milliseconds: 20807 days and 5 hours after 1970-01-01. The
// 50.0 in the answer leaves no trace in it.
constexpr std::int64_t kAnswerMs = 1797742800000;

class TimeUtilsTest : public ::testing::Test {
protected:
    TimeUtilsTest() {
        engine::Debug::SetStderrSink(false);
        // The fakes go in before the thread and HTTP singletons are asked for, so they are in
        // place for the first fetch.
        engine::SetDeviceBridge(bridge_);
        engine::SetTcpTransport(tcp_);
        engine::Prefs::Use(nullptr);
        engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(canvas);
        Tsrn::InstHost::SetObject(canvas);
        MinkrestThread::Instance();
        HttpTool* tool = HttpTool::Instance();
        // Replaces the host list with h0 to h13, names that the tests can give an answer to.
        tool->daytime.hosts.clear();
        for (int i = 0; i < 14; ++i) tool->daytime.hosts.push_back("h" + std::to_string(i));
        ResetClock();
    }
    ~TimeUtilsTest() override {
        // No worker may outlive the test's fakes.
        for (int i = 0; i < 5000 && HttpTool::FetchesInFlight() > 0; ++i) std::this_thread::sleep_for(1ms);
        // Comes after the wait above, since a running worker still uses the transport.
        engine::SetTcpTransport(nullptr);
        engine::SetDeviceBridge(nullptr);
    }

    // Clears the static fields and the stored reading, as either alone would carry a time into the
    // next case. It does not stop a worker: isLoading only gets a new value, so a fetch in
    // progress has to be delivered first.
    static void ResetClock() {
        TimeUtils::networkTime = 0;
        TimeUtils::lastGetNetworkTimeMills = 0;
        TimeUtils::isLoading = false;
        TimeUtils::list.clear();
        engine::Prefs::DeleteAll();
    }

    // Frames (with a little real time for the worker) until the fetch in progress has been delivered.
    bool StepUntilDelivered() {
        // The sleep lets the worker thread get on, the frame lets its result be delivered. With no
        // fetch in progress it returns true without stepping a frame.
        for (int i = 0; i < 5000 && TimeUtils::isLoading; ++i) {
            std::this_thread::sleep_for(1ms);
            host_.StepFrame();
        }
        return !TimeUtils::isLoading;
    }

    // Holds a reference to the vector, which must live until the listener has been called.
    TimeUtils::NetTimeListener Listen(std::vector<std::int64_t>& into) {
        return [&into](std::int64_t ms) { into.push_back(ms); };
    }

    engine::testing::HeadlessHost host_;
    std::shared_ptr<engine::testing::FakeDeviceBridge> bridge_ = std::make_shared<engine::testing::FakeDeviceBridge>();
    std::shared_ptr<FakeTcpTransport> tcp_ = std::make_shared<FakeTcpTransport>();
};

struct NetStateCase {
    const char* name;
    std::int64_t storedNetworkTime;  // 0: not stored
    // Device uptime at the moment the network time was stored.
    std::int64_t storedUptime;
    std::int64_t uptimeNow;
    std::int64_t expected;
    // Whether the call must start a fetch, seen from isLoading.
    bool fetches;
};

TEST_F(TimeUtilsTest, getNetNowTime_states) {
    // Worked case: stored at uptime 1000 and asked at 3600000, the reading is 3599000 ms old, and
    // that is added. An uptime at or below the stored one means that the device may have
    // restarted, so the reading is dropped. The corrupt one would pass the 64-bit limit with the
    // same addition.
    const std::vector<NetStateCase> cases = {
        {"nothing_known", 0, 0, 3600000, 0, true},
        {"stored_reading_after_an_app_restart", kAnswerMs, 1000, 3600000, kAnswerMs + 3599000, false},
        {"stored_reading_from_before_a_device_restart", kAnswerMs, 5000000, 3600000, 0, true},
        {"stored_uptime_equal_to_now", kAnswerMs, 3600000, 3600000, 0, true},
        {"only_the_uptime_stored", 0, 1000, 3600000, 0, true},
        {"corrupt_reading_that_would_overflow", std::numeric_limits<std::int64_t>::max() - 10, 1000, 3600000, 0,
         true},
    };
    for (const NetStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetClock();
        if (c.storedNetworkTime != 0) {
            engine::Prefs::SetString("networkTime", std::to_string(c.storedNetworkTime));
            engine::Prefs::SetString("lastGetNetworkTimeMills", std::to_string(c.storedUptime));
        }
        host_.clock().SetUptimeMs(c.uptimeNow);
        EXPECT_EQ(TimeUtils::getNetNowTime(), c.expected);
        EXPECT_EQ(TimeUtils::isLoading, c.fetches);
        ASSERT_TRUE(StepUntilDelivered());  // nothing answers: the fetch fails
    }
}

TEST_F(TimeUtilsTest, one_fetch_serves_every_waiting_caller_and_the_clock_then_runs_on_uptime) {
    tcp_->Answer("h3", 13, kAnswer);
    std::vector<std::int64_t> first, second;
    EXPECT_EQ(TimeUtils::getNetNowTime(Listen(first)), 0);
    EXPECT_EQ(TimeUtils::getNetNowTime(Listen(second)), 0);
    ASSERT_TRUE(StepUntilDelivered());
    // One attempt means that h3, the host with an answer, was the first one tried.
    EXPECT_EQ(tcp_->Attempts().size(), 1u);  // the second call started none
    EXPECT_EQ(first, std::vector<std::int64_t>{kAnswerMs});
    EXPECT_EQ(second, std::vector<std::int64_t>{kAnswerMs});

    // Stored as 64-bit text, with the uptime of the delivery.
    EXPECT_EQ(engine::Prefs::GetString("networkTime"), "1797742800000");
    EXPECT_EQ(engine::Prefs::GetString("lastGetNetworkTimeMills"), std::to_string(TimeUtils::lastGetNetworkTimeMills));
    EXPECT_EQ(TimeUtils::lastGetNetworkTimeMills, host_.clock().UptimeMs());

    // No frame runs between delivery and this call, so the difference is exactly these 60000 ms.
    host_.clock().Advance(60000);
    std::vector<std::int64_t> later;
    EXPECT_EQ(TimeUtils::getNetNowTime(Listen(later)), kAnswerMs + 60000);
    EXPECT_FALSE(TimeUtils::isLoading);
    // With a known time the listener is not queued; the time is the return value.
    EXPECT_TRUE(TimeUtils::list.empty());
}

TEST_F(TimeUtilsTest, a_failed_fetch_gives_zero_and_the_next_call_fetches_again) {
    std::vector<std::int64_t> heard;
    EXPECT_EQ(TimeUtils::getNetNowTime(Listen(heard)), 0);
    ASSERT_TRUE(StepUntilDelivered());
    EXPECT_EQ(heard, std::vector<std::int64_t>{0});
    // A failed fetch stores nothing, which is why the next call has to fetch again.
    EXPECT_FALSE(engine::Prefs::HasKey("networkTime"));
    EXPECT_EQ(tcp_->Attempts().size(), 13u);

    // Set only after the first fetch has failed, so the two fetches end differently and the
    // listener hears both results in order.
    tcp_->Answer("h2", 13, kAnswer);
    EXPECT_EQ(TimeUtils::getNetNowTime(Listen(heard)), 0);
    EXPECT_TRUE(TimeUtils::isLoading);
    ASSERT_TRUE(StepUntilDelivered());
    EXPECT_EQ(heard, (std::vector<std::int64_t>{0, kAnswerMs}));
}

TEST_F(TimeUtilsTest, a_listener_that_asks_again_waits_for_the_next_fetch) {
    std::vector<std::int64_t> heard;
    // Asks again from inside the delivery. The inner listener must not hear the 0 being delivered
    // at that moment: that would give two zeros instead of 0 and the time.
    TimeUtils::getNetNowTime([&](std::int64_t ms) {
        heard.push_back(ms);
        tcp_->Answer("h3", 13, kAnswer);
        TimeUtils::getNetNowTime(Listen(heard));
    });
    ASSERT_TRUE(StepUntilDelivered());  // the failed first fetch; its listener started the second
    // isLoading may be true again when the first delivery's frame ends, so the wait above may
    // already cover the second fetch; then this one returns at once.
    ASSERT_TRUE(StepUntilDelivered());
    EXPECT_EQ(heard, (std::vector<std::int64_t>{0, kAnswerMs}));
}

TEST_F(TimeUtilsTest, a_failing_listener_does_not_keep_the_others_from_hearing) {
    tcp_->Answer("h3", 13, kAnswer);
    engine::LogCapture log;
    std::vector<std::int64_t> heard;
    // Registered first, so an exception that got out of the delivery would keep the next listener
    // from being called.
    TimeUtils::getNetNowTime(+[](std::int64_t) { throw std::runtime_error("listener broke"); });
    TimeUtils::getNetNowTime(Listen(heard));
    ASSERT_TRUE(StepUntilDelivered());
    EXPECT_EQ(heard, std::vector<std::int64_t>{kAnswerMs});
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST_F(TimeUtilsTest, unreadable_results_count_as_no_time) {
    // "12x" shows that a leading number is not enough. The last text fits in 64 bits and is still
    // refused, so there is a range check as well as a parse.
    for (const char* text : {"", "abc", "12x", "99999999999999999"}) {
        SCOPED_TRACE(text);
        ResetClock();
        std::vector<std::int64_t> heard;
        // Queues the listener and calls the callback directly: no fetch, worker or frame takes
        // part.
        TimeUtils::list.push_back(Listen(heard));
        TimeUtils::networkTimeCallBack(std::string(text));
        EXPECT_EQ(heard, std::vector<std::int64_t>{0});
        EXPECT_FALSE(engine::Prefs::HasKey("networkTime"));
    }
}

TEST_F(TimeUtilsTest, platform_failures_are_logged_and_fall_back) {
    engine::LogCapture log;
    bridge_->Fail(engine::BridgeQuery::Uptime, "no clock");
    bridge_->Fail(engine::BridgeQuery::ZoneOffset, "no zone");
    // A zone other than 0, so that the 0 expected below can only come from the fallback.
    host_.clock().SetZoneOffsetMs(7200000);
    EXPECT_EQ(TimeUtils::elapsedRealtime(), TimeUtils::CurrentTimeMillis());
    EXPECT_EQ(TimeUtils::getOffset(0), 0);
    EXPECT_TRUE(log.Contains("elapsedRealtime error no clock"));
    EXPECT_TRUE(log.Contains("getOffset error no zone"));
    bridge_->HealAll();

    host_.clock().SetUptimeMs(0);  // an answer of 0 also falls back to the device clock
    EXPECT_EQ(TimeUtils::elapsedRealtime(), TimeUtils::CurrentTimeMillis());
}

struct DayCase {
    const char* name;
    // Milliseconds added to UTC to get local time.
    std::int64_t offset;
    std::int64_t a;
    std::int64_t b;
    bool sameDay;
};

TEST_F(TimeUtilsTest, local_days_follow_the_zone_offset) {
    constexpr std::int64_t H = 3600000;
    constexpr std::int64_t D = 1767225600000;  // 2026-01-01 00:00 UTC
    // At +2 h the first pair is 12:00 and 11:00 the next day, so 23 hours apart are two days. At
    // -5 h the fourth pair is 17:00 and 21:00 on December 31, one day across midnight UTC. The
    // last pair's difference does not fit in 64 bits, so it must not be computed by plain
    // subtraction.
    const std::vector<DayCase> cases = {
        {"23_hours_apart_across_local_midnight", 2 * H, D + 10 * H, D + 33 * H, false},
        {"an_hour_apart_within_a_local_day", 2 * H, D + 8 * H, D + 9 * H, true},
        {"same_utc_day_other_local_day", 2 * H, D + 21 * H + H / 2, D + 22 * H + H / 2, false},
        {"other_utc_day_same_local_day", -5 * H, D - 2 * H, D + 2 * H, true},
        {"a_day_or_more_apart", 0, D, D + 24 * H, false},
        {"far_apart_without_overflow", 0, std::numeric_limits<std::int64_t>::min(), D, false},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        host_.clock().SetZoneOffsetMs(c.offset);
        EXPECT_EQ(TimeUtils::isSameDayOfMillis(c.a, c.b), c.sameDay);
        // The order of the two times must not matter.
        EXPECT_EQ(TimeUtils::isSameDayOfMillis(c.b, c.a), c.sameDay);
    }
    host_.clock().SetZoneOffsetMs(2 * H);
    // 22:00 UTC at +2 h is local midnight, which already belongs to the next day and hour number.
    EXPECT_EQ(TimeUtils::toDay(D + 22 * H), (D + 24 * H) / (24 * H));
    EXPECT_EQ(TimeUtils::toHour(D + 22 * H), (D + 24 * H) / H);
    host_.clock().SetZoneOffsetMs(-2 * H);
    // One hour after the epoch at -2 h is one hour before it in local time; rounding down would
    // give day -1.
    EXPECT_EQ(TimeUtils::toDay(H), 0);  // division toward zero
}

TEST_F(TimeUtilsTest, unix_millis_read_dates_without_a_kind_as_local) {
    // At +1 h a local 01:00 is 00:00 UTC, so the two local readings are 3600000 ms below the UTC
    // one.
    host_.clock().SetZoneOffsetMs(3600000);
    const auto utc = *engine::DateTime::Create(2026, 1, 1, 1, 0, 0, 250, engine::DateTimeKind::Utc);
    const auto unspecified = *engine::DateTime::Create(2026, 1, 1, 1, 0, 0, 250);
    const auto local = *engine::DateTime::Create(2026, 1, 1, 1, 0, 0, 250, engine::DateTimeKind::Local);
    EXPECT_EQ(TimeUtils::ToUnixMillis(utc), 1767229200250);
    EXPECT_EQ(TimeUtils::ToUnixMillis(unspecified), 1767225600250);
    EXPECT_EQ(TimeUtils::ToUnixMillis(local), 1767225600250);
    EXPECT_EQ(TimeUtils::CurrentTimeMillis(), host_.clock().NowUnixMs());

    // The stamp is in whole seconds, rounded: 499 ms go down, 500 ms go up.
    host_.clock().SetNowUnixMs(1767225600499);
    EXPECT_EQ(TimeUtils::GetTimeStamp(), "1767225600");
    host_.clock().SetNowUnixMs(1767225600500);
    EXPECT_EQ(TimeUtils::GetTimeStamp(), "1767225601");
}

}  // namespace
