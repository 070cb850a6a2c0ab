// Choosing and building level configurations (parsing the range and ring texts, drawing templates, the level check
// and saving the record) against only reading the rows such a build reads, measured side by side in each iteration
// over 10,000 levels: hand-made levels first, then endless and carousel levels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "framework/random/Num.h"
#include "gameplay/GameConfigController.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int32_t kLevels = 10000;

double Ns(Clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

template <class Row>
const Row& At(const TableInUse<Row>& table, std::int32_t index) {
    return *(*table.list)[static_cast<std::size_t>(index % table.DataCount())];
}

// The rows a build of `level` looks at, read and nothing more.
std::int64_t ReadRows(const GameConfigController& ctl, std::int32_t level) {
    std::int64_t sum = 0;
    if (level <= ctl.manual_level.DataCount()) {
        const ManualLevel& row = At(ctl.manual_level, level - 1);
        sum += row.LV_Layer + static_cast<std::int64_t>(row.TemplateID_Range->size());
    } else {
        const EndlessLevel& row = At(ctl.endless_level, level);
        sum += static_cast<std::int64_t>(row.Hardness_queue->size() + row.Layer_Range->size());
    }
    sum += static_cast<std::int64_t>(At(ctl.mark_level, 0).MarkerCount_Range->size());
    const Template& t = At(ctl.template_, level);
    sum += t.Template_ID + static_cast<std::int64_t>(t.BarrierGroup_Prefab->size() + t.Rotate_Speed->size() +
                                                     t.Rotate_direct->size() + t.Move_Rule->size());
    sum += At(ctl.SCCL, level).ID + At(ctl.appearance_control, level).Scene_Prefab;
    sum += static_cast<std::int64_t>(At(ctl.gameplay_skin, level).Tower_radius->size());
    sum += At(ctl.produce_scene_control, 4).Occur_frequency;
    return sum;
}

void BM_BuildLevelConfigs(benchmark::State& state) {
    engine::Debug::SetStderrSink(false);
    engine::Prefs::Use(nullptr);
    Tsrn::Num::Seed(1);
    double built = 0, read = 0, levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Prefs::DeleteAll();
        GameConfigController ctl{GameConfigController::Seams{}};
        state.ResumeTiming();
        const auto t0 = Clock::now();
        for (std::int32_t level = 1; level <= kLevels; ++level) {
            const LevelConfig config = ctl.GetLevelConfig(level);
            ctl.OnLevelSuccess(config.Hardness);
            benchmark::DoNotOptimize(config.layer);
        }
        const auto t1 = Clock::now();
        for (std::int32_t level = 1; level <= kLevels; ++level) benchmark::DoNotOptimize(ReadRows(ctl, level));
        const auto t2 = Clock::now();
        built += Ns(t1 - t0);
        read += Ns(t2 - t1);
        levels += kLevels;
        state.SetIterationTime(Ns(t1 - t0) * 1e-9);
    }
    state.counters["build_ns_per_level"] = built / levels;
    state.counters["read_ns_per_level"] = read / levels;
    state.counters["ratio"] = read > 0 ? built / read : 0;
}
BENCHMARK(BM_BuildLevelConfigs)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
