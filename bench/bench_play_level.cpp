// A whole level headless, from the scene load to the reload that follows its end, with the built-in player holding
// the screen as it does, against as many frames of the same level never touched (rings turning, no ball), measured in
// the same run; target: at most 3x. Then ten levels in a row: the peak resident memory after the tenth against after
// the first; target: at most 1.1 (nothing grows per level).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "app/Autoplayer.h"
#include "app/GameScene.h"
#include "app/MainPageObjects.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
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

    // Frames from the load of the game scene to the load of the next one, the built-in player pressing.
    int PlayOneLevel() {
        host->LoadScene(kGameSceneName);
        engine::Input::SetSource(&player.input());
        host->StepFrame();
        const engine::ObjectId level = GameManager_Wendrake::instance.Get() ? GameManager_Wendrake::instance->GetInstanceID() : 0;
        int frames = 1;
        while (frames < 60 * 120) {
            host->StepFrame();
            ++frames;
            GameManager_Wendrake* now = GameManager_Wendrake::instance.Get();
            if (now != nullptr && now->GetInstanceID() != level) break;
            player.Decide(engine::Time::realtimeSinceStartupAsDouble());
        }
        engine::Input::SetSource(&host->input());
        return frames;
    }
    void Untouched(int frames) {
        host->LoadScene(kGameSceneName);
        engine::Input::SetSource(&host->input());
        for (int f = 0; f < frames; ++f) host->StepFrame();
    }

    std::unique_ptr<engine::testing::HeadlessHost> host;
    Autoplayer player;
};

void BM_LevelHeldAgainstUntouched(benchmark::State& state) {
    double held = 0.0, untouched = 0.0;
    long frames = 0;
    for (auto _ : state) {
        int played = 0;
        Clock::time_point t0, t1, t2;
        {
            Game game;
            t0 = Clock::now();
            played = game.PlayOneLevel();
            t1 = Clock::now();
        }
        {
            // A fresh game with the same seed builds the same first level.
            Game game;
            const auto start = Clock::now();
            game.Untouched(played);
            t2 = t1 + (Clock::now() - start);
        }
        held += Seconds(t1 - t0);
        untouched += Seconds(t2 - t1);
        frames += played;
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["ratio"] = held / untouched;
}
BENCHMARK(BM_LevelHeldAgainstUntouched)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PeakMemoryTenLevels(benchmark::State& state) {
    double ratio = 0.0;
    for (auto _ : state) {
        Game game;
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
