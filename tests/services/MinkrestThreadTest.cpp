#include "services/MinkrestThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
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

class MinkrestThreadTest : public ::testing::Test {
protected:
    MinkrestThreadTest() : host_(engine::testing::HeadlessHostOptions{0.25, 1}) {
        engine::Debug::SetStderrSink(false);
        canvas_ = engine::GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(canvas_);
        Tsrn::InstHost::SetObject(canvas_);
    }
    Tsrn::Action<> Record(std::string tag) {
        return [this, tag] { runs_.push_back(tag); };
    }

    engine::testing::HeadlessHost host_;
    engine::GameObject* canvas_ = nullptr;
    std::vector<std::string> runs_;
};

// Eight workers post at once while the main thread keeps stepping frames; every action runs once, on the main
// thread, and each worker's actions run in the order it posted them.
TEST_F(MinkrestThreadTest, actions_posted_from_eight_threads_run_once_on_the_main_thread_in_order_per_thread) {
    MinkrestThread::Instance();
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched by the actions only, so by the main thread only
    std::atomic<int> offMain{0};
    std::atomic<int> finished{0};
    std::latch start(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kPerThread; ++i) {
                MinkrestThread::ExecuteUpdate([&seen, &offMain, mainThread, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
            }
            ++finished;
        });
    }
    for (int frame = 0; frame < 100000 && (finished.load() < kThreads || MinkrestThread::PendingCount() > 0); ++frame) {
        host_.StepFrame();
    }
    for (std::thread& worker : workers) worker.join();
    host_.StepFrame();
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        const std::vector<int>& got = seen[static_cast<std::size_t>(t)];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(got[static_cast<std::size_t>(i)], i) << "thread " << t;
    }
}

TEST_F(MinkrestThreadTest, actions_posted_before_the_component_exists_run_on_its_first_frame) {
    MinkrestThread::ExecuteUpdate(Record("early"));
    MinkrestThread::ExecuteUpdate(Tsrn::Action<>());  // an empty action is skipped
    host_.StepFrame();
    EXPECT_TRUE(runs_.empty());
    MinkrestThread::Instance();
    host_.StepFrame();
    EXPECT_EQ(runs_, std::vector<std::string>{"early"});
}

TEST_F(MinkrestThreadTest, an_action_posted_during_a_run_goes_to_the_next_frame) {
    MinkrestThread::Instance();
    MinkrestThread::ExecuteUpdate([this] {
        runs_.push_back("outer");
        MinkrestThread::ExecuteUpdate(Record("inner"));
    });
    host_.StepFrame();
    EXPECT_EQ(runs_, std::vector<std::string>{"outer"});
    host_.StepFrame();
    EXPECT_EQ(runs_, (std::vector<std::string>{"outer", "inner"}));
    host_.StepFrame();
    EXPECT_EQ(runs_.size(), 2u);
}

TEST_F(MinkrestThreadTest, a_failing_action_is_logged_and_neither_stops_the_others_nor_runs_twice) {
    MinkrestThread::Instance();
    engine::LogCapture log;
    MinkrestThread::ExecuteUpdate(Record("a"));
    MinkrestThread::ExecuteUpdate(+[] { throw std::runtime_error("posted boom"); });
    MinkrestThread::ExecuteUpdate(Record("c"));
    MinkrestThread::ExcuteUpdateDelay(+[] { throw std::runtime_error("delayed boom"); }, 0);
    MinkrestThread::ExcuteUpdateDelay(Record("d"), 0);
    host_.StepFrames(3);
    EXPECT_EQ(runs_, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(log.CountContaining("posted boom"), 1u);
    EXPECT_EQ(log.CountContaining("delayed boom"), 1u);
}

struct DelayCase {
    const char* name;
    double unscaledAtPost;  // seconds of unscaled time when posting (frames of 0.25 s)
    std::int64_t delay;
    int expectedFrame;  // frames after posting in which it runs
};

TEST_F(MinkrestThreadTest, delayed_actions_run_when_whole_unscaled_seconds_reach_their_time) {
    MinkrestThread::Instance();
    const std::vector<DelayCase> cases = {
        {"zero_runs_next_frame", 0.25, 0, 1},
        {"one_second_from_a_whole_second", 1.0, 1, 4},
        {"one_second_from_mid_second", 2.5, 1, 2},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        while (engine::Time::unscaledTimeAsDouble() < c.unscaledAtPost) host_.StepFrame();
        ASSERT_DOUBLE_EQ(engine::Time::unscaledTimeAsDouble(), c.unscaledAtPost);
        int ranAt = 0;
        int frame = 0;
        MinkrestThread::ExcuteUpdateDelay([&] { ranAt = frame; }, c.delay);
        while (ranAt == 0 && frame < 20) {
            ++frame;
            host_.StepFrame();
        }
        EXPECT_EQ(ranAt, c.expectedFrame);
    }
}

TEST_F(MinkrestThreadTest, a_cancelled_delayed_action_never_runs_and_ids_count_from_zero) {
    MinkrestThread::Instance();
    const std::int64_t first = MinkrestThread::ExcuteUpdateDelay(Record("cancelled"), 0);
    const std::int64_t second = MinkrestThread::ExcuteUpdateDelay(Record("kept"), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    MinkrestThread::CancelUpdateDelay(first);
    MinkrestThread::CancelUpdateDelay(999);
    host_.StepFrames(2);
    EXPECT_EQ(runs_, std::vector<std::string>{"kept"});
}

}  // namespace
