/*
 * Drives the per-frame callback chains of RunningManager through a headless engine host and checks
 * which callbacks ran, in what order and how often. Most tests register callbacks for a phase,
 * step whole frames and compare a shared trace of names or a counter with the expected runs. The
 * hub object is made by the first Add, so the tests also reach that Add from template builders,
 * scene builders and Awake, and check that the hub outlives a scene load. The last tests cover
 * registration by object and by holder, where the lifetime of the registered object decides
 * whether it is still called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "framework/hub/MonoRunning.h"
#include "framework/hub/RunningManager.h"
#include "framework/hub/RunningManagerEX.h"

namespace Tsrn {
namespace {

using Trace = std::vector<std::string>;

// A plain object whose member operations make callbacks with object-and-operation identity.
struct Listener {
    // Not owned, and Step dereferences it without a check, so it must be set before the listener
    // is registered.
    Trace* trace = nullptr;
    std::string name;
    void Step() { trace->push_back(name); }
};

// Gives each test its own host and an empty trace. One frame is 0.02 s, which at normal speed is
// one physics step, so a single StepFrame runs each phase's chain once, apart from the render
// phase, which depends on the cameras.
class Hub : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetStderrSink(false); }
    // The callback holds a pointer to the fixture and its own copy of the name. Copies of one
    // returned Action count as the same callback, so a test that removes or moves a callback keeps
    // it in a variable and passes that same variable again.
    Action<> Named(const std::string& name) {
        return Action<>([this, name] { trace.push_back(name); });
    }
    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
    Trace trace;
};

// The two Actions for a are built separately, yet they are equal because object and member
// function match. The second Add takes the old entry out and appends the new one: [a], then [a,
// b], then [b, a].
TEST_F(Hub, same_object_and_operation_added_twice_runs_once_at_the_last_position) {
    auto a = std::make_shared<Listener>(Listener{&trace, "a"});
    RunningManager::Add(Action<>(a, &Listener::Step), UpdateModel::Update);
    RunningManager::Add(Named("b"), UpdateModel::Update);
    RunningManager::Add(Action<>(a, &Listener::Step), UpdateModel::Update);
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"b", "a"}));
}

// Duplicates are looked for within one phase only. The Add for LateUpdate leaves the Update entry
// in place, so one frame records f twice.
TEST_F(Hub, one_callback_in_two_phases_runs_in_both) {
    Action<> f = Named("f");
    RunningManager::Add(f, UpdateModel::Update);
    RunningManager::Add(f, UpdateModel::LateUpdate);
    host.StepFrame();
    EXPECT_EQ(trace.size(), 2u);
}

// Remove must not create the hub as a side effect. Both the unknown callback and the phase value
// 7, which names no chain, leave the scene without a hub object and stc unset.
TEST_F(Hub, remove_of_unknown_callback_or_bad_phase_changes_nothing_and_makes_no_hub) {
    RunningManager::Remove(Named("x"), UpdateModel::Update);
    RunningManager::Remove(Named("x"), static_cast<UpdateModel>(7));
    EXPECT_EQ(engine::GameObject::Find("RunningManager"), nullptr);
    EXPECT_FALSE(RunningManager::stc);
}

// Unlike Remove, Add brings the hub into being even when the phase is invalid. The callback itself
// is dropped, so all four chains stay empty and the next frame records nothing.
TEST_F(Hub, add_with_bad_phase_makes_the_hub_but_registers_nothing) {
    RunningManager::Add(Named("x"), static_cast<UpdateModel>(-1));
    EXPECT_NE(engine::GameObject::Find("RunningManager"), nullptr);
    EXPECT_TRUE(RunningManager::stc);
    EXPECT_TRUE(RunningManager::onUpdate.empty() && RunningManager::onFixedUpdate.empty() &&
                RunningManager::onLateUpdate.empty() && RunningManager::onRenderObject.empty());
    host.StepFrame();
    EXPECT_TRUE(trace.empty());
}

// A pass walks the chain as it stood when the pass began. The edits made by a turn [a, b, c] into
// [a, b], then [a, b, d], then [a, d, b], and that last order is what the second frame shows.
TEST_F(Hub, changes_during_a_pass_count_from_the_next_pass) {
    Action<> c = Named("c");
    Action<> d = Named("d");
    Action<> b = Named("b");
    // Limits the edits to the first pass; without it the second pass would change the chain again
    // while it is being checked.
    bool first = true;
    Action<> a([&] {
        trace.push_back("a");
        if (!first) return;
        first = false;
        RunningManager::Remove(c, UpdateModel::Update);  // still runs in this pass
        RunningManager::Add(d, UpdateModel::Update);     // first runs in the next pass
        RunningManager::Add(b, UpdateModel::Update);     // moved to the end from the next pass on
    });
    RunningManager::Add(a, UpdateModel::Update);
    RunningManager::Add(b, UpdateModel::Update);
    RunningManager::Add(c, UpdateModel::Update);
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"a", "b", "c"}));
    trace.clear();
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"a", "d", "b"}));
}

// The exception skips c, which stands after the failing callback, but LateUpdate is a separate
// pass and still runs. Nothing is unregistered by the failure: the second frame gives the same
// trace and the chain still holds three entries.
TEST_F(Hub, failing_callback_ends_its_pass_and_everything_runs_again_next_pass) {
    engine::LogCapture log;
    RunningManager::Add(Named("a"), UpdateModel::Update);
    RunningManager::Add(Action<>([] { throw std::runtime_error("boom"); }), UpdateModel::Update);
    RunningManager::Add(Named("c"), UpdateModel::Update);
    RunningManager::Add(Named("late"), UpdateModel::LateUpdate);
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"a", "late"}));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("Update phase failed"));
    trace.clear();
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"a", "late"}));  // still registered, still failing
    EXPECT_EQ(RunningManager::onUpdate.size(), 3u);
}

struct StepCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    int expectedRuns;
};

// Not derived from Hub, because the frame length differs per case and the host takes it when it is
// constructed.
class HubPhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(HubPhysicsSteps, fixed_update_runs_once_per_physics_step) {
    const StepCase& c = GetParam();
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host({.frameSeconds = c.frameSeconds});
    int runs = 0;
    RunningManager::Add(Action<>([&runs] { ++runs; }), UpdateModel::FixedUpdate);
    host.StepFrame();  // the hub's first-frame callback runs; steps count from here
    runs = 0;
    // Set only after the warm-up frame, so that frame runs at normal speed even in the case with
    // scale 0, and the count covers exactly one frame at the tested scale.
    engine::Time::SetTimeScale(c.timeScale);
    host.StepFrame();
    EXPECT_EQ(runs, c.expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Frames, HubPhysicsSteps,
                         ::testing::Values(StepCase{"two_steps", 0.04, 1.0f, 2}, StepCase{"one_step", 0.02, 1.0f, 1},
                                           StepCase{"no_step_at_scale_0", 0.04, 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hub, hub_and_registrations_survive_a_scene_load) {
    engine::SceneManager::RegisterScene("next", [] { engine::GameObject::Create("scenery"); });
    RunningManager::Add(Named("u"), UpdateModel::Update);
    // The Ref turns false once its object is destroyed, so the later check proves that this very
    // hub survived and was not replaced by a new one of the same name.
    engine::Ref<engine::GameObject> hub(engine::GameObject::Find("RunningManager"));
    host.StepFrame();
    ASSERT_TRUE(host.LoadScene("next"));
    // Drops the run from before the load. A single "u" afterwards means that the registration was
    // neither lost nor doubled by the load.
    trace.clear();
    host.StepFrame();
    EXPECT_TRUE(hub);
    EXPECT_EQ(trace, (Trace{"u"}));
}

// Adds its callback from its creation step (Awake), as a scene's script does during a load.
struct AddsInAwake : engine::MonoBehaviour {
    // Static because the engine creates the component, which leaves no moment to hand it a trace
    // before Awake. The test sets it anew for each case before any scene is built.
    static inline Trace* trace = nullptr;
    void Awake() override {
        RunningManager::Add(Action<>([] { trace->push_back("u"); }), UpdateModel::Update);
    }
};

struct FirstAddCase {
    const char* name;
    // Makes the first Add happen in some build; returns false when the build could not be run.
    bool (*run)(engine::testing::HeadlessHost& host, Trace& trace);
};

class HubFirstAdd : public Hub, public ::testing::WithParamInterface<FirstAddCase> {};

// However the first Add is reached, the hub is a live object of the scene that wakes and runs every callback.
TEST_P(HubFirstAdd, the_hub_is_made_live_in_the_scene) {
    AddsInAwake::trace = &trace;
    ASSERT_TRUE(GetParam().run(host, trace));
    engine::GameObject* hub = engine::GameObject::Find("RunningManager");
    ASSERT_NE(hub, nullptr);
    // In the template case the first Add happens while a prototype is being built. The hub must
    // not land in that prototype space, or it would not be a live object that receives frames.
    EXPECT_NE(hub->space(), engine::ObjectSpace::Prototype);
    EXPECT_TRUE(RunningManager::stc);
    // Registered after the builder's "u", so the expected order also shows that the early
    // registration was kept and not replaced.
    RunningManager::Add(Named("later"), UpdateModel::Update);
    trace.clear();
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"u", "later"}));
    // Every case registers the scene "empty" in its run function, so this load works whichever way
    // the hub was made.
    ASSERT_TRUE(host.LoadScene("empty"));  // kept across loads
    EXPECT_NE(engine::GameObject::Find("RunningManager"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, HubFirstAdd,
    ::testing::Values(
        FirstAddCase{"template_builder",
                     [](engine::testing::HeadlessHost&, Trace& trace) {
                         // The builder and its callback refer to the fixture's trace, which
                         // outlives this function, so the callback may still write to it in later
                         // frames.
                         engine::Templates::Register("UIView/AddsFromBuilder", [&trace] {
                             RunningManager::Add(Action<>([&trace] { trace.push_back("u"); }), UpdateModel::Update);
                             return engine::GameObject::Create("view");
                         });
                         engine::SceneManager::RegisterScene("empty", [] {});
                         return engine::Templates::Load("UIView/AddsFromBuilder") != nullptr;
                     }},
        FirstAddCase{"scene_builder",
                     [](engine::testing::HeadlessHost& host, Trace& trace) {
                         engine::SceneManager::RegisterScene("adds", [&trace] {
                             engine::GameObject::Create("scenery");
                             RunningManager::Add(Action<>([&trace] { trace.push_back("u"); }), UpdateModel::Update);
                         });
                         engine::SceneManager::RegisterScene("empty", [] {});
                         return host.LoadScene("adds");
                     }},
        FirstAddCase{"awake_during_a_scene_load",
                     [](engine::testing::HeadlessHost& host, Trace&) {
                         engine::SceneManager::RegisterScene("adds", [] {
                             engine::GameObject::Create("script")->AddComponent<AddsInAwake>();
                         });
                         engine::SceneManager::RegisterScene("empty", [] {});
                         return host.LoadScene("adds");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The hub made by hand joins one that already exists. Had both stayed alive, each would have run
// the shared chains and the trace would hold "u" twice.
TEST_F(Hub, a_second_hub_destroys_itself_and_the_chains_run_once) {
    RunningManager::Add(Named("u"), UpdateModel::Update);
    engine::GameObject::Create("RunningManager")->AddComponent<RunningManager>();
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"u"}));
    EXPECT_EQ(engine::FindObjectsOfType<RunningManager>().size(), 1u);
}

// The chain runs once per camera, not once per frame: two cameras and one frame give two entries.
TEST_F(Hub, render_phase_runs_after_each_camera) {
    host.AddCamera("one");
    host.AddCamera("two", false);
    RunningManager::Add(Named("r"), UpdateModel::OnRenderObject);
    host.StepFrame();
    EXPECT_EQ(trace.size(), 2u);
}

struct Stepped : IOnRunning {
    int steps = 0;
    void OnRunning() override { ++steps; }
};

// Starting the same object twice leaves one entry, so one StopRunning is enough to end its calls.
TEST_F(Hub, object_registration_is_by_object_and_its_step) {
    Stepped s;
    RunningManagerEX::StartRunning(&s, UpdateModel::Update);
    RunningManagerEX::StartRunning(&s, UpdateModel::Update);
    host.StepFrame();
    EXPECT_EQ(s.steps, 1);
    RunningManagerEX::StopRunning(&s, UpdateModel::Update);
    host.StepFrame();
    EXPECT_EQ(s.steps, 1);
}

// The kept object is registered behind the one that is freed, so its step count proves that a dead
// entry is skipped and does not end the pass as an exception would.
TEST_F(Hub, freed_object_left_registered_is_never_called) {
    Stepped kept;
    auto s = std::make_unique<Stepped>();
    RunningManagerEX::StartRunning(s.get(), UpdateModel::Update);
    RunningManagerEX::StartRunning(&kept, UpdateModel::Update);
    s.reset();
    host.StepFrame();  // would touch freed memory under the sanitizer
    EXPECT_EQ(kept.steps, 1);  // the pass goes on past the dead entry
    // A new object, perhaps at the freed address, is not reached through the old registration.
    auto fresh = std::make_unique<Stepped>();
    host.StepFrame();
    EXPECT_EQ(fresh->steps, 0);
    EXPECT_EQ(kept.steps, 2);
}

// Construction alone registers the holder, so a callback added to onRunning afterwards is reached
// in the next frame. Dispose takes effect while the holder still exists, and the destructor
// removes the entry of a holder that was not disposed, as the chain size going from 1 to 0 shows.
TEST_F(Hub, holder_registers_when_made_and_leaves_when_disposed_or_freed) {
    int runs = 0;
    auto holder = std::make_shared<MonoRunning>(UpdateModel::LateUpdate);
    holder->onRunning += Action<>([&runs] { ++runs; });
    host.StepFrame();
    EXPECT_EQ(runs, 1);
    holder->Dispose();
    host.StepFrame();
    EXPECT_EQ(runs, 1);
    auto other = std::make_unique<MonoRunning>(UpdateModel::Update);
    EXPECT_EQ(RunningManager::onUpdate.size(), 1u);
    other.reset();
    EXPECT_EQ(RunningManager::onUpdate.size(), 0u);
}

}  // namespace
}  // namespace Tsrn
