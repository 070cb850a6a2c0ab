// A whole level headless, from the scene load to the reload that follows its end, with the built-in player holding
// the screen as it does, against the same level never touched (rings turning, no ball), per frame, measured in the
// same run; target: at most 3x. Then ten levels in a row: the peak resident memory after the tenth against after
// the first; target: at most 1.1 (nothing grows per level).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "app/Autoplayer.h"
#include "app/GameScene.h"
#include "app/MainPageObjects.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "framework/random/Num.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "state/GameData.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Game {
    Game() {
        engine::Debug::SetStderrSink(false);
        host = std::make_unique<engine::testing::HeadlessHost>(engine::testing::HeadlessHostOptions{.seed = 9});
        Tsrn::Num::Seed(9);
        GameData::SetgetUserType("dollar");
        GameData::SetIsFristOpenEnvelope(1);
        GameData::SetIsFirstPlayGame(1);
        GameData::SetCanPlayer(1);
        RegisterGameScene();
        RegisterMainPage();
    }
    ~Game() { engine::Input::SetSource(nullptr); }

    // Loads the game scene as the game does (at the end of a frame) and steps into its first frame.
    void Load() {
        engine::SceneManager::LoadScene(kGameSceneName);
        host->StepFrame();
        host->StepFrame();
    }
    engine::ObjectId Level() const {
        GameManager_Wendrake* now = GameManager_Wendrake::instance.Get();
        return now != nullptr ? now->GetInstanceID() : 0;
    }
    // Frames from now to the next level's first frame (won, or built again after a loss), the built-in player pressing.
    int PlayOneLevel() {
        engine::Input::SetSource(&player.input());
        const engine::ObjectId level = Level();
        int frames = 0;
        while (frames < 60 * 300 && Level() == level) {
            host->StepFrame();
            ++frames;
            player.Decide(engine::Time::realtimeSinceStartupAsDouble());
        }
        engine::Input::SetSource(&host->input());
        return frames;
    }
    void Untouched(int frames) {
        engine::Input::SetSource(&host->input());
        for (int f = 0; f < frames; ++f) host->StepFrame();
    }

    std::unique_ptr<engine::testing::HeadlessHost> host;
    Autoplayer player;
};

// The level is the first one both times: untouched first, then built again and played.
void BM_LevelHeldAgainstUntouched(benchmark::State& state) {
    constexpr int kUntouchedFrames = 600;
    double ratio = 0.0;
    int played = 0;
    for (auto _ : state) {
        Game game;
        game.Load();
        const auto t0 = Clock::now();
        game.Untouched(kUntouchedFrames);
        const auto t1 = Clock::now();
        // The untouched level is still playing: end it as a loss would before the same level is built again, or the
        // launcher would fire at the rising tower.
        GLOBALS_Wendrake::_isCanPlay = false;
        GameData::SetCompleteLevel(0);
        game.Load();
        const auto t2 = Clock::now();
        played = game.PlayOneLevel();
        const auto t3 = Clock::now();
        // Per frame, so both sides count as many frames.
        ratio = (Seconds(t3 - t2) / played) / (Seconds(t1 - t0) / kUntouchedFrames);
    }
    state.counters["frames"] = played;
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_LevelHeldAgainstUntouched)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PeakMemoryTenLevels(benchmark::State& state) {
    double ratio = 0.0;
    for (auto _ : state) {
        Game game;
        game.Load();
        game.PlayOneLevel();
        const long first = PeakResidentKb();
        for (int level = 2; level <= 10; ++level) game.PlayOneLevel();
        ratio = static_cast<double>(PeakResidentKb()) / static_cast<double>(first);
    }
    state.counters["rss_ratio"] = ratio;
}
BENCHMARK(BM_PeakMemoryTenLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
