// The player state outlives the process: one life writes every key to a SQLite store, a second life in a fresh
// process (the test binary run again, so no static survives) reads every value back with its kind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ChildProcess.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "state/GameDataJson.h"
#include "state/GiftData.h"
#include "state/SkinData.h"
#include "state/data/GameDataRows.h"

namespace {

using engine::Prefs;

constexpr const char* kStoreVariable = "WK_STATE_RESTART_STORE";
constexpr const char* kSecondLifeDone = "restart.secondLife";
constexpr std::int64_t kRefreshTicks = 638000000000000000;

bool UseStore(const std::filesystem::path& path) {
    auto store = engine::SqliteStore::Open(path);
    if (!store) return false;
    Prefs::Use(std::move(store));
    return true;
}

void WriteEverything() {
    for (const auto& row : state_test::AllKeyRows()) row.writeSample();
    SkinData::RewardGiftFragment(4, 6);
    SkinData::RewardSkin(4);
    Prefs::SetInt("GiftFragment-2", 9);
    GiftData::SetLastRefreshTime(kRefreshTicks);
    Prefs::SetString("ExchangeList.list", GameDataJson::IntListText({3, 1, 2}));
}

void CheckEverything() {
    for (const auto& row : state_test::AllKeyRows()) {
        const engine::PrefValue* stored = Prefs::Store().Find(row.key);
        ASSERT_NE(stored, nullptr) << row.key;
        EXPECT_EQ(static_cast<int>(stored->index()), row.kind) << row.key;
        EXPECT_EQ(*stored, row.sampleStored) << row.key;
        EXPECT_EQ(row.read(), row.sampleText) << row.property;
    }
    EXPECT_EQ(SkinData::GetSkinCount(4), 6);
    EXPECT_EQ(SkinData::GetSkin(4), 4);
    EXPECT_EQ(GiftData::GetGiftFragmentCount(2), 9);
    EXPECT_EQ(GiftData::LastRefreshTime(), kRefreshTicks);
    EXPECT_EQ(GameDataJson::ReadIntList("ExchangeList.list"), (std::vector<std::int32_t>{3, 1, 2}));
}

// Runs this binary again on the one test below; its exit status.
int RunSecondLife(const std::filesystem::path& store) {
    return test_common::RunThisBinaryOn("PlayerStateRestart.SecondLife", {{kStoreVariable, store.string()}});
}

TEST(PlayerStateRestart, every_value_comes_back_with_its_kind_in_a_second_process) {
    engine::Debug::SetStderrSink(false);
    const std::filesystem::path dir = std::filesystem::path(WK_BINARY_DIR) / "tmp" /
                                      ("state-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::filesystem::path store = dir / "prefs.db";
    ASSERT_TRUE(UseStore(store));
    WriteEverything();
    Prefs::Use(nullptr);  // closes the file: the first life ends here

    EXPECT_EQ(RunSecondLife(store), 0);

    ASSERT_TRUE(UseStore(store));
    EXPECT_EQ(Prefs::GetInt(kSecondLifeDone, 0), 1) << "the second life did not run its checks";
    Prefs::Use(nullptr);
    std::filesystem::remove_all(dir);
}

// The second life; runs only when started by the test above.
TEST(PlayerStateRestart, SecondLife) {
    const char* path = std::getenv(kStoreVariable);
    if (path == nullptr) GTEST_SKIP() << "started only by the restart test";
    engine::Debug::SetStderrSink(false);
    ASSERT_TRUE(UseStore(path));
    CheckEverything();
    if (!::testing::Test::HasFailure()) Prefs::SetInt(kSecondLifeDone, 1);
    Prefs::Use(nullptr);
}

}  // namespace
