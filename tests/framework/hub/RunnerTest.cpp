/*
 * Checks how ActRunner and ActIEu advance their clocks, when they stop, and how pausing,
 * restarting and a destroyed parent affect them. A test sets callbacks on a runner, starts it and
 * steps frames of the headless host, which drives the runner through the hub's phase chains,
 * through a holder kept for its parent, or as a routine on a component. The expected counts follow
 * from the frame length and the 0.02 s step; where float rounding could shift a count by one, the
 * test accepts a small range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "framework/hub/ActIEu.h"
#include "framework/hub/ActManager.h"
#include "framework/hub/ActRunner.h"
#include "framework/hub/ObjectEX.h"
#include "framework/hub/RunningManager.h"

namespace Tsrn {
namespace {

// Frames last 0.02 s, one physics step each, unless a test calls SetFrameSeconds to make frames
// and steps fall out of line.
class Runners : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetStderrSink(false); }
    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
};

// The callback sees the clock before it is cut back: the last value in the list lies above 0.1,
// while time.cur reads exactly 0.1 once the runner has stopped. Twelve frames leave room for extra
// steps, so a second stop would be noticed.
TEST_F(Runners, physics_phase_runner_reads_each_step_and_stops_once_past_its_duration) {
    ActRunner<> runner(0.1f, nullptr, UpdateModel::FixedUpdate);
    std::vector<float> seen;
    int stops = 0;
    runner.onRunning = Action<>([&] { seen.push_back(runner.time.cur); });
    runner.onStop = Action<>([&] { ++stops; });
    runner.Start();
    host.StepFrames(12);
    // The same float sums the runner makes: 0.02, 0.04, ... until a step finds the clock above 0.1.
    std::vector<float> expected;
    // Repeats the additions in float instead of using multiples of 0.02, since rounding decides
    // whether the fifth sum counts as above 0.1 and so how many steps there are.
    float clock = 0.0f;
    while (!(clock > 0.1f)) {
        clock += 0.02f;
        expected.push_back(clock);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(runner.IsStop());
    EXPECT_EQ(runner.time.cur, 0.1f);
}

// A step of 0.25 against a duration of 1 is exact in float, so the fourth step lands on 1.0 with
// no rounding. The hub runner stops only above the duration and takes a fifth step to 1.25; the
// routine runner stops on reaching it, after 4.
struct ExactCase {
    const char* name;
    bool routine;  // ActIEu instead of the hub runner
    int expectedSteps;
};

class ExactStep : public ::testing::TestWithParam<ExactCase> {};

// A clock that lands exactly on max: the hub runner takes one more step, the routine runner stops at once.
TEST_P(ExactStep, step_counts_with_a_step_that_lands_on_the_duration) {
    const ExactCase& c = GetParam();
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host({.frameSeconds = 0.02});
    RunningManager::Add(Action<>([] {}), UpdateModel::Update);  // makes the hub the routine runner runs on
    int steps = 0, stops = 0;
    float lastLinear = 0.0f;
    // Keeps the runner alive while the frames are stepped, after the branch that made it has
    // ended. The callbacks' raw pointer stays valid, because moving the unique_ptr does not move
    // the runner.
    std::unique_ptr<ActBase<>> act;
    if (c.routine) {
        auto r = std::make_unique<ActIEu<>>(1.0f, nullptr);
        r->onRunning = Action<>([&, p = r.get()] { ++steps, lastLinear = static_cast<float>(*p); });
        r->onStop = Action<>([&] { ++stops; });
        r->Start(0.25f);
        act = std::move(r);
    } else {
        auto r = std::make_unique<ActRunner<>>(1.0f, nullptr, UpdateModel::FixedUpdate);
        r->onRunning = Action<>([&, p = r.get()] { ++steps, lastLinear = static_cast<float>(*p); });
        r->onStop = Action<>([&] { ++stops; });
        r->Start(0.25f);
        act = std::move(r);
    }
    host.StepFrames(10);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_EQ(stops, 1);
    // The runner's float value is not capped at 1 inside the callback: the hub runner's last step
    // reads 1.25.
    EXPECT_FLOAT_EQ(lastLinear, 0.25f * static_cast<float>(c.expectedSteps));
}

INSTANTIATE_TEST_SUITE_P(Runners, ExactStep,
                         ::testing::Values(ExactCase{"hub_runner_takes_one_more_step", false, 5},
                                           ExactCase{"routine_runner_stops_on_reaching_max", true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The step passed to Start replaces the frame time. Three frames last 0.05 s, yet the clock reads
// about 0.06; the expected value is summed in the same order so that exact equality holds.
TEST_F(Runners, fixed_step_start_advances_by_exactly_that_per_call_whatever_the_frame) {
    host.SetFrameSeconds(1.0 / 60.0);
    ActRunner<> runner(nullptr, UpdateModel::Update);
    runner.Start(0.02f);
    host.StepFrames(3);
    EXPECT_EQ(runner.time.cur, 0.02f + 0.02f + 0.02f);
}

// Sixty frames of 1/60 s make one second, which holds 50 intervals of 0.02 s. The count may differ
// by one because the frame times are rounded.
TEST_F(Runners, sub_step_offsets_come_about_fifty_times_per_second_at_sixty_frames) {
    host.SetFrameSeconds(1.0 / 60.0);
    ActRunner<> runner(nullptr, UpdateModel::Update);
    int offsets = 0;
    runner.onRunningOffset = Action<float>([&](float lead) {
        EXPECT_GE(lead, 0.0f);
        ++offsets;
    });
    runner.Start();
    host.StepFrames(60);
    EXPECT_GE(offsets, 49);
    EXPECT_LE(offsets, 51);
}

// A frame of 1/60 s is shorter than the 0.02 s interval, so some frames complete none. In one
// second 60 frames share about 50 intervals, which leaves about 10 idle frames. No frame may pass
// an interval without both callbacks, hence the equal counts.
TEST_F(Runners, typed_runner_steps_once_per_interval_and_skips_about_every_sixth_frame) {
    host.SetFrameSeconds(1.0 / 60.0);
    ActRunner<int> runner(1, nullptr, UpdateModel::Update);
    int runs = 0, typedRuns = 0, idleFrames = 0;
    runner.onRunning = Action<>([&] { ++runs; });
    runner.onTRunning = Action<int>([&](int) { ++typedRuns; });
    runner.Start();
    for (int i = 0; i < 60; ++i) {
        const int before = runs;
        host.StepFrame();
        if (runs == before) ++idleFrames;
    }
    EXPECT_GE(runs, 49);
    EXPECT_LE(runs, 51);
    EXPECT_EQ(typedRuns, runs);
    EXPECT_GE(idleFrames, 9);
    EXPECT_LE(idleFrames, 11);
}

// An interval of zero must neither loop forever nor fall back to the frame time. The clock stays
// at 0, so the runner is still running after 0.4 s although its duration is 0.1 s.
TEST_F(Runners, typed_runner_without_sub_step_interval_never_advances) {
    ActRunner<int> runner(1, 0.1f, nullptr, UpdateModel::FixedUpdate);
    runner.fixedDeltaTime = 0.0f;
    runner.Start();
    host.StepFrames(20);
    EXPECT_EQ(runner.time.cur, 0.0f);
    EXPECT_TRUE(runner.IsRunning());
}

TEST_F(Runners, typed_runner_stopped_by_a_sub_step_runs_nothing_more_in_that_call) {
    ActRunner<int> runner(1, nullptr, UpdateModel::FixedUpdate);
    int afterStop = 0;
    bool stopped = false;
    runner.onTRunning = Action<int>([&](int) {
        if (stopped) ++afterStop;
    });
    runner.onStop = Action<>([&] { stopped = true; });
    // Counted in intervals of 0.02 s, the clock first exceeds 0.05 at the third one, at 0.06,
    // which leaves seven of the ten intervals that must not reach the callback.
    runner.HowToStop(Check<>([&] { return runner.time.cur > 0.05f; }));
    runner.Start(0.2f);  // one call covers ten intervals
    host.StepFrames(2);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(afterStop, 0);
}

TEST_F(Runners, paused_runner_is_unregistered_and_restart_registers_it_though_still_paused) {
    ActRunner<> runner(nullptr, UpdateModel::FixedUpdate);
    int pauses = 0, resumes = 0, steps = 0;
    runner.onPause = Action<>([&] { ++pauses; });
    runner.onResume = Action<>([&] { ++resumes; });
    runner.onRunning = Action<>([&] { ++steps; });
    runner.Start(0.02f);
    host.StepFrame();
    runner.Pause();
    // A second Pause is ignored: onPause fires once for the pair, and a single Resume is enough to
    // go on.
    runner.Pause();
    const float clock = runner.time.cur;
    host.StepFrames(3);
    EXPECT_EQ(runner.time.cur, clock);
    runner.Resume();
    host.StepFrame();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(steps, 2);

    // Pausing a stopped runner still sets the paused state, and Start does not clear it. Start
    // registers the runner all the same, so it takes a third step while IsPaused is true.
    runner.Stop();
    runner.Pause();
    runner.Start();
    host.StepFrame();
    EXPECT_TRUE(runner.IsPaused());
    EXPECT_EQ(steps, 3);
}

struct Parent : engine::MonoBehaviour {};

// With a parent, the runner's step hangs on a holder found by the parent's instance ID and the
// phase. ObjectEX::Destroy removes that holder at once, whereas the object itself lives until the
// end of the frame, which is why the parent can still be asked for its ID before the next step.
TEST_F(Runners, runner_under_a_parent_steps_through_its_holder_and_stops_with_it) {
    auto* parent = engine::GameObject::Create("p")->AddComponent<Parent>();
    ActRunner<> runner(parent, UpdateModel::FixedUpdate);
    int steps = 0;
    runner.onRunning = Action<>([&] { ++steps; });
    runner.Start();
    EXPECT_TRUE(ObjectEX::HasHolder(parent->GetInstanceID(), UpdateModel::FixedUpdate));
    host.StepFrame();
    EXPECT_EQ(steps, 1);
    ObjectEX::Destroy(parent->gameObject());
    EXPECT_FALSE(ObjectEX::HasHolder(parent->GetInstanceID(), UpdateModel::FixedUpdate));
    host.StepFrames(2);
    EXPECT_EQ(steps, 1);
}

TEST_F(Runners, parent_destroyed_without_the_purge_leaves_no_runner_stepping) {
    auto* parent = engine::GameObject::Create("p")->AddComponent<Parent>();
    // Read in advance, because DestroyImmediate leaves no parent to ask afterwards.
    const auto id = parent->GetInstanceID();
    auto runner = std::make_unique<ActRunner<>>(parent, UpdateModel::FixedUpdate);
    int steps = 0;
    runner->onRunning = Action<>([&] { ++steps; });
    runner->Start();
    host.StepFrame();
    engine::Object::DestroyImmediate(parent->gameObject());
    // Here nothing purges the holder at the time of destruction; it is gone once this frame has
    // run, and the runner has not been stepped again.
    host.StepFrame();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(ObjectEX::HasHolder(id, UpdateModel::FixedUpdate));
    // The runner outlives its parent, so its destructor must cope with a parent and holder that no
    // longer exist. The frame after it shows that no entry for the runner was left behind.
    runner.reset();
    host.StepFrame();
}

// A routine needs a component to run on. With no parent given and no hub made yet there is none,
// so Start logs an error; other tests here add an empty callback first to bring the hub into
// being.
TEST_F(Runners, routine_runner_without_any_component_fails_to_start_with_an_error) {
    engine::LogCapture log;
    ActIEu<> act(1.0f, nullptr);
    act.Start();
    EXPECT_TRUE(log.Contains("ActIEu.Start"));
}

TEST_F(Runners, routine_runner_waits_while_paused_and_stop_ends_both_routines) {
    RunningManager::Add(Action<>([] {}), UpdateModel::Update);
    ActIEu<> act(nullptr);
    int steps = 0;
    act.onRunning = Action<>([&] { ++steps; });
    act.Start();
    EXPECT_EQ(steps, 1);  // first pass inside Start
    // A second Start adds a routine beside the first and also makes its first pass at once,
    // raising the count to 2. The next frame steps both, giving 4.
    act.Start(0.02f);
    host.StepFrame();
    EXPECT_EQ(steps, 4);  // both routines step
    act.Pause();
    host.StepFrames(2);
    EXPECT_EQ(steps, 4);
    // Resumed before Stop so that the unchanged count afterwards is due to Stop and not to the
    // pause.
    act.Resume();
    act.Stop();
    host.StepFrames(2);
    EXPECT_EQ(steps, 4);
}

TEST_F(Runners, action_manager_delay_runs_after_scaled_seconds_or_fails_without_a_component) {
    engine::LogCapture log;
    int calls = 0;
    EXPECT_FALSE(ActManager::DelayInvoke(0.1f, Action<>([&] { ++calls; }), nullptr));
    EXPECT_TRUE(log.Contains("ActManager.DelayInvoke"));
    engine::GameObject::Create("am")->AddComponent<ActManager>();
    auto handle = ActManager::DelayInvoke(0.1f, Action<>([&] { ++calls; }), nullptr);
    EXPECT_TRUE(handle);
    // Four frames are 0.08 s, still short of the delay; two more reach 0.12 s. Frame five is left
    // out because it lands on 0.1 s, where rounding decides. The final count of 1 also shows that
    // the call refused earlier was not kept for later.
    host.StepFrames(4);
    EXPECT_EQ(calls, 0);
    host.StepFrames(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Tsrn
