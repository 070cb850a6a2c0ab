/*
 * Checks how log lines travel from the Debug calls to listeners, including from several threads
 * and when a listener misbehaves. A listener stays subscribed for as long as its token lives, and
 * LogCapture collects lines for inspection. The stderr sink is a setting on Debug itself, so each
 * test turns it off first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

TEST(Debug, capture_sees_every_type_with_its_number) {
    Debug::SetStderrSink(false);
    LogCapture capture;
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::LogException("d");
    // Asserted first, because the lines below index up to 3. The type numbers do not follow the
    // order of the calls, so they are pinned one by one.
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(static_cast<int>(capture.Lines()[0].type), 3);
    EXPECT_EQ(static_cast<int>(capture.Lines()[1].type), 2);
    EXPECT_EQ(static_cast<int>(capture.Lines()[2].type), 0);
    EXPECT_EQ(static_cast<int>(capture.Lines()[3].type), 4);
}

TEST(Debug, subscription_ends_with_its_token) {
    Debug::SetStderrSink(false);
    int seen = 0;
    {
        auto token = Debug::Subscribe([&](const LogMessage&) { ++seen; });
        Debug::Log("one");
    }
    Debug::Log("two");
    EXPECT_EQ(seen, 1);
}

TEST(Debug, a_listener_may_unsubscribe_itself_while_a_line_is_dispatched) {
    Debug::SetStderrSink(false);
    // Declared ahead of the subscription so that the lambda can capture it by reference and reset
    // it from inside the call.
    LogSubscription token;
    int seen = 0;
    token = Debug::Subscribe([&](const LogMessage&) {
        ++seen;
        token.Reset();
    });
    Debug::Log("x");
    Debug::Log("y");
    EXPECT_EQ(seen, 1);
}

TEST(Debug, lines_from_many_threads_all_arrive) {
    Debug::SetStderrSink(false);
    // Atomic because the listener may run on several logging threads at once.
    std::atomic<int> seen{0};
    auto token = Debug::Subscribe([&](const LogMessage&) { ++seen; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Debug::Log("line");
        });
    }
    // Joining first guarantees that all 4 * 100 calls have finished before the count is read.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(seen.load(), 400);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Debug, a_throwing_listener_neither_escapes_nor_starves_the_others) {
    Debug::SetStderrSink(false);
    // Subscribed before the capture and kept alive by its token, so both listeners are present
    // when the line is logged.
    auto bad = Debug::Subscribe([](const LogMessage&) { throw std::runtime_error("listener"); });
    LogCapture capture;
    EXPECT_NO_THROW(Debug::Log("still logged"));
    EXPECT_TRUE(capture.Contains("still logged"));
}

}  // namespace
}  // namespace engine
