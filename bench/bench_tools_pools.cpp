// The framework tools' pools against making and freeing the same thing each time, measured alternately in one loop:
//  - BM_PoolOverHeap: ObjPool get and release of a line record (a 64-character text and 32 floats) in a pool of 64,
//    against make_unique and reset of the same record, both filling it the same way (target: the pool at least 5
//    times faster, counter `speedup`);
//  - BM_LinePoolOverInstantiate: the overlay's MonoObjPool<UIObj> line handed out and taken back, against
//    instantiating the line template and destroying the copy at once (target: at least 5 times).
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

void Fill(LineRecord& r, int n) {
    r.text.assign(kText);
    for (std::size_t k = 0; k < r.values.size(); ++k) r.values[k] = static_cast<float>(n) + static_cast<float>(k);
}

void Report(benchmark::State& state, Clock::duration pooled, Clock::duration made) {
    const double p = std::chrono::duration<double, std::nano>(pooled).count();
    const double m = std::chrono::duration<double, std::nano>(made).count();
    state.counters["speedup"] = p > 0 ? m / p : 0.0;
    state.counters["pool_ns"] = p / static_cast<double>(state.iterations());
    state.counters["made_ns"] = m / static_cast<double>(state.iterations());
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
    for (auto _ : state) {
        ++n;
        const auto t0 = Clock::now();
        LineRecord* r = pool.GetOut();
        Fill(*r, n);
        benchmark::DoNotOptimize(r->values[3]);
        pool.SetBack(r);
        const auto t1 = Clock::now();
        auto h = std::make_unique<LineRecord>();
        Fill(*h, n);
        benchmark::DoNotOptimize(h->values[3]);
        h.reset();
        const auto t2 = Clock::now();
        pooled += t1 - t0;
        made += t2 - t1;
    }
    Report(state, pooled, made);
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
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Tsrn::DModel::Line line = model->uiObjPool.GetOut();
        benchmark::DoNotOptimize(line.Get());
        model->uiObjPool.SetBack(line);
        const auto t1 = Clock::now();
        engine::GameObject* copy = engine::Instantiate(tpl, model->transform(), false);
        benchmark::DoNotOptimize(copy);
        engine::Object::DestroyImmediate(copy);
        const auto t2 = Clock::now();
        pooled += t1 - t0;
        made += t2 - t1;
    }
    Report(state, pooled, made);
}
BENCHMARK(BM_LinePoolOverInstantiate);

}  // namespace

BENCHMARK_MAIN();
