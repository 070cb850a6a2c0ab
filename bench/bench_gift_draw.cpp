// The one-fragment draw of the floating bubble and the gift views, GetFragmentsAsWeights(all rows, PuzzleBubble, 1,
// true) over the shipped table with the in-memory store, against the same filter followed by one uniform index pick
// (Num.RD), measured side by side in each iteration. Target: `ratio_vs_uniform` at most 20 (a draw reads the held
// counts once and writes nothing). Also reported: the draw of six against the same baseline, and the weighted choice
// alone against the uniform pick alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "framework/random/Num.h"
#include "state/GiftCrtl.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ns(Clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

const GiftCrtl::Rows& ShippedRows() {
    static const GiftCrtl::Rows rows = [] {
        engine::Debug::SetStderrSink(false);
        engine::Prefs::Use(nullptr);
        Tsrn::Num::Seed(1);
        engine::Prefs::SetInt("GiftFragment-3", 12);  // some pieces held, as a player has them
        return GiftCrtl::AllRows();
    }();
    return rows;
}

// The baseline: the draw's filter, then one uniform pick among its candidates.
std::size_t UniformDraw(const GiftCrtl::Rows& rows) {
    const GiftCrtl::Rows candidates = GiftCrtl::Candidates(rows, WeightsType::PuzzleBubble, true);
    return static_cast<std::size_t>(Tsrn::Num::RD(0, static_cast<std::int32_t>(candidates.size()) - 1));
}

// Runs `ours` and `theirs` side by side each iteration; the iteration time is ours, the counter ours over theirs.
template <class Ours, class Theirs>
void SideBySide(benchmark::State& state, Ours ours, Theirs theirs) {
    double oursNs = 0, theirsNs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto a = ours();
        benchmark::DoNotOptimize(a);
        const auto t1 = Clock::now();
        auto b = theirs();
        benchmark::DoNotOptimize(b);
        const auto t2 = Clock::now();
        oursNs += Ns(t1 - t0);
        theirsNs += Ns(t2 - t1);
        state.SetIterationTime(Ns(t1 - t0) * 1e-9);
    }
    state.counters["ratio_vs_uniform"] = theirsNs > 0 ? oursNs / theirsNs : 0.0;
}

void Draw(benchmark::State& state, std::int32_t count) {
    const GiftCrtl::Rows& rows = ShippedRows();
    SideBySide(
        state,
        [&rows, count] { return GiftCrtl::GetFragmentsAsWeights(rows, WeightsType::PuzzleBubble, count, true).size(); },
        [&rows] { return UniformDraw(rows); });
}

void BM_OneFragmentDraw(benchmark::State& state) {
    Draw(state, 1);
}
void BM_SixFragmentDraw(benchmark::State& state) {
    Draw(state, 6);
}

// The weighted choice alone (one RandomAction round) against the uniform index pick alone.
void BM_WeightedChoiceAlone(benchmark::State& state) {
    const GiftCrtl::Rows candidates = GiftCrtl::Candidates(ShippedRows(), WeightsType::PuzzleBubble, true);
    const auto last = static_cast<std::int32_t>(candidates.size()) - 1;
    SideBySide(
        state, [&candidates] { return GiftCrtl::WeightedPick(candidates, WeightsType::PuzzleBubble).value_or(0); },
        [last] { return Tsrn::Num::RD(0, last); });
}

}  // namespace

BENCHMARK(BM_OneFragmentDraw)->UseManualTime();
BENCHMARK(BM_SixFragmentDraw)->UseManualTime();
BENCHMARK(BM_WeightedChoiceAlone)->UseManualTime();

BENCHMARK_MAIN();
