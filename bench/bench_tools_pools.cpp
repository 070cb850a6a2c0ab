// The framework tools' pools against making and freeing the same thing each time, measured alternately in one loop:
//  - BM_PoolOverHeap: ObjPool get and release of a line record (a 64-character text and 32 floats) in a pool of 64,
//    against make_unique and reset of the same record, both setting its text (target: the pool at least 5 times
//    faster, counter `speedup`);
//  - BM_LinePoolOverInstantiate: the overlay's MonoObjPool<UIObj> line handed out and taken back, against
//    instantiating the line template and destroying the copy at once (target: at least 5 times).
// Measured in a release build (docs/framework-tools.md has the figures): about 2 and 3 times. The record pool's cost is
// its two owner callbacks; the line pool's is the engine's reparenting, which handing out and taking back a line does
// as designed.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/tools/overlay/DModelUi.h"
#include "framework/tools/pools/ObjPool.h"

namespace {

using Clock = std::chrono::steady_clock;

struct LineRecord {
    std::string text;
    std::array<float, 32> values{};
};

const std::string kText(64, 'x');

// What a use of a line does in both variants: its text is set and one value written (a fill of all 32 floats would
// cost more than either the pool or the heap and hide both).
void Fill(LineRecord& r, int n) {
    r.text.assign(kText);
    r.values[static_cast<std::size_t>(n) % r.values.size()] = static_cast<float>(n);
}

void Report(benchmark::State& state, Clock::duration pooled, Clock::duration made, int perIteration) {
    const double p = std::chrono::duration<double, std::nano>(pooled).count();
    const double m = std::chrono::duration<double, std::nano>(made).count();
    const double cycles = static_cast<double>(state.iterations()) * perIteration;
    state.counters["speedup"] = p > 0 ? m / p : 0.0;
    state.counters["pool_ns"] = p / cycles;
    state.counters["made_ns"] = m / cycles;
}

void BM_PoolOverHeap(benchmark::State& state) {
    engine::Debug::SetStderrSink(false);
    std::vector<std::unique_ptr<LineRecord>> owned;
    Tsrn::ObjPool<LineRecord*> pool;
    pool.Set(
        nullptr,
        Tsrn::Function<LineRecord*>([&owned](LineRecord*) {
            owned.push_back(std::make_unique<LineRecord>());
            return owned.back().get();
        }),
        Tsrn::Action<LineRecord*>([](LineRecord*) {}), Tsrn::Function<LineRecord*>([](LineRecord* r) { return r; }),
        Tsrn::Action<LineRecord*>([](LineRecord*) {}));
    pool.Init(64);
    Clock::duration pooled{}, made{};
    int n = 0;
    // Batches of cycles between clock reads, so the clock's own cost stays out of the ratio.
    constexpr int kBatch = 64;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            LineRecord* r = pool.GetOut();
            Fill(*r, ++n);
            benchmark::DoNotOptimize(r->values[3]);
            pool.SetBack(r);
        }
        const auto t1 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            auto h = std::make_unique<LineRecord>();
            Fill(*h, ++n);
            benchmark::DoNotOptimize(h->values[3]);
            h.reset();
        }
        const auto t2 = Clock::now();
        pooled += t1 - t0;
        made += t2 - t1;
    }
    Report(state, pooled, made, kBatch);
}
BENCHMARK(BM_PoolOverHeap);

void BM_LinePoolOverInstantiate(benchmark::State& state) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    Tsrn::DModel* model = Tsrn::DModelUi::Build();
    model->OnMaxLogCountEdited("64");
    host.StepFrames(70);
    engine::GameObject* tpl = model->_uiObj->gameObject();
    Clock::duration pooled{}, made{};
    constexpr int kBatch = 16;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            Tsrn::DModel::Line line = model->uiObjPool.GetOut();
            benchmark::DoNotOptimize(line.Get());
            model->uiObjPool.SetBack(line);
        }
        const auto t1 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            engine::GameObject* copy = engine::Instantiate(tpl, model->transform(), false);
            benchmark::DoNotOptimize(copy);
            engine::Object::DestroyImmediate(copy);
        }
        const auto t2 = Clock::now();
        pooled += t1 - t0;
        made += t2 - t1;
    }
    Report(state, pooled, made, kBatch);
}
BENCHMARK(BM_LinePoolOverInstantiate);

}  // namespace

BENCHMARK_MAIN();
