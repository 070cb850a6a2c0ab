/*
 * Checks that the LogUtils functions write one line with a fixed prefix at their own level, and
 * nothing while the switch is off. The switch is static and expected to be off at the start, so
 * both tests turn it off again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/log/Debug.h"
#include "framework/runtime/LogUtils.h"

namespace Tsrn {
namespace {

struct LogCase {
    const char* name;
    // A plain function pointer, so that d, w and e all run through the same test body.
    void (*write)(std::string_view);
    std::string message;
    engine::LogType type;
    std::string line;
};

class LogUtilsLines : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogUtilsLines, write_prefix_and_message_at_their_level_only_when_switched_on) {
    const LogCase& c = GetParam();
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    c.write(c.message);
    EXPECT_TRUE(log.Lines().empty());

    LogUtils::EnableLog(true);
    c.write(c.message);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, c.line);
    EXPECT_EQ(log.Lines()[0].type, c.type);
    LogUtils::EnableLog(false);
}

// The message is passed on unchanged: outer spaces stay, and an empty message leaves the prefix
// with its trailing space.
INSTANTIATE_TEST_SUITE_P(
    Levels, LogUtilsLines,
    ::testing::Values(LogCase{"d", &LogUtils::d, "hello", engine::LogType::Log, "LogUtils: hello"},
                      LogCase{"w", &LogUtils::w, "  spaced  ", engine::LogType::Warning, "LogUtils:   spaced  "},
                      LogCase{"w_empty", &LogUtils::w, "", engine::LogType::Warning, "LogUtils: "},
                      LogCase{"e", &LogUtils::e, "bad", engine::LogType::Error, "LogUtils: bad"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogUtils, switch_may_be_read_from_other_threads) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    LogUtils::enableLog = true;
    std::thread t([] { LogUtils::d("from a worker"); });
    // Waiting for the worker makes sure its line has been written before the log is searched.
    t.join();
    EXPECT_TRUE(log.Contains("LogUtils: from a worker"));
    LogUtils::enableLog = false;
}

}  // namespace
}  // namespace Tsrn
