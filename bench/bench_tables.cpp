// Loading the 27 shipped data tables through their readers (resource read, parse, mapping into shared rows) against
// only parsing the same texts with nlohmann-json, measured side by side in each iteration. Target: the readers cost
// at most twice the bare parse (counter "ratio"; "ratio_ordered" against the ordered tree the readers parse into).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "tables/GameTables.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ns(Clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

std::vector<std::string> ShippedTexts() {
    std::vector<std::string> texts;
    ForEachGameTableReader([&]<class Reader>(std::type_identity<Reader>) {
        auto asset = engine::Resources::Load<engine::TextAsset>(Reader::kResource);
        texts.push_back(asset ? asset->text() : std::string());
    });
    return texts;
}

// Every reader's uncached load; a table that fails to load fails the run, since its time would mean nothing.
bool LoadAll() {
    bool ok = true;
    ForEachGameTableReader([&]<class Reader>(std::type_identity<Reader>) {
        TableLoad<Reader> load = Reader::Load();
        ok = ok && load.ok() && load.reader->DataCount() > 0;
        benchmark::DoNotOptimize(load.reader);
    });
    return ok;
}

void BM_LoadTablesAgainstParse(benchmark::State& state) {
    const std::vector<std::string> texts = ShippedTexts();
    double bytes = 0;
    for (const auto& t : texts) bytes += static_cast<double>(t.size());
    double ours = 0, parse = 0, parseOrdered = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!LoadAll()) {
            state.SkipWithError("a shipped table did not load");
            return;
        }
        const auto t1 = Clock::now();
        for (const auto& t : texts) {
            nlohmann::json tree = nlohmann::json::parse(t);
            benchmark::DoNotOptimize(tree);
        }
        const auto t2 = Clock::now();
        for (const auto& t : texts) {
            nlohmann::ordered_json tree = nlohmann::ordered_json::parse(t);
            benchmark::DoNotOptimize(tree);
        }
        const auto t3 = Clock::now();
        ours += Ns(t1 - t0);
        parse += Ns(t2 - t1);
        parseOrdered += Ns(t3 - t2);
        state.SetIterationTime(Ns(t1 - t0) * 1e-9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_us"] = ours / n / 1e3;
    state.counters["parse_us"] = parse / n / 1e3;
    state.counters["parse_ordered_us"] = parseOrdered / n / 1e3;
    state.counters["ratio"] = parse > 0 ? ours / parse : 0;
    state.counters["ratio_ordered"] = parseOrdered > 0 ? ours / parseOrdered : 0;
    state.counters["target_ratio"] = 2.0;
    state.counters["bytes"] = bytes;
}
BENCHMARK(BM_LoadTablesAgainstParse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
