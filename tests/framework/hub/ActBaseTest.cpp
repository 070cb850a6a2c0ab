/*
 * Tests a timed action: its progress, its start, pause, stop and reset states, its callbacks and
 * its time triggers. No clock runs here; the tests write time.cur by hand and call OnRunning()
 * once per step. Such a step first checks the reset condition, then runs the running callback, the
 * triggers whose threshold has been reached and finally the typed running callback. Start()
 * re-arms the triggers, and attached observers hear the same events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "framework/hub/ActBase.h"

namespace Tsrn {
namespace {

using Trace = std::vector<std::string>;

// Eased is what T() returns; linear is the conversion to float, cur / max.
struct ProgressCase {
    const char* name;
    float max, cur;
    float eased, linear;
};

class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, eased_and_linear_progress) {
    const ProgressCase& c = GetParam();
    ActBase<> act(c.max);
    act.time.cur = c.cur;
    EXPECT_NEAR(act.T(), c.eased, 1e-6);
    EXPECT_FLOAT_EQ(static_cast<float>(act), c.linear);
}

// Eased progress is (1 - cos(pi * cur / max)) / 2, so a quarter of the way gives (1 - cos 45°) / 2
// = 0.1464. It is not clamped: at 1.5 times the duration it has dropped back to 0.5. A zero
// duration gives 0 for both values, while a negative one gives 0 eased but still -0.5 linear.
INSTANTIATE_TEST_SUITE_P(
    Values, Progress,
    ::testing::Values(ProgressCase{"half_way", 2, 1, 0.5f, 0.5f},
                      ProgressCase{"quarter_way", 2, 0.5f, 0.14644662f, 0.25f},
                      ProgressCase{"at_the_end", 2, 2, 1.0f, 1.0f},
                      ProgressCase{"past_the_end_falls_back", 2, 3, 0.5f, 1.5f},
                      ProgressCase{"no_duration", 0, 0.5f, 0.0f, 0.0f},
                      ProgressCase{"negative_duration", -1, 0.5f, 0.0f, -0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares exactly, so the order of the arithmetic counts: multiply by pi, then divide by the
// duration in float, take the cosine in double and round back to float. A reordered formula can
// differ in the last bit.
TEST(ActBase, eased_progress_follows_the_single_precision_steps) {
    ActBase<> act(3.0f);
    act.time.cur = 0.7f;
    const float product = 0.7f * 3.1415927f;
    const float angle = product / 3.0f;
    const float expected = (1.0f - static_cast<float>(std::cos(static_cast<double>(angle)))) * 0.5f;
    EXPECT_EQ(act.T(), expected);
}

TEST(ActBase, curve_replaces_the_cosine_and_tcurve_reads_seconds) {
    ActBase<> act(2.0f);
    // The curve rises by 2 per unit. T() reads it at cur / max = 0.5 and gets 1, while TCurve()
    // reads it at cur = 1 and gets 2.
    act.curve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 2, 4));
    act.time.cur = 1.0f;
    EXPECT_FLOAT_EQ(act.T(), 1.0f);       // curve at 0.5
    EXPECT_FLOAT_EQ(act.TCurve(), 2.0f);  // curve at 1 s
}

// Walks through the states in order: stopping works without a prior start, and starting afterwards
// runs the action. Conversion to bool is false while paused, Start() does not lift a pause, and
// Reset() does.
TEST(ActBase, state_flags_through_the_life_of_an_action) {
    ActBase<> act(1.0f);
    EXPECT_TRUE(act.NotStart());
    act.Stop();  // before any start
    EXPECT_TRUE(act.IsStop());
    EXPECT_FALSE(act.IsRunning());
    act.Start();
    EXPECT_TRUE(act.IsRunning());
    EXPECT_TRUE(static_cast<bool>(act));
    act.Pause();
    EXPECT_FALSE(static_cast<bool>(act));
    act.Start();  // keeps the pause
    EXPECT_TRUE(act.IsPaused());
    act.Reset();
    EXPECT_TRUE(act.NotStart());
    EXPECT_FALSE(act.IsPaused());
}

// The repeated call changes no state, so it must not fire the callback again.
TEST(ActBase, pause_and_resume_fire_once_per_change) {
    ActBase<> act;
    int pauses = 0, resumes = 0;
    act.onPause += Action<>([&] { ++pauses; });
    act.onResume += Action<>([&] { ++resumes; });
    act.Pause();
    act.Pause();
    act.Resume();
    act.Resume();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

// The exception reaches the caller, but by then the action is already marked as stopped and its
// time set to the full duration of 1.
TEST(ActBase, failing_stop_callback_leaves_the_action_stopped) {
    ActBase<> act(1.0f);
    act.Start();
    act.onStop = Action<>([] { throw std::runtime_error("x"); });
    EXPECT_THROW(act.Stop(), std::runtime_error);
    EXPECT_TRUE(act.IsStop());
    EXPECT_EQ(act.time.cur, 1.0f);
}

TEST(ActBase, public_callbacks_are_read_when_the_chain_runs) {
    ActBase<> act;
    int runs = 0;
    act.Start();
    // Assigned after Start(), yet still run, so the action must not copy its callbacks when it
    // starts.
    act.onRunning = Action<>([&] { ++runs; });
    act.OnRunning();
    EXPECT_EQ(runs, 1);
}

// One trigger with threshold t on the given clock; firesAfterStep holds running totals, not fires
// per step.
struct TriggerCase {
    const char* name;
    TimeModel clock;
    float t;
    float max;
    std::vector<float> clockValues;  // time.cur before each step
    std::vector<int> firesAfterStep;
};

class Triggers : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(Triggers, fire_when_their_clock_passes_the_threshold) {
    const TriggerCase& c = GetParam();
    ActBase<> act(c.max);
    int fires = 0;
    act.AddTimeEvent(c.t, Action<>([&] { ++fires; }), c.clock);
    act.Start();
    std::vector<int> seen;
    for (float v : c.clockValues) {
        act.time.cur = v;
        act.OnRunning();
        seen.push_back(fires);
    }
    EXPECT_EQ(seen, c.firesAfterStep);
}

// A trigger fires once when its clock reaches the threshold and is re-armed when a step finds the
// clock below it, so going back over the threshold does not fire. For LifeTime the clock is cur /
// max: with t = 0.5 and max = 2 it fires at 1.5, re-arms at 0.5 and fires again at 1.0. For Frame
// the first step counts as 0, so t = 1 fires on the second.
INSTANTIATE_TEST_SUITE_P(
    Clocks, Triggers,
    ::testing::Values(
        TriggerCase{"time_fires_once_on_the_second_step", TimeModel::Time, 0.3f, 0, {0.2f, 0.4f, 0.6f}, {0, 1, 1}},
        TriggerCase{"time_going_back_below_rearms", TimeModel::Time, 0.3f, 0, {0.4f, 0.1f, 0.5f}, {1, 1, 2}},
        TriggerCase{"time_passing_backwards_does_not_fire", TimeModel::Time, 0.3f, 0, {0.1f, 0.5f, 0.2f, 0.25f},
                    {0, 1, 1, 1}},
        TriggerCase{"lifetime_fires_when_cur_reaches_max", TimeModel::LifeTime, 1.0f, 2, {1.0f, 1.9f, 2.0f, 2.2f},
                    {0, 0, 1, 1}},
        TriggerCase{"lifetime_backwards_rearms", TimeModel::LifeTime, 0.5f, 2, {1.5f, 0.5f, 0.2f, 1.0f},
                    {1, 1, 1, 2}},
        TriggerCase{"frame_counts_steps_since_start", TimeModel::Frame, 1.0f, 0, {0, 0, 0, 0}, {0, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActBase, start_rearms_triggers) {
    ActBase<> act;
    int fires = 0;
    act.AddTimeEvent(0.3f, Action<>([&] { ++fires; }), TimeModel::Time);
    act.Start();
    act.time.cur = 0.4f;
    act.OnRunning();
    // No step runs below the threshold between the two fires, so the re-arming has to come from
    // Start().
    act.Start();
    act.time.cur = 0.4f;
    act.OnRunning();
    EXPECT_EQ(fires, 2);
}

TEST(ActBase, same_threshold_makes_one_trigger_running_callbacks_in_order) {
    ActBase<> act;
    Trace trace;
    act.AddTimeEvent(0.5f, Action<>([&] { trace.push_back("first"); }), TimeModel::Time);
    // Kept in a variable because the same action is needed again to remove it.
    Action<> second([&] { trace.push_back("second"); });
    act.AddTimeEvent(0.5f, second, TimeModel::Time);
    ASSERT_EQ(act.onTime.size(), 1u);
    act.Start();
    act.time.cur = 0.5f;
    act.OnRunning();
    EXPECT_EQ(trace, (Trace{"first", "second"}));
    // Removal takes the callback out of the trigger's list f but leaves the trigger itself, here
    // with the first callback.
    act.RemoveTimeEvent(0.5f, second, TimeModel::Time);
    EXPECT_EQ(act.onTime.size(), 1u);  // the trigger stays
    EXPECT_EQ(act.onTime[0]->f.size(), 1u);
}

// The callback empties the list while OnRunning() is still walking it from the back, so the walk
// has to cope with a list that shrinks under it. The two earlier triggers are due as well but are
// gone before their turn.
TEST(ActBase, trigger_that_removes_every_trigger_does_not_disturb_the_walk) {
    ActBase<> act;
    int others = 0;
    act.AddTimeEvent(0.1f, Action<>([&] { ++others; }), TimeModel::Time);
    act.AddTimeEvent(0.2f, Action<>([&] { ++others; }), TimeModel::Time);
    act.AddTimeEvent(0.3f, Action<>([&] { act.onTime.clear(); }), TimeModel::Time);  // walked first (last index)
    act.Start();
    act.time.cur = 1.0f;
    act.OnRunning();
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(act.onTime.empty());
}

// Fixes the order of untyped and typed callbacks: in start, triggers and running the untyped one
// comes first, and the typed one receives the target. The threshold of 0 makes both triggers due
// on the first step.
TEST(ActBase, typed_start_and_step_order) {
    Trace trace;
    ActBase<std::string> act("tgt", 1.0f);
    act.onStart = Action<>([&] { trace.push_back("start"); });
    act.onTStart = Action<std::string>([&](std::string t) { trace.push_back("tstart " + t); });
    act.onRunning = Action<>([&] { trace.push_back("run"); });
    act.AddTimeEvent(0.0f, Action<>([&] { trace.push_back("trigger"); }), TimeModel::Time);
    act.AddTimeEvent(0.0f, Action<std::string>([&](std::string t) { trace.push_back("ttrigger " + t); }),
                     TimeModel::Time);
    act.onTRunning = Action<std::string>([&](std::string t) { trace.push_back("trun " + t); });
    act.Start();
    act.OnRunning();
    EXPECT_EQ(trace, (Trace{"start", "tstart tgt", "run", "trigger", "ttrigger tgt", "trun tgt"}));
}

TEST(ActBase, typed_reset_condition_runs_nothing_of_the_step) {
    int calls = 0;
    ActBase<int> act(7, 1.0f);
    act.onRunning = Action<>([&] { ++calls; });
    act.onTRunning = Action<int>([&](int) { ++calls; });
    act.AddTimeEvent(0.0f, Action<>([&] { ++calls; }), TimeModel::Time);
    // The condition holds for target 7, so the step resets the action before any callback or
    // trigger runs.
    act.HowToReset(Check<int>([](int t) { return t == 7; }));
    act.Start();
    act.OnRunning();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(act.NotStart());
}

// Writes to a trace it does not own, so the trace must outlive it.
struct Observer : IAct<> {
    Trace* trace;
    explicit Observer(Trace* t) : trace(t) {}
    void OnStart() override { trace->push_back("o-start"); }
    void OnRunning() override { trace->push_back("o-run"); }
    void OnStop() override { trace->push_back("o-stop"); }
    void OnPause() override {}
    void OnResume() override {}
};

TEST(ActBase, observers_attach_and_detach) {
    Trace trace;
    // Declared before the action, which is given a plain pointer to it, so the observer is
    // destroyed after the action.
    Observer o(&trace);
    ActBase<> act;
    act.AddITF(&o);
    act.Start();
    act.OnRunning();
    // Detached before Stop(), so no "o-stop" may appear in the trace.
    act.RemoveITF(&o);
    act.Stop();
    EXPECT_EQ(trace, (Trace{"o-start", "o-run"}));
}

}  // namespace
}  // namespace Tsrn
