// Ad units over the simulated networks, many shows in one run: heap in use after 10,000 show requests against after
// the first 1,000, in the same run. Baseline: the heap after 1,000 requests. Target: ratio at most 1.1 (the stand-ins
// and the units keep no history). Event sinks drop everything. Release build.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

#include "ads/AbstractAd.h"
#include "ads/AdUnitServices.h"
#include "ads/IInterstitialAd.h"
#include "ads/IronSourceUnit.h"
#include "ads/MaxInsAd.h"
#include "ads/MaxRewardAd.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/sdk/SimAdNetwork.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/SimAdControl.h"
#include "framework/runtime/InstHost.h"
#include "services/MinkrestThread.h"
#include "state/TimeSys.h"

namespace {

constexpr const char* kProfiles = R"({"seed": 5, "networks": {
  "mediation": {"fill_rate": 0.8, "show_fail_rate": 0.05, "click_rate": 0.2, "close_twice_rate": 0.1,
                "twice_rate": 0.05, "viewer": "watch", "countdown_ms": 1000, "close_delay_ms": 500,
                "latency": {"median_ms": 300, "spread": 0.6, "min_ms": 50, "max_ms": 2000},
                "fillers": [{"name": "AdMob", "weight": 2, "ecpm_min": 1, "ecpm_max": 9}]},
  "second_network": {"fill_rate": 0.7, "viewer": "watch", "countdown_ms": 1000, "close_delay_ms": 500,
                     "latency": {"median_ms": 400, "spread": 0.6, "min_ms": 50, "max_ms": 2000},
                     "fillers": [{"name": "ironSource", "weight": 1, "ecpm_min": 1, "ecpm_max": 4}]}}})";

// Counts the bytes malloc has handed out and not got back, for the whole process, so engine and
// simulator allocations are included along with the units' own.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Drives three ad units through load and show until 10,000 shows were requested, sampling the heap
// on the way and at the end. Memory kept per show would make the second sample larger.
void BM_AdUnitSoakHeap(benchmark::State& state) {
    engine::Debug::SetStderrSink(false);
    for (auto _ : state) {
        engine::testing::HeadlessHost host(engine::testing::HeadlessHostOptions{0.25, 1});
        engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(canvas);
        Tsrn::InstHost::SetObject(canvas);
        TimeSys::Instance();
        MinkrestThread::Instance();
        AdUnitServices::Reset();
        // Set after the reset so that it cannot undo them. The empty sinks store nothing, which
        // keeps recorded events out of the heap figures.
        AdUnitServices::statisics = [](const std::string&, const AdStatMap&) {};
        AdUnitServices::addMessage = [](const AdFunnelMessage&) {};
        AdUnitServices::logAppEvent = [](const std::string&, double, const AdStatMap&) {};
        engine::testing::SimAdControl::InstallProfiles(kProfiles);
        engine::sdk::AdNetworks::Get("second_network").Start("k", {}, nullptr);
        std::vector<std::shared_ptr<AbstractAd>> units = {std::make_shared<MaxRewardAd>(),
                                                          std::make_shared<MaxInsAd>(),
                                                          std::make_shared<IronSourceRewardAd>()};
        std::size_t afterFirst = 0;
        int requests = 0;
        // Bounded by show requests rather than time, so it ends only because units keep coming
        // back to the loaded state.
        while (requests < 10000) {
            for (std::size_t i = 0; i < units.size(); ++i) {
                auto& unit = units[i];
                if (unit->getState() == AbstractAd::State::STATE_INIT) unit->load("unit" + std::to_string(i));
                // The state is read again after the load call, so a unit that is ready at once is
                // shown in the same pass. Units in any other state are left for the host's next
                // step.
                if (unit->getState() == AbstractAd::State::STATE_LOADED) {
                    // A reference cast throws std::bad_cast on a mismatch, so every unit put in
                    // the list must implement IInterstitialAd.
                    dynamic_cast<IInterstitialAd&>(*unit).show();
                    ++requests;
                    // The count rises by one per show, so this matches exactly once, possibly in
                    // the middle of a pass.
                    if (requests == 1000) afterFirst = HeapInUse();
                }
            }
            // Moves simulated time on between passes; a 1000 ms countdown plus a 500 ms close
            // delay takes about three of them.
            host.StepSeconds(0.5);
        }
        const std::size_t afterAll = HeapInUse();
        // For example, 2,200 kB at the end over 2,000 kB after the first thousand gives 1.1, just
        // on target.
        state.counters["heap_ratio"] = static_cast<double>(afterAll) / static_cast<double>(afterFirst);
        state.counters["heap_after_1000_kb"] = static_cast<double>(afterFirst) / 1024.0;
        AdUnitServices::Reset();
    }
}

// One iteration is enough, as the soak has a fixed length and the counters, not the time, are the
// result.
BENCHMARK(BM_AdUnitSoakHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
