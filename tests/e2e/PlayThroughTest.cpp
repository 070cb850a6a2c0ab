/*
 * Plays whole games and checks how they end. The in-process cases drive a GameRun, which steps the
 * scene and collects level ends, then read its history and the values in GameData. The determinism
 * case starts this same test binary again as a child, tells it through the environment to play one
 * level, and reads a hash of the final state back from a file. The last case runs the built
 * executable through a shell and searches what it prints. GameRun installs process-wide transports
 * and clears them in its destructor, so a test should hold one at a time.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <unistd.h>

#include "GameRun.h"
#include "common/ChildProcess.h"
#include "common/ReturningPlayer.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "gameplay/Blocks.h"
#include "gameplay/GameManager_Wendrake.h"
#include "services/StatisticsUtils.h"

namespace e2e {
namespace {

TEST(PlayThrough, a_new_organic_player_wins_the_first_level_from_the_loading_scene_and_the_next_one_is_built) {
    GameRun run(5, Player::NewOrganic);
    // Play returns at the first level end or after 60 s of game time, so the history holds at most
    // one entry, and an empty one means the level never finished.
    run.Play(1, 60.0);
    ASSERT_EQ(run.report().history().size(), 1u);
    EXPECT_TRUE(run.report().history()[0].won);
    EXPECT_EQ(GameData::CompleteLevel(), 1);
    EXPECT_EQ(GameData::CanPlayer(), 1);
    // The level-end reward popup and its interstitial come first; the built-in player takes the base reward.
    for (int s = 0; s < 30 && (GameManager_Wendrake::instance.Get() == nullptr ||
                               !GameManager_Wendrake::instance->gameObject()->activeSelf()); ++s) {
        // Waits in half-second steps, at most 30 of them or 15 s of game time, until a controller
        // exists and is active.
        run.StepSeconds(0.5);
    }
    ASSERT_NE(GameManager_Wendrake::instance.Get(), nullptr);
    EXPECT_TRUE(GameManager_Wendrake::instance->gameObject()->activeSelf());  // a new level's controller
}

TEST(PlayThrough, holding_into_a_standing_barrier_loses_and_the_same_level_is_built_again) {
    GameRun run(5, Player::ReturningDollar);
    run.host().StepFrame();
    GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get();
    if (controller == nullptr) {
        // The controller publishes itself on its first frame; before that take it from the scene.
        controller = engine::GameObject::Find("GameManager")->GetComponent<GameManager_Wendrake>();
    }
    ASSERT_NE(controller, nullptr);
    // The id is kept instead of the pointer because the retry replaces the controller; an id can
    // still be compared once the old object is gone.
    const engine::ObjectId first = controller->GetInstanceID();
    // Gives the level time to open for play, which the next assertion confirms before the barrier
    // is changed.
    run.StepSeconds(2.6);
    ASSERT_TRUE(GLOBALS_Wendrake::_isCanPlay);
    // Stand a wide barrier still in the ball's path.
    engine::GameObject* ring = controller->obstacleTower->transform()->GetChild(0)->gameObject();
    engine::GameObject* barrier = ring->transform()->Find("Barrier")->gameObject();
    // The barrier's children are named 1 to 29. Leaving just 22 active gives one known shape
    // whatever the level had chosen.
    for (int g = 1; g <= 29; ++g) barrier->transform()->Find(std::to_string(g))->gameObject()->SetActive(g == 22);
    barrier->GetComponent<Blocks>()->currentSpeed = 0;
    barrier->GetComponent<Blocks>()->moveRule = 1;
    barrier->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // The pieces are tagged one by one, so the ball meets an obstacle whichever of them it lands
    // on.
    for (const auto& piece : barrier->transform()->Find("22")->gameObject()->children()) piece->SetTag("Obstacle");
    run.host().StepFrame();

    // Read before the loss, so the later check is on the increase and does not depend on the
    // stored starting value.
    const int fails = GameData::failCount();
    // Autoplay is off and hold is on: the host's mouse stays pressed until the level ends or 5 s
    // pass, with nobody letting go in front of the barrier.
    run.Play(1, 5.0, false, true);
    ASSERT_EQ(run.report().history().size(), 1u);
    EXPECT_FALSE(run.report().history()[0].won);
    run.StepSeconds(3.0);
    EXPECT_EQ(GameData::failCount(), fails + 1);
    EXPECT_EQ(GameData::CompleteLevel(), 0);
    // The retry: a new controller for the same level (whatever closes the fail view restarts it).
    for (int s = 0; s < 10 && (GameManager_Wendrake::instance.Get() == nullptr ||
                               GameManager_Wendrake::instance->GetInstanceID() == first); ++s) {
        // The target is a running total and one level has already ended, so it must be 2: with 1
        // the call would return without stepping a frame. Autoplay is on again here, so the
        // built-in player can act on the fail view.
        run.Play(2, 1.0);
    }
    ASSERT_NE(GameManager_Wendrake::instance.Get(), nullptr);
    EXPECT_NE(GameManager_Wendrake::instance->GetInstanceID(), first);
    EXPECT_EQ(GameData::CompleteLevel(), 0);
}

struct AutoplayCase {
    int seed;
    Player player;
};

class Autoplay : public ::testing::TestWithParam<AutoplayCase> {};

// A level the player can never win is a fault of the data, not of the player.
TEST_P(Autoplay, wins_each_of_the_first_ten_levels_within_three_attempts) {
    GameRun run(GetParam().seed, GetParam().player);
    // Looks at the latest end alone; a loss on level 10 keeps the run going.
    auto tenthWon = [&run] {
        const auto& history = run.report().history();
        return !history.empty() && history.back().won && history.back().level >= 10;
    };
    // Play compares its first argument with all levels ended so far, so it has to grow by one each
    // round. Thirty rounds are ten levels with three attempts each, and each round is cut off
    // after 120 s of game time.
    for (int ends = 1; ends <= 30 && !tenthWon(); ++ends) run.Play(ends, 120.0);
    std::map<int, int> attempts;
    std::map<int, bool> won;
    for (const auto& ended : run.report().history()) {
        // Counts attempts up to and including the first win. Two losses and a win on level 4 give
        // attempts 3 and pass; a level with no recorded end stays at won false and fails below.
        if (ended.level > 10 || won[ended.level]) continue;
        ++attempts[ended.level];
        won[ended.level] = ended.won;
    }
    for (int level = 1; level <= 10; ++level) {
        EXPECT_TRUE(won[level]) << "level " << level << " not won";
        EXPECT_LE(attempts[level], 3) << "level " << level;
    }
    EXPECT_FALSE(run.player().stuck());
    for (const auto& line : run.lines) EXPECT_EQ(line.find("stayed open"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Autoplay,
                         ::testing::Values(AutoplayCase{3, Player::NewOrganic}, AutoplayCase{8, Player::NewOrganic},
                                           AutoplayCase{3, Player::ReturningDollar},
                                           AutoplayCase{8, Player::ReturningDollar}));

// One seed and one touch script give one state: the store, the play flags, every object's name, flag and pose, and
// the events sent.
std::uint64_t StateHashAfterOneLevel(int seed) {
    // The sink is set before the GameRun is built, so events sent while the game starts are part
    // of the state too.
    std::vector<std::string> events;
    StatisticsUtils::SetSink([&events](std::string_view name, const engine::json::Json& properties) {
        events.push_back(std::string(name) + engine::json::Dump(properties));
    });
    GameRun run(seed, Player::ReturningDollar);
    run.Play(1, 60.0);
    run.StepSeconds(0.5);
    std::ostringstream state;
    for (const std::string& key : engine::Prefs::KeysWithPrefix("")) {
        // The device id is a fresh random UUID per install by design; everything else must follow the seed.
        if (key == "DEVICES_KEY") continue;
        // The key list carries no types, so each value is read both as text and as a number.
        state << key << '=' << engine::Prefs::GetString(key) << '|' << engine::Prefs::GetInt(key) << ';';
    }
    state << GLOBALS_Wendrake::currentScore << GLOBALS_Wendrake::remainStackBlock << GLOBALS_Wendrake::_isCanPlay
          << GLOBALS_Wendrake::isGameLevelPassed << GLOBALS_Wendrake::_isBreakingStackCount << ';';
    // A std::function because the lambda calls itself for the children. Objects are written in
    // tree order, so a changed order changes the hash. Floats go through the stream's default six
    // significant digits, so smaller differences do not show.
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
        const engine::Vector3 p = o.transform()->localPosition();
        const engine::Vector3 e = o.transform()->localEulerAngles();
        state << o.name() << o.activeSelf() << p.x << ',' << p.y << ',' << p.z << ',' << e.y << ';';
        for (const auto& child : o.children()) {
            if (child->IsAlive()) visit(*child);
        }
    };
    for (const auto& root : engine::World::Current().roots()) {
        if (root->IsAlive()) visit(*root);
    }
    for (const auto& event : events) state << event << ';';
    // The sink holds a reference to the local events, so it must be taken away before this
    // function returns.
    StatisticsUtils::SetSink({});
    std::uint64_t hash = 1469598103934665603ull;
    // Each byte is mixed in before the multiplication, which makes its place count. unsigned char
    // keeps bytes above 127 from being sign-extended, and the 64-bit product wraps by definition.
    for (unsigned char c : state.str()) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

TEST(Determinism, one_seed_gives_one_state_in_two_processes_and_another_seed_another) {
    // This branch is the child's side. It writes its hash and returns; without that return the
    // child would go on to start children of its own.
    if (const char* out = std::getenv("WK_E2E_HASH_OUT")) {
        const int seed = std::atoi(std::getenv("WK_E2E_HASH_SEED"));
        std::FILE* file = std::fopen(out, "w");
        ASSERT_NE(file, nullptr);
        std::fprintf(file, "%llu", static_cast<unsigned long long>(StateHashAfterOneLevel(seed)));
        std::fclose(file);
        return;
    }
    const std::string dir = ::testing::TempDir();
    auto hashIn = [&](int seed) {
        // Both runs with seed 21 use the same path, so the file is removed after reading and the
        // second result cannot be the first one read again.
        const std::string path = dir + "/wk-e2e-hash-" + std::to_string(::getpid()) + "-" + std::to_string(seed);
        // The filter repeats this test's own suite and name, so renaming the test means changing
        // this string as well.
        const int rc = test_common::RunThisBinaryOn(
            "Determinism.one_seed_gives_one_state_in_two_processes_and_another_seed_another",
            {{"WK_E2E_HASH_OUT", path}, {"WK_E2E_HASH_SEED", std::to_string(seed)}});
        EXPECT_EQ(rc, 0);
        std::FILE* file = std::fopen(path.c_str(), "r");
        // Stays 0 when the child left no file, which the check of a against 0 then reports.
        unsigned long long hash = 0;
        if (file != nullptr) {
            EXPECT_EQ(std::fscanf(file, "%llu", &hash), 1);
            std::fclose(file);
        }
        std::filesystem::remove(path);
        return hash;
    };
    const unsigned long long a = hashIn(21);
    const unsigned long long b = hashIn(21);
    const unsigned long long c = hashIn(22);
    EXPECT_NE(a, 0u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// The executable itself, headless.
std::string RunGame(const std::string& dataDir, int frames) {
    const std::string command = std::string(WK_BINARY_DIR) + "/app/wendrake --headless --seed 4 --frames " +
                                std::to_string(frames) + " --data-dir " + dataDir + " 2>&1";
    std::string output;
    // If the pipe cannot be opened the output stays empty, and the callers' searches for text then
    // fail.
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
        EXPECT_EQ(::pclose(pipe), 0) << output;
    }
    return output;
}

TEST(Executable, a_returning_dollar_player_sees_a_level_won_or_lost_and_an_empty_folder_runs_to_its_last_frame) {
    const std::filesystem::path base = std::filesystem::path(::testing::TempDir()) / ("wk-exe-" + std::to_string(::getpid()));
    const std::filesystem::path seeded = base / "dollar";
    const std::filesystem::path empty = base / "empty";
    std::filesystem::create_directories(seeded);
    std::filesystem::create_directories(empty);
    ASSERT_TRUE(testsupport::SeedReturningPlayer((seeded / "prefs.db").string()));
    const std::string played = RunGame(seeded.string(), 3000);
    // Either result will do: the point is that a level is played to its end, not how well.
    EXPECT_TRUE(played.find(" won after ") != std::string::npos || played.find(" lost after ") != std::string::npos)
        << played;
    // A fresh start waits out the loading bar (15 s with no server) before the first level.
    const std::string fresh = RunGame(empty.string(), 1500);
    EXPECT_NE(fresh.find("level 1 starts"), std::string::npos) << fresh;
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace e2e
