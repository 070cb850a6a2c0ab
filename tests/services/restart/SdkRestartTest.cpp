// A second launch in a fresh process on the same SQLite file: the strategy of the first launch is in force before any
// reply arrives, and the launch counts as a later one of the same version.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/ChildProcess.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "services/AppStategyConfig.h"
#include "services/CommonParamUtils.h"
#include "services/MinkrestManager.h"
#include "services/StrategyManager.h"
#include "services/SdkWorld.h"

namespace {

constexpr const char* kStoreVariable = "WK_SDK_RESTART_STORE";
constexpr const char* kResultKey = "restart.sdk.ok";

// The store is made current while the constructor argument is evaluated, so it is already in place
// when the SdkWorld constructor starts.
SdkWorldOptions OnStore(const std::filesystem::path& path) {
    engine::Prefs::Use(engine::SqliteStore::Open(path));
    SdkWorldOptions options{.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0};
    options.host.freshStore = false;
    return options;
}

TEST(SdkRestart, TheStoredStrategyIsInForceBeforeAnyReply) {
    const std::filesystem::path dir =
        std::filesystem::path(WK_BINARY_DIR) / "tmp" / ("sdk-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path store = dir / "prefs.db";
    {
        SdkWorld world(OnStore(store));
        world.peer.SetItem(124, {{"plan_id", 41}, {"configs", {{{"chest_gold", "1;2,3"}}}}});
        world.host.StepFrame();
        world.Settle();
        // The text joins the item number and the plan id with a closing slash: item 124 with
        // plan_id 41 gives "124-41/".
        ASSERT_EQ(CommonParamUtils::getStrategyAB(), "124-41/");
        // Lets go of the store before the child process opens the same file.
        engine::Prefs::Use(nullptr);
    }
    // A skipped test also ends with status 0, so this check alone would pass if the child had not
    // seen the variable. The key read back below proves that the checks really ran.
    EXPECT_EQ(test_common::RunThisBinaryOn("SdkRestart.SecondLife", {{kStoreVariable, store.string()}}), 0);
    engine::Prefs::Use(engine::SqliteStore::Open(store));
    EXPECT_EQ(engine::Prefs::GetString(kResultKey), "1") << "the second life did not find the stored strategy";
    engine::Prefs::Use(nullptr);
    std::filesystem::remove_all(dir);
}

TEST(SdkRestart, SecondLife) {
    const char* path = std::getenv(kStoreVariable);
    if (path == nullptr) GTEST_SKIP() << "started only by the restart test";
    {
        SdkWorld world(OnStore(path));
        world.peer.QueueFault(peer::Fault::Delay);  // the reply comes long after the checks below
        world.host.StepFrame();
        EXPECT_EQ(MinkrestManager::GetInstance().getUserType(), MinkrestManager::UserUpdateStyle::OldUser);
        auto app = StrategyManager::Instance()->getStrategyFirstConfig<AppStategyConfig>(124);
        ASSERT_NE(app, nullptr);
        // Both separators split the stored text, so "1;2,3" becomes three numbers.
        EXPECT_EQ(app->chest_gold, (std::vector<std::int32_t>{1, 2, 3}));
        EXPECT_EQ(CommonParamUtils::getStrategyAB(), "124-41/");
        // Written before Settle, so the marker speaks only for the state before the delayed reply,
        // and before the store is released, or the parent would not find it.
        if (!::testing::Test::HasFailure()) engine::Prefs::SetString(kResultKey, "1");
        world.Settle();
    }
    engine::Prefs::Use(nullptr);
}

}  // namespace
