/*
 * Steps a headless host frame by frame and checks in which frames the timer tasks run. The fixture
 * registers a canvas with InstHost and then takes the TimeSys instance; Record makes actions that
 * note their tag and the current frame in runs_, and Step moves host and frame number together. On
 * that base the tests cover due times, order, ids, deletion, refused and failing tasks, changes
 * made during a run, and adding from a second thread. Some tests reach into the task lists and the
 * id counter directly to set up states that would take too long to arrive at.
 */
#include "state/TimeSys.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "framework/runtime/InstHost.h"

namespace {

// Frames of 0.25 s, exact in binary, so "due" comparisons have no rounding noise.
class TimeSysTest : public ::testing::Test {
protected:
    // host_ is the first member, so it is built before this body creates the canvas and destroyed
    // after the other members. The canvas is registered before Instance() is called.
    TimeSysTest() : host_(engine::testing::HeadlessHostOptions{0.25, 1}) {
        engine::Debug::SetStderrSink(false);
        engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(canvas);
        Tsrn::InstHost::SetObject(canvas);
        sys_ = TimeSys::Instance();
    }

    // The frame numbers (1-based) in which each tag ran, over `frames` frames.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the host steps, so an action running in the first frame records 1, not
            // 0.
            ++frame_;
            host_.StepFrame();
        }
    }
    // The tag is copied, but frame_ is read when the action runs, not when it is made. The action
    // holds the fixture's address and must not run after the fixture is gone.
    Tsrn::Action<> Record(std::string tag) {
        return [this, tag] { runs_.push_back(tag + "@" + std::to_string(frame_)); };
    }

    engine::testing::HeadlessHost host_;
    TimeSys* sys_ = nullptr;
    // Counts only the frames made through Step; calling host_.StepFrame directly leaves it behind.
    int frame_ = 0;
    std::vector<std::string> runs_;
};

// Adds from another thread while frames run: the add must not read the frame clock the main thread is moving (a race
// that ThreadSanitizer reports), and every task still runs once.
TEST_F(TimeSysTest, tasks_added_from_another_thread_while_frames_run_all_run) {
    std::atomic<int> ran{0};
    std::atomic<bool> added{false};
    std::thread adder([&] {
        for (int i = 0; i < 200; ++i) sys_->AddTimerTask(0.0f, Tsrn::Action<>([&ran] { ++ran; }));
        // Set after the last add, which lets the main thread stop stepping early.
        added = true;
    });
    // The cap ends the loop even if the adder is slow; the join below, not this flag, guarantees
    // that all 200 adds are done.
    for (int i = 0; i < 400 && !added; ++i) host_.StepFrame();
    adder.join();
    // Tasks added after the last frame of the loop have not run yet and need these frames.
    host_.StepFrames(2);
    EXPECT_EQ(ran.load(), 200);
}

struct ScheduleCase {
    const char* name;
    float delay;
    TimeType type;
    // Number of runs; -1 repeats without end.
    int num;
    int frames;
    // Frames counted from the moment of adding, not from the start of the test.
    std::vector<std::string> expected;
};

// Due when strictly before now; the next due time counts from the frame that ran, not from the old due time.
TEST_F(TimeSysTest, timer_order_and_repeats) {
    // With 0.25 s frames a delay of 1 s is due at frame 4, but due equal to now does not count, so
    // it runs at frame 5. A 0.5 s repeat is due at frame 2, runs at 3 (0.75 s), is next due at
    // 1.25 s, which is frame 5, and so runs at 6.
    const std::vector<ScheduleCase> cases = {
        {"zero_delay_runs_at_the_next_step", 0.0f, TimeType::Second, 1, 3, {"t@1"}},
        {"negative_delay_runs_at_the_next_step", -5.0f, TimeType::Second, 1, 3, {"t@1"}},
        {"due_exactly_at_a_frame_waits_one_more", 1.0f, TimeType::Second, 1, 8, {"t@5"}},
        {"three_runs_apart_from_each_run", 0.5f, TimeType::Second, 3, 12, {"t@3", "t@6", "t@9"}},
        {"milliseconds", 250.0f, TimeType::Millisecond, 1, 4, {"t@2"}},
        {"minutes", 0.01f, TimeType::Minute, 1, 4, {"t@3"}},
        {"hours", 0.0003f, TimeType::Hour, 1, 6, {"t@5"}},  // 1080 ms
        {"days", 0.00001f, TimeType::Day, 1, 6, {"t@4"}},  // 864 ms
        {"without_end", 0.25f, TimeType::Second, -1, 8, {"t@2", "t@4", "t@6", "t@8"}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one timer system and one frame count, so the runs of the case before
        // must go.
        runs_.clear();
        const int id = sys_->AddTimerTask(c.delay, Record("t"), c.type, c.num);
        const int start = frame_;
        Step(c.frames);
        std::vector<std::string> shifted;
        for (const std::string& run : runs_) {
            // Turns the absolute frame into one relative to adding: the second case starts after 3
            // frames, so its "t@4" becomes "t@1".
            const int at = std::stoi(run.substr(run.find('@') + 1)) - start;
            shifted.push_back("t@" + std::to_string(at));
        }
        EXPECT_EQ(shifted, c.expected);
        // Needed for the endless case, whose task would keep running; for tasks that have used up
        // their runs it changes nothing.
        sys_->DelTimerTask(id);
    }
}

// All three are due within the first 0.25 s frame, with delays that fall as they are added:
// running by due time would give the reverse order.
TEST_F(TimeSysTest, tasks_due_in_one_frame_run_in_the_order_of_adding) {
    sys_->AddTimerTask(0.2f, Record("late"));
    sys_->AddTimerTask(0.1f, Record("early"));
    sys_->AddTimerTask(0.0f, Record("now"));
    Step(2);
    EXPECT_EQ(runs_, (std::vector<std::string>{"late@1", "early@1", "now@1"}));
}

TEST_F(TimeSysTest, a_long_frame_runs_a_repeating_task_once) {
    sys_->AddTimerTask(0.25f, Record("tick"), TimeType::Second, -1);
    // One frame now spans twelve periods of the task. Missed periods are not made up: after the
    // run at 3 s the next due time is 3.25 s, and the frame at 6 s again runs it once.
    host_.SetFrameSeconds(3.0);
    Step(1);
    Step(1);
    EXPECT_EQ(runs_, (std::vector<std::string>{"tick@1", "tick@2"}));
}

TEST_F(TimeSysTest, ids_start_at_one_and_deleted_ids_come_back_only_after_the_wrap) {
    const int first = sys_->AddTimerTask(10.0f, Record("a"));
    const int second = sys_->AddTimerTask(10.0f, Record("b"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(sys_->DelTimerTask(first));
    // Id 1 is free at this point, yet the counter moves on to 3 instead of reusing it.
    EXPECT_EQ(sys_->AddTimerTask(10.0f, Record("c")), 3);

    // Near the top: 2147483646 is followed by 0; ids still handed out (2 and 3) are skipped.
    sys_->tID = 2147483645;
    EXPECT_EQ(sys_->AddTimerTask(10.0f, Record("d")), 2147483646);
    EXPECT_EQ(sys_->AddTimerTask(10.0f, Record("e")), 0);
    // Task 1 was deleted above, so its id can be given again; 2 and 3 still have tasks, which
    // makes 4 the next one.
    EXPECT_EQ(sys_->AddTimerTask(10.0f, Record("f")), 1);
    EXPECT_EQ(sys_->AddTimerTask(10.0f, Record("g")), 4);
}

TEST_F(TimeSysTest, a_task_exists_from_adding_until_its_last_run_or_deletion) {
    const int once = sys_->AddTimerTask(0.0f, Record("once"));
    const int forever = sys_->AddTimerTask(0.0f, Record("forever"), TimeType::Second, -1);
    EXPECT_TRUE(sys_->TaskIdIsExistence(once));
    EXPECT_TRUE(sys_->TaskIdIsExistence(forever));
    Step(1);
    EXPECT_FALSE(sys_->TaskIdIsExistence(once));
    EXPECT_FALSE(sys_->DelTimerTask(once));  // already used up its run
    EXPECT_TRUE(sys_->DelTimerTask(forever));
    EXPECT_FALSE(sys_->TaskIdIsExistence(forever));
    EXPECT_FALSE(sys_->DelTimerTask(forever));
    // An id that was never handed out is refused in the same way as a used-up one.
    EXPECT_FALSE(sys_->DelTimerTask(12345));
    Step(3);
    EXPECT_EQ(runs_, (std::vector<std::string>{"once@1", "forever@1"}));
    // A used-up id stays taken: the next id is not 1 again.
    EXPECT_EQ(sys_->AddTimerTask(1.0f, Record("x")), 3);
}

TEST_F(TimeSysTest, run_counts_of_zero_or_below_minus_one_are_refused_with_an_error_line) {
    engine::LogCapture log;
    // -1 is the only accepted count below 1.
    for (int num : {0, -2, -100}) {
        EXPECT_EQ(sys_->AddTimerTask(0.0f, Record("bad"), TimeType::Second, num), TimeSys::kNoTask) << num;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    EXPECT_TRUE(sys_->timerTasks.empty());
    Step(2);
    EXPECT_TRUE(runs_.empty());
    // A refused add uses up no id: the first accepted task still gets 1.
    EXPECT_EQ(sys_->AddTimerTask(0.0f, Record("good")), 1);
}

TEST_F(TimeSysTest, a_failing_action_is_logged_with_its_id_and_the_rest_of_the_frame_runs) {
    engine::LogCapture log;
    sys_->AddTimerTask(0.0f, Record("before"));
    // The unary plus turns the lambda into a plain function pointer, from which the action is
    // made. Its place between two recording tasks shows that the throw does not end the frame's
    // run.
    const int failing = sys_->AddTimerTask(0.0f, +[] { throw std::runtime_error("boom"); });
    sys_->AddTimerTask(0.0f, Record("after"));
    Step(3);
    EXPECT_EQ(runs_, (std::vector<std::string>{"before@1", "after@1"}));
    EXPECT_TRUE(log.Contains("task " + std::to_string(failing) + " failed: boom"));
    EXPECT_EQ(log.CountContaining("boom"), 1u);  // a one-shot that failed is not run again
}

TEST_F(TimeSysTest, actions_may_add_and_delete_tasks_while_the_run_goes_on) {
    int victim = 0;
    // victim is captured by reference because its id exists only after the next add; it is filled
    // in before the first step. Adding this task first makes the deletion happen before the
    // victim's turn in the same frame.
    sys_->AddTimerTask(0.0f, [&] {
        runs_.push_back("adder@" + std::to_string(frame_));
        // Even with no delay the new task waits for the next frame, hence "added@2".
        sys_->AddTimerTask(0.0f, Record("added"));
        sys_->DelTimerTask(victim);  // already taken for this frame: still runs now, never again
    });
    victim = sys_->AddTimerTask(0.0f, Record("victim"), TimeType::Second, -1);
    Step(3);
    EXPECT_EQ(runs_, (std::vector<std::string>{"adder@1", "victim@1", "added@2"}));
}

TEST_F(TimeSysTest, a_task_without_an_action_stays_and_never_runs) {
    // An empty action is accepted and gets an id; it never uses up its run, so the task stays
    // until it is deleted.
    const int id = sys_->AddTimerTask(0.0f, Tsrn::Action<>());
    Step(3);
    EXPECT_TRUE(sys_->TaskIdIsExistence(id));
    EXPECT_TRUE(sys_->DelTimerTask(id));
}

TEST_F(TimeSysTest, timers_follow_real_time_when_the_game_is_frozen) {
    // Stops scaled time only: the timer's 0.5 s pass as usual and it runs at frame 3, while the
    // coroutine waits.
    engine::Time::SetTimeScale(0.0f);
    sys_->AddTimerTask(0.5f, Record("real"));
    sys_->RunCoroutine(0.5f, Record("scaled"));
    Step(4);
    EXPECT_EQ(runs_, (std::vector<std::string>{"real@3"}));
    engine::Time::SetTimeScale(1.0f);
    // Four frames give 1 s of scaled time, more than the 0.5 s the coroutine needs; the exact
    // frame is left open below.
    Step(4);
    EXPECT_EQ(runs_.size(), 2u);
    EXPECT_EQ(runs_[1].substr(0, 7), "scaled@");
}

TEST_F(TimeSysTest, frame_tasks_count_frames_and_release_their_ids) {
    // Goes straight into the list: first due after frame 1, two runs, each due time two frames
    // after the run before, under id 77.
    sys_->frameTasks.push_back(FrameTask{Record("frames"), 1, 2, 2, 77});
    // Registers the id by hand, since the task did not come through an add call that would have
    // reserved it.
    sys_->tIDs.insert(77);
    Step(8);
    // frame 1: 1 < 1 no; frame 2 runs (next due 4); frame 5 runs (next 7); runs used up.
    EXPECT_EQ(runs_, (std::vector<std::string>{"frames@2", "frames@5"}));
    EXPECT_TRUE(sys_->frameTasks.empty());
    EXPECT_FALSE(sys_->DelFrameTimerTask(77));
    // The counter goes on after the last frame task has gone.
    EXPECT_EQ(sys_->frame, 8);
}

}  // namespace
