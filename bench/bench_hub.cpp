// The update hub's pass over 1,000 registered callbacks against a plain loop over 1,000 std::functions doing the same
// work, measured in the same run; BM_HubOverPlain reports their ratio (target: at most 1.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/hub/RunningManager.h"

namespace {

constexpr int kCallbacks = 1000;
// The hub's callbacks and the plain ones both add to this counter, so their work has an effect
// that must be kept. Being unsigned, it wraps with defined behaviour in a long run.
std::uint64_t sink = 0;

struct HubSetup {
    HubSetup() {
        engine::Debug::SetStderrSink(false);
        // Clears the slot before registering, so the measured phase does not also run callbacks
        // left there earlier.
        Tsrn::RunningManager::onUpdate = nullptr;
        for (int i = 0; i < kCallbacks; ++i) {
            // One pass adds 3 * (0 + ... + 999) + 1000 = 1499500 to sink. The plain lambda below
            // must do the same arithmetic, or the ratio would compare different work.
            Tsrn::RunningManager::Add(Tsrn::Action<>([i] { sink += static_cast<std::uint64_t>(i) * 3u + 1u; }),
                                      Tsrn::UpdateModel::Update);
        }
        for (int i = 0; i < kCallbacks; ++i) {
            plain.emplace_back([i] { sink += static_cast<std::uint64_t>(i) * 3u + 1u; });
        }
    }
    // Members are built before the constructor body runs, so the host already exists when the
    // callbacks are registered.
    engine::testing::HeadlessHost host;
    std::vector<std::function<void()>> plain;
};

// Built on the first call and then shared, so registration happens once, before the timed loop of
// whichever benchmark runs first.
HubSetup& Setup() {
    static HubSetup setup;
    return setup;
}

void PlainPass(const std::vector<std::function<void()>>& plain) {
    for (const auto& f : plain) f();
}

void BM_HubPass(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        Tsrn::RunningManager::RunPhase(Tsrn::UpdateModel::Update);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * kCallbacks);
}
BENCHMARK(BM_HubPass);

void BM_PlainLoop(benchmark::State& state) {
    HubSetup& s = Setup();
    for (auto _ : state) {
        PlainPass(s.plain);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * kCallbacks);
}
BENCHMARK(BM_PlainLoop);

// Alternates the two passes in one loop so both see the same machine state.
void BM_HubOverPlain(benchmark::State& state) {
    // The library's own time for this benchmark spans both passes and the clock reads; the
    // counters hold the split.
    HubSetup& s = Setup();
    using Clock = std::chrono::steady_clock;
    Clock::duration hub{}, plain{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        Tsrn::RunningManager::RunPhase(Tsrn::UpdateModel::Update);
        auto t1 = Clock::now();
        PlainPass(s.plain);
        auto t2 = Clock::now();
        hub += t1 - t0;
        plain += t2 - t1;
        benchmark::DoNotOptimize(sink);
    }
    const double h = std::chrono::duration<double, std::nano>(hub).count();
    const double p = std::chrono::duration<double, std::nano>(plain).count();
    // Divides the totals, not per-iteration ratios: 3000 ns over 2000 ns gives 1.5.
    state.counters["ratio"] = p > 0 ? h / p : 0.0;
    state.counters["hub_ns_per_pass"] = h / static_cast<double>(state.iterations());
    state.counters["plain_ns_per_pass"] = p / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HubOverPlain);

}  // namespace

BENCHMARK_MAIN();
