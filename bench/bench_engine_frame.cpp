// Frame-loop costs against baselines measured in the same run:
//   per_callback_ratio: (frame with 1,000 scripts overriding Update - same frame with those scripts unlisted) / 1,000,
//                       over one opaque virtual call; target at most 2.
//   idle_ratio:         frame with 10,000 objects overriding nothing, over an empty-scene frame; target at most 1.1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

// Does next to nothing in Update, so the time measured is the cost of reaching it.
struct Ticker : engine::MonoBehaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Idle : engine::MonoBehaviour {};

// The baseline: a virtual call the compiler can neither inline nor devirtualise (out-of-line bodies, two classes
// mixed in one array), on heap objects about the size of a script, like the frame's own calls.
struct Base {
    virtual ~Base() = default;
    virtual void Tick() = 0;
};
struct Derived final : Base {
    int ticks = 0;
    // Sized from Ticker, so the baseline objects grow along with the script class.
    char payload[sizeof(Ticker)] = {};
    [[gnu::noinline]] void Tick() override { ++ticks; }
};
struct Other final : Base {
    int ticks = 0;
    char payload[sizeof(Ticker)] = {};
    // Adds 2 rather than 1, so the two bodies differ and cannot be merged into one function.
    [[gnu::noinline]] void Tick() override { ticks += 2; }
};

// Returns the total nanoseconds for all the frames; callers divide by the frame count themselves.
double TimeFrames(engine::World& world, int frames) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

void BM_PerCallbackCost(benchmark::State& state) {
    constexpr int kObjects = 1000;
    constexpr int kFrames = 200;
    engine::World::Reset();
    engine::World& world = engine::World::Current();
    engine::GameObject* holder = engine::GameObject::Create("holder");
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* o = engine::GameObject::Create("t");
        o->AddComponent<Ticker>();
        // Under one parent, a single SetActive on the holder switches all 1,000 scripts on or off
        // while the objects stay in existence.
        o->transform()->SetParent(holder->transform(), false);
    }
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < kObjects; ++i) {
        if (i % 2 == 0) {
            objects.push_back(std::make_unique<Derived>());
        } else {
            objects.push_back(std::make_unique<Other>());
        }
    }
    std::vector<Base*> pointers;
    // Non-owning pointers for the timed loop; the vector above must outlive them.
    for (auto& o : objects) pointers.push_back(o.get());
    world.RunFrame(kFrame);  // first-frame callbacks out of the way

    double with = 0, without = 0, virtualCalls = 0;
    for (auto _ : state) {
        holder->SetActive(true);
        // One untimed frame after each switch keeps the cost of activating or deactivating the
        // scripts out of the sums.
        world.RunFrame(kFrame);
        with += TimeFrames(world, kFrames);
        holder->SetActive(false);
        world.RunFrame(kFrame);
        without += TimeFrames(world, kFrames);
        Base* const* data = pointers.data();
        benchmark::DoNotOptimize(data);
        const auto start = Clock::now();
        for (int f = 0; f < kFrames; ++f) {
            for (int i = 0; i < kObjects; ++i) {
                Base* target = data[i];
                // Hides where the pointer came from, so the compiler cannot work out the type and
                // call Tick directly.
                benchmark::DoNotOptimize(target);
                target->Tick();
            }
            // Makes the compiler treat memory as read here, so the tick counts must really be
            // stored every round.
            benchmark::ClobberMemory();
        }
        virtualCalls += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const double calls = static_cast<double>(state.iterations()) * kFrames * kObjects;
    // Subtracting removes the frame's fixed cost. With 30 iterations there are 6,000,000 calls, so
    // a difference of 12 ms means 2 ns per callback. Noise can push a very small difference below
    // zero.
    const double perCallback = (with - without) / calls;
    const double perVirtual = virtualCalls / calls;
    state.counters["per_callback_ns"] = perCallback;
    state.counters["virtual_call_ns"] = perVirtual;
    state.counters["per_callback_ratio"] = perVirtual > 0 ? perCallback / perVirtual : 0.0;
    engine::World::Reset();
}
BENCHMARK(BM_PerCallbackCost)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_IdleObjects(benchmark::State& state) {
    constexpr int kObjects = 10000;
    constexpr int kFrames = 2000;
    double empty = 0, idle = 0;
    for (auto _ : state) {
        // Both phases start from a fresh world and fetch it again after the reset, so no reference
        // is carried from one to the other. Alternating them within an iteration spreads slow
        // drifts of the machine over both sums.
        engine::World::Reset();
        engine::World& bare = engine::World::Current();
        bare.RunFrame(kFrame);
        empty += TimeFrames(bare, kFrames);

        engine::World::Reset();
        engine::World& full = engine::World::Current();
        for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
        // An untimed first frame, as in the empty phase, so start-up work for 10,000 new objects
        // is not counted as idle cost.
        full.RunFrame(kFrame);
        idle += TimeFrames(full, kFrames);
    }
    // Ten iterations give 20,000 frames: 4 ms empty is 200 ns a frame, 4.4 ms idle is 220 ns, and
    // the ratio is 1.1.
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["empty_frame_ns"] = empty / frames;
    state.counters["idle_frame_ns"] = idle / frames;
    state.counters["idle_ratio"] = empty > 0 ? idle / empty : 0.0;
    engine::World::Reset();
}
BENCHMARK(BM_IdleObjects)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
