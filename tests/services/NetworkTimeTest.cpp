#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/net/TcpTransport.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/FakeTcpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "framework/runtime/LogUtils.h"
#include "peer/DaytimeServer.h"
#include "services/HttpTool.h"
#include "services/MinkrestThread.h"
#include "state/TimeUtils.h"

namespace {

using namespace std::chrono_literals;
using engine::testing::FakeTcpTransport;
using Result = std::optional<std::string>;

constexpr const char* kSample = "\n61234 26-12-20 05:00:00 00 0 0  50.0 UTC(TEST) * \n";

struct ParseCase {
    const char* name;
    const char* answer;
    Result expected;
};

TEST(DaytimeAnswer, reads_the_second_and_third_pieces_as_a_utc_stamp) {
    const std::vector<ParseCase> cases = {
        {"public_server_sample", kSample, "1797742800"},
        {"no_leading_day_number", "x 00-01-01 00:00:00", "946684800"},
        {"last_second_of_the_century", "d 99-12-31 23:59:59 rest", "4102444799"},
        {"fewer_than_three_pieces", "61234 26-12-20", std::nullopt},
        {"double_space_shifts_the_pieces", "61234  26-12-20 05:00:00", std::nullopt},
        {"no_such_day", "1 26-02-30 05:00:00 x", std::nullopt},
        {"hour_24", "1 26-12-20 24:00:00 x", std::nullopt},
        {"time_with_trailing_line_break", "1 26-12-20 05:00:00\r\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_EQ(HttpTool::ParseDaytime(c.answer, why), c.expected);
        EXPECT_EQ(why.empty(), c.expected.has_value());
    }
}

// A host with the SDK host object, the dispatcher and HttpTool; fetches are waited for by stepping frames.
class NetworkTimeTest : public ::testing::Test {
protected:
    NetworkTimeTest() {
        engine::Debug::SetStderrSink(false);
        engine::Prefs::Use(nullptr);
        engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(canvas);
        Tsrn::InstHost::SetObject(canvas);
        MinkrestThread::Instance();
        tool_ = HttpTool::Instance();
    }
    ~NetworkTimeTest() override {
        for (int i = 0; i < 10000 && HttpTool::FetchesInFlight() > 0; ++i) std::this_thread::sleep_for(1ms);
        engine::SetTcpTransport(nullptr);
        Tsrn::LogUtils::EnableLog(false);
    }

    HttpTool::NetTimeCallback Collect(std::vector<Result>& into) {
        return [&into](Result result) { into.push_back(std::move(result)); };
    }
    // Steps frames until `results` holds `count` entries, then a few more frames to catch a second delivery.
    void StepUntil(const std::vector<Result>& results, std::size_t count) {
        for (int i = 0; i < 20000 && results.size() < count; ++i) {
            std::this_thread::sleep_for(1ms);
            host_.StepFrame();
        }
        for (int i = 0; i < 10000 && HttpTool::FetchesInFlight() > 0; ++i) std::this_thread::sleep_for(1ms);
        host_.StepFrames(3);
    }
    void UseHosts(std::vector<std::string> hosts, int port, std::chrono::milliseconds timeout) {
        tool_->daytime.hosts = std::move(hosts);
        tool_->daytime.port = port;
        tool_->daytime.tcp = engine::TcpSettings{timeout, timeout};
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < 14; ++i) names.push_back("h" + std::to_string(i));
        return names;
    }

    engine::testing::HeadlessHost host_;
    HttpTool* tool_ = nullptr;
};

TEST_F(NetworkTimeTest, every_host_failing_asks_thirteen_in_order_and_delivers_one_result_without_text) {
    auto tcp = std::make_shared<FakeTcpTransport>();
    engine::SetTcpTransport(tcp);
    UseHosts(Names(), 13, 250ms);
    Tsrn::LogUtils::EnableLog(true);
    engine::LogCapture log;
    std::vector<Result> results;
    tool_->SetOnlineNetTime(Collect(results));
    StepUntil(results, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::nullopt);

    std::vector<std::string> asked;
    for (const auto& attempt : tcp->Attempts()) {
        asked.push_back(attempt.host);
        EXPECT_EQ(attempt.port, 13);
        EXPECT_EQ(attempt.connectTimeout, 250ms);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"h3", "h2", "h4", "h8", "h9", "h6", "h11", "h5", "h10", "h0", "h1",
                                               "h7", "h12"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 13u);
    EXPECT_EQ(log.CountContaining("hostName:"), 13u);
}

TEST_F(NetworkTimeTest, failures_of_every_kind_move_on_to_the_next_host) {
    auto tcp = std::make_shared<FakeTcpTransport>();
    engine::SetTcpTransport(tcp);
    UseHosts(Names(), 13, 250ms);
    FakeTcpTransport::Peer refusing;
    refusing.refuse = "connect: Connection refused";
    FakeTcpTransport::Peer slow;
    slow.connectTimesOut = true;
    FakeTcpTransport::Peer silent;
    silent.end = FakeTcpTransport::Peer::End::Silent;
    FakeTcpTransport::Peer broken;
    broken.end = FakeTcpTransport::Peer::End::Break;
    tcp->Route("h3", 13, refusing);
    tcp->Route("h2", 13, slow);
    tcp->Route("h4", 13, silent);
    tcp->Route("h8", 13, broken);
    tcp->Answer("h9", 13, "short answer");
    tcp->Answer("h6", 13, "1 26-13-01 00:00:00 x");
    // The answer comes in three pieces; all of it is read before parsing.
    FakeTcpTransport::Peer fragmented;
    fragmented.chunks = {"\n61234 26-1", "2-20 05:0", "0:00 00 0 0  50.0 UTC(TEST) * \n"};
    tcp->Route("h11", 13, fragmented);
    Tsrn::LogUtils::EnableLog(true);
    engine::LogCapture log;
    std::vector<Result> results;
    tool_->SetOnlineNetTime(Collect(results));
    StepUntil(results, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result("1797742800"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 6u);
    EXPECT_EQ(tcp->ConnectCount("h5", 13), 0);
    for (const auto& attempt : tcp->Attempts()) {
        if (attempt.connected) {
            EXPECT_TRUE(attempt.closed) << attempt.host;
        }
    }
}

TEST_F(NetworkTimeTest, overlapping_fetches_each_deliver_exactly_one_result_to_their_own_callback) {
    auto tcp = std::make_shared<FakeTcpTransport>();
    engine::SetTcpTransport(tcp);
    UseHosts(Names(), 13, 250ms);
    std::atomic<bool> release{false};
    FakeTcpTransport::Peer held;
    held.chunks = {kSample};
    held.onConnect = [&release] {
        while (!release.load()) std::this_thread::sleep_for(1ms);
    };
    tcp->Route("h3", 13, held);
    std::vector<Result> first, second;
    tool_->SetOnlineNetTime(Collect(first));
    tool_->SetOnlineNetTime(Collect(second));
    host_.StepFrames(5);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    release = true;
    StepUntil(first, 1);
    StepUntil(second, 1);
    EXPECT_EQ(first, std::vector<Result>{Result("1797742800")});
    EXPECT_EQ(second, std::vector<Result>{Result("1797742800")});
}

// Against real sockets: a daytime server on 127.0.0.1 and, on the same port of 127.0.0.2, a server that accepts and
// never writes. Position 3 of the list is asked first.
TEST_F(NetworkTimeTest, a_real_daytime_server_is_read_parsed_and_stored_after_a_silent_one_is_abandoned) {
    const std::int64_t seconds = 1797742800;
    peer::LocalTcpServer daytime("127.0.0.1", 0, peer::DaytimeScript(seconds));
    ASSERT_TRUE(daytime.ok());
    peer::LocalTcpServer silent("127.0.0.2", daytime.port(), {{}, true});
    if (!silent.ok()) GTEST_SKIP() << "127.0.0.2 cannot be bound here";
    std::vector<std::string> hosts(14, "127.0.0.9");
    hosts[3] = "127.0.0.2";
    hosts[2] = "127.0.0.1";
    UseHosts(hosts, daytime.port(), 300ms);
    Tsrn::LogUtils::EnableLog(true);
    engine::LogCapture log;

    std::vector<std::int64_t> heard;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TimeUtils::getNetNowTime([&heard](std::int64_t ms) { heard.push_back(ms); }), 0);
    for (int i = 0; i < 20000 && heard.empty(); ++i) {
        std::this_thread::sleep_for(1ms);
        host_.StepFrame();
    }
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(heard, std::vector<std::int64_t>{seconds * 1000});
    EXPECT_EQ(silent.accepted(), 1);
    EXPECT_EQ(daytime.accepted(), 1);
    EXPECT_GE(took, 250ms);  // the silent server held the fetch for its read time-out
    EXPECT_TRUE(log.Contains("no answer within the read time-out"));
    EXPECT_TRUE(log.Contains("ntp time:" + peer::DaytimeLine(seconds)));
    EXPECT_EQ(engine::Prefs::GetString("networkTime"), "1797742800000");
    EXPECT_EQ(engine::Prefs::GetString("lastGetNetworkTimeMills"),
              std::to_string(TimeUtils::lastGetNetworkTimeMills));
    host_.clock().Advance(1500);
    EXPECT_EQ(TimeUtils::getNetNowTime(), seconds * 1000 + 1500);
}

TEST_F(NetworkTimeTest, real_hosts_that_all_fail_give_the_one_no_time_result) {
    peer::LocalTcpServer silent("127.0.0.1", 0, {{}, true});
    ASSERT_TRUE(silent.ok());
    peer::LocalTcpServer garbage("127.0.0.2", silent.port(), {{{"garbage", 0ms}}, false});
    std::vector<std::string> hosts(14, "127.0.0.3");  // nothing listens there: refused
    hosts[3] = "127.0.0.1";
    hosts[2] = "127.0.0.2";
    hosts[4] = "no-such-host.invalid";
    UseHosts(hosts, silent.port(), 200ms);
    std::vector<std::int64_t> heard;
    TimeUtils::getNetNowTime([&heard](std::int64_t ms) { heard.push_back(ms); });
    for (int i = 0; i < 20000 && heard.empty(); ++i) {
        std::this_thread::sleep_for(1ms);
        host_.StepFrame();
    }
    host_.StepFrames(3);
    EXPECT_EQ(heard, std::vector<std::int64_t>{0});
    EXPECT_EQ(silent.accepted(), 1);
    EXPECT_FALSE(TimeUtils::isLoading);
    EXPECT_FALSE(engine::Prefs::HasKey("networkTime"));
}

}  // namespace
