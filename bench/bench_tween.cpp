// Tween update cost against a baseline measured in the same run:
//   ratio: one tween pass over 1,000 running float tweens (getter and setter, default ease), over a plain loop that
//          eases and lerps 1,000 floats the same way.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Measures both halves in every iteration and keeps separate totals, so the ratio compares work
// done under the same conditions. The benchmark's own reported time covers the two halves
// together; the counters separate them.
void BM_TweenPassAgainstPlainLerp(benchmark::State& state) {
    engine::World::Reset();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        // The tweens keep raw pointers into this vector, so it must not be resized while they run.
        float* v = &values[static_cast<std::size_t>(i)];
        // Endless yoyo loops keep all 1,000 tweens running however many iterations the library
        // chooses; a finite tween would finish and make later passes cheaper.
        engine::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + static_cast<float>(i), 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    std::vector<float> plain(kTweens, 0.0f);
    std::vector<float> ends(kTweens);
    for (int i = 0; i < kTweens; ++i) ends[static_cast<std::size_t>(i)] = 1.0f + static_cast<float>(i);

    double tweenNs = 0.0, plainNs = 0.0;
    float elapsed = 0.0f;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::Tweens::Update(kFrame, kFrame);
        auto t1 = Clock::now();
        elapsed += kFrame;
        // Subtracting the whole part leaves the position within the current two-second span: 3
        // seconds elapsed gives 1.5 - 1 = 0.5. The eased result is shared by the whole loop below.
        const float progress = engine::EaseEvaluate(engine::kDefaultEase, elapsed / 2.0f - static_cast<float>(static_cast<int>(elapsed / 2.0f)));
        for (int i = 0; i < kTweens; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            plain[k] = 0.0f + (ends[k] - 0.0f) * progress;
        }
        // Together these force the stores into plain to happen before the clock is read.
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        tweenNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(values.data());
    state.counters["tween_pass_ns"] = benchmark::Counter(tweenNs / static_cast<double>(state.iterations()));
    state.counters["plain_loop_ns"] = benchmark::Counter(plainNs / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(plainNs > 0.0 ? tweenNs / plainNs : 0.0);
    // The tweens would never end by themselves, and their callbacks point into values, which is
    // destroyed on return.
    engine::Tweens::KillAll();
    engine::World::Reset();
}
BENCHMARK(BM_TweenPassAgainstPlainLerp);

}  // namespace

BENCHMARK_MAIN();
