// The network clock outlives the app (not the device): one life fetches and stores a reading in a SQLite store, a
// second life in a fresh process (this binary run again, so no static survives) uses it at once, without a fetch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/ChildProcess.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/net/TcpTransport.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/testing/FakeTcpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "services/HttpTool.h"
#include "services/MinkrestThread.h"
#include "state/TimeUtils.h"

namespace {

using namespace std::chrono_literals;
using engine::Prefs;

constexpr const char* kStoreVariable = "WK_NETTIME_RESTART_STORE";
constexpr const char* kUptimeVariable = "WK_NETTIME_RESTART_UPTIME";
constexpr const char* kSecondLifeResult = "restart.netNowTime";
constexpr std::int64_t kAnswerMs = 1797742800000;
constexpr std::int64_t kLaterMs = 5000;  // uptime that passes between the two lives

bool UseStore(const std::filesystem::path& path) {
    auto store = engine::SqliteStore::Open(path);
    if (!store) return false;
    Prefs::Use(std::move(store));
    return true;
}

// The SDK host with the dispatcher and a scripted network.
struct Life {
    Life() {
        engine::Debug::SetStderrSink(false);
        engine::SetTcpTransport(tcp);
        engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(canvas);
        Tsrn::InstHost::SetObject(canvas);
        MinkrestThread::Instance();
        HttpTool::Instance()->daytime.hosts = std::vector<std::string>(14, "time.test");
    }
    ~Life() {
        for (int i = 0; i < 5000 && HttpTool::FetchesInFlight() > 0; ++i) std::this_thread::sleep_for(1ms);
        engine::SetTcpTransport(nullptr);
    }
    engine::testing::HeadlessHost host;
    std::shared_ptr<engine::testing::FakeTcpTransport> tcp = std::make_shared<engine::testing::FakeTcpTransport>();
};

// Runs this binary again on the second-life test only; its exit status.
int RunSecondLife(const std::filesystem::path& store, std::int64_t uptime) {
    return test_common::RunThisBinaryOn("NetworkTimeRestart.SecondLife",
                                        {{kStoreVariable, store.string()}, {kUptimeVariable, std::to_string(uptime)}});
}

TEST(NetworkTimeRestart, the_stored_reading_is_used_at_once_in_a_second_process) {
    const std::filesystem::path dir = std::filesystem::path(WK_BINARY_DIR) / "tmp" /
                                      ("nettime-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::filesystem::path store = dir / "prefs.db";
    std::int64_t uptime = 0;
    {
        Life life;
        ASSERT_TRUE(UseStore(store));
        life.tcp->Answer("time.test", 13, "\n61234 26-12-20 05:00:00 00 0 0  50.0 UTC(TEST) * \n");
        EXPECT_EQ(TimeUtils::getNetNowTime(), 0);
        for (int i = 0; i < 5000 && TimeUtils::isLoading; ++i) {
            std::this_thread::sleep_for(1ms);
            life.host.StepFrame();
        }
        ASSERT_FALSE(TimeUtils::isLoading);
        uptime = TimeUtils::lastGetNetworkTimeMills;
        life.host.clock().Advance(1000);
        ASSERT_EQ(TimeUtils::getNetNowTime(), kAnswerMs + 1000);
        Prefs::Use(nullptr);  // closes the file: the first life ends here
    }

    EXPECT_EQ(RunSecondLife(store, uptime + kLaterMs), 0);

    ASSERT_TRUE(UseStore(store));
    EXPECT_EQ(Prefs::GetString(kSecondLifeResult), std::to_string(kAnswerMs + kLaterMs))
        << "the second life did not use the stored reading at once";
    Prefs::Use(nullptr);
    std::filesystem::remove_all(dir);
}

// The second life; runs only when started by the test above.
TEST(NetworkTimeRestart, SecondLife) {
    const char* path = std::getenv(kStoreVariable);
    const char* uptime = std::getenv(kUptimeVariable);
    if (path == nullptr || uptime == nullptr) GTEST_SKIP() << "started only by the restart test";
    Life life;
    life.host.clock().SetUptimeMs(std::stoll(uptime));
    ASSERT_TRUE(UseStore(path));
    const std::int64_t now = TimeUtils::getNetNowTime();
    EXPECT_EQ(now, kAnswerMs + kLaterMs);
    EXPECT_FALSE(TimeUtils::isLoading);
    life.host.StepFrames(2);
    EXPECT_TRUE(life.tcp->Attempts().empty());
    if (!::testing::Test::HasFailure()) Prefs::SetString(kSecondLifeResult, std::to_string(now));
    Prefs::Use(nullptr);
}

}  // namespace
