/*
 * Checks when coroutine routines start, resume and end, measured in frames of a headless host.
 * Small components start routines that record the frame, step count or order in which they run,
 * and the tests step the host and read those records. Waits are checked by kind in a parameterised
 * test; the fixture tests cover stopping, owners, exceptions and nesting. A routine runs its first
 * part inside StartRoutine and is later resumed while the host steps frames, so expected counts
 * include that first part.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frames of 0.25 s keep every deadline exact in binary.
constexpr double kFrame = 0.25;

// Runs one wait and records where it began and ended. The test must set wait before the first
// frame, because Start calls it then and an empty std::function throws.
struct Waiter : MonoBehaviour {
    std::function<WaitAwaiter()> wait;
    int startFrame = -1;
    // Stays -1 when the wait doesn't end, which is the value the frozen cases expect.
    int resumedFrame = -1;
    bool resumedInFixedStep = false;
    // Optional and owned by the test; null means no order is recorded.
    std::vector<std::string>* order = nullptr;
    void Start() override { StartRoutine(Run()); }
    void LateUpdate() override {
        if (order) order->push_back("late");
    }
    Routine Run() {
        startFrame = Time::frameCount();
        // The wait is made here by a call and not stored ready-made, so its time begins in the
        // frame that startFrame has just recorded.
        co_await wait();
        resumedFrame = Time::frameCount();
        resumedInFixedStep = Time::inFixedTimeStep();
        if (order) order->push_back("resumed");
    }
};

struct WaitCase {
    std::string name;
    std::function<WaitAwaiter()> wait;
    float timeScale;
    int expectedFrame;  // -1: not within 8 frames
    bool inFixedStep;
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, resume_at_their_stage) {
    const WaitCase& c = GetParam();
    testing::HeadlessHost host({.frameSeconds = kFrame});
    Time::SetTimeScale(c.timeScale);
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->wait = c.wait;
    host.StepFrames(8);
    EXPECT_EQ(w->startFrame, 1);
    EXPECT_EQ(w->resumedFrame, c.expectedFrame);
    // A wait that didn't end leaves the flag at its default, which would say nothing about the
    // stage.
    if (c.expectedFrame > 0) {
        EXPECT_EQ(w->resumedInFixedStep, c.inFixedStep);
    }
}

// Routines start in frame 1 and a frame lasts 0.25 s. Half a second takes two frames and ends in
// frame 3; at half speed a frame counts 0.125 s, so it takes four and ends in frame 5. At scale 0
// game time and physics steps stand still, but real time still ends in frame 3. The physics wait
// ends within frame 1, since that frame's step comes after Start.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaits,
    ::testing::Values(WaitCase{"frame", [] { return Wait::Frame(); }, 1.0f, 2, false},
                      WaitCase{"seconds", [] { return Wait::Seconds(0.5); }, 1.0f, 3, false},
                      WaitCase{"seconds_at_half_speed", [] { return Wait::Seconds(0.5); }, 0.5f, 5, false},
                      WaitCase{"seconds_frozen_at_scale_0", [] { return Wait::Seconds(0.5); }, 0.0f, -1, false},
                      WaitCase{"realtime_at_scale_0", [] { return Wait::Realtime(0.5); }, 0.0f, 3, false},
                      WaitCase{"physics_step", [] { return Wait::FixedUpdate(); }, 1.0f, 1, true},
                      WaitCase{"no_physics_step_at_scale_0", [] { return Wait::FixedUpdate(); }, 0.0f, -1, false},
                      WaitCase{"until", [] { return Wait::Until([] { return Time::frameCount() >= 4; }); }, 1.0f, 4,
                               false}),
    [](const auto& info) { return info.param.name; });

TEST(Routine, end_of_frame_resumes_after_late_update_of_the_same_frame) {
    testing::HeadlessHost host;
    std::vector<std::string> order;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->order = &order;
    w->wait = [] { return Wait::EndOfFrame(); };
    host.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "resumed"}));
    EXPECT_EQ(w->resumedFrame, 1);
}

struct Script : MonoBehaviour {
    int steps = 0;
    RoutineHandle self;
    // Endless on purpose: one count in the start call and one more per frame, so a count that
    // stops growing means the routine was stopped.
    Routine Count() {
        for (;;) {
            ++steps;
            co_await Wait::Frame();
        }
    }
    Routine StopsItself() {
        ++steps;
        // This wait has to come before self is used: the first part runs inside StartRoutine,
        // before the test has stored the returned handle.
        co_await Wait::Frame();
        ++steps;
        StopRoutine(self);  // inside its own step
        co_await Wait::Frame();
        ++steps;  // never reached
    }
    Routine Throws() {
        co_await Wait::Frame();
        throw std::runtime_error("routine failed");
    }
    // Writes through a pointer to the test's local variable, which must outlive the routine.
    Routine Child(int* log) {
        co_await Wait::Frame();
        *log = Time::frameCount();
    }
    Routine Parent(int* childEnd, int* parentEnd) {
        // Awaiting a Routine directly runs it as part of this one, without a StartRoutine call of
        // its own.
        co_await Child(childEnd);
        *parentEnd = Time::frameCount();
    }
    // The shared pointer is taken by value, so the coroutine holds its own share of the operation
    // across the wait.
    Routine Awaits(std::shared_ptr<AsyncOperation> op) {
        co_await Wait::Done(op);
        ++steps;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetStderrSink(false); }
    // Declared before script so that the host is built first and destroyed last; the initialiser
    // below creates its object with the host already in place.
    testing::HeadlessHost host;
    Script* script = GameObject::Create("owner")->AddComponent<Script>();
};

TEST_F(RoutineTest, first_step_runs_inside_the_start_call) {
    RoutineHandle h = script->StartRoutine(script->Count());
    EXPECT_EQ(script->steps, 1);
    EXPECT_TRUE(h.IsRunning());
    host.StepFrames(3);
    // One step in the start call plus one in each of three frames.
    EXPECT_EQ(script->steps, 4);
    script->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    host.StepFrames(2);
    EXPECT_EQ(script->steps, 4);
}

TEST_F(RoutineTest, a_routine_can_stop_itself) {
    script->self = script->StartRoutine(script->StopsItself());
    host.StepFrames(3);
    // StopRoutine returns into the running step, and the routine then ends at its next wait, so
    // the third increment isn't reached.
    EXPECT_EQ(script->steps, 2);
    EXPECT_FALSE(script->self.IsRunning());
}

TEST_F(RoutineTest, routines_end_with_their_owner_but_not_when_only_disabled) {
    script->StartRoutine(script->Count());
    script->SetEnabled(false);
    host.StepFrame();
    EXPECT_EQ(script->steps, 2);  // disabling the script does not stop it

    script->gameObject()->SetActive(false);
    host.StepFrame();
    EXPECT_EQ(script->steps, 2);
    // Deactivating the object removes its routines altogether. They are not paused, which is why a
    // new one is started after reactivation.
    EXPECT_EQ(host.world().routines().RunningCount(), 0u);

    script->gameObject()->SetActive(true);
    script->StartRoutine(script->Count());
    Object::Destroy(script->gameObject());
    host.StepFrames(2);
    EXPECT_EQ(host.world().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, starting_on_an_inactive_object_is_refused) {
    script->gameObject()->SetActive(false);
    LogCapture capture;
    RoutineHandle h = script->StartRoutine(script->Count());
    EXPECT_FALSE(h.IsRunning());
    // Calling Count() only creates the routine; its body doesn't run until it is started, so a
    // refused start leaves the count at 0.
    EXPECT_EQ(script->steps, 0);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(RoutineTest, a_throwing_routine_is_logged_and_ends) {
    LogCapture capture;
    RoutineHandle h = script->StartRoutine(script->Throws());
    host.StepFrames(2);
    EXPECT_TRUE(capture.Contains("routine failed"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, nested_routines_and_shared_operations_are_awaited) {
    int childEnd = -1, parentEnd = -1;
    script->StartRoutine(script->Parent(&childEnd, &parentEnd));
    auto op = std::make_shared<AsyncOperation>();
    script->StartRoutine(script->Awaits(op));
    host.StepFrames(3);
    // The child's wait begins inside the start call, so frame 1 already ends it.
    EXPECT_EQ(childEnd, 1);  // started before the first frame
    EXPECT_GE(parentEnd, childEnd);
    // Three frames pass without the operation being completed, so its waiter must still be
    // suspended.
    EXPECT_EQ(script->steps, 0);
    op->Complete();
    host.StepFrame();
    EXPECT_EQ(script->steps, 1);
}

// A physics-step wait resumes at the end of the next physics step, whether it began in Update or inside a step.
struct StepCounter : MonoBehaviour {
    bool startInFixedUpdate = false;
    bool started = false;
    std::vector<std::int64_t> steps;
    void FixedUpdate() override {
        // The flag picks the stage in which the routine begins, and started keeps later frames
        // from beginning a second one.
        if (startInFixedUpdate && !started) Begin();
    }
    void Update() override {
        if (!startInFixedUpdate && !started) Begin();
    }
    void Begin() {
        started = true;
        StartRoutine(EachStep());
    }
    Routine EachStep() {
        for (;;) {
            // Records the step number before each wait, so a wait that ended within the step it
            // began in would show as a repeated number.
            steps.push_back(Time::Clock().fixedStepCount());
            co_await Wait::FixedUpdate();
        }
    }
};

TEST(Routine, a_physics_step_wait_resumes_at_the_end_of_the_next_step) {
    for (const bool inFixedUpdate : {false, true}) {
        testing::HeadlessHost host({.frameSeconds = kFrame});
        Time::SetFixedDeltaTime(static_cast<float>(kFrame));  // one step per frame
        auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
        c->startInFixedUpdate = inFixedUpdate;
        host.StepFrames(3);
        // Begun in Update, the routine first sees step 1 already done; begun in FixedUpdate, it is
        // inside step 1. Both then resume in steps 2 and 3, so the lists are equal.
        EXPECT_EQ(c->steps, (std::vector<std::int64_t>{1, 2, 3})) << (inFixedUpdate ? "FixedUpdate" : "Update");
    }
}

}  // namespace
}  // namespace engine
