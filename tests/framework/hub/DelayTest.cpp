#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "framework/hub/ActEX.h"
#include "framework/hub/Cd.h"
#include "framework/hub/ObjectEX.h"
#include "framework/hub/RunningManager.h"
#include "framework/hub/TimeSpeed.h"

namespace Tsrn {
namespace {

struct View : engine::MonoBehaviour {};

// Frames of 0.02 s: one physics step per frame, so frame numbers are physics-time fiftieths.
class Delays : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        view = engine::GameObject::Create("view")->AddComponent<View>();
    }
    // Steps frames until `done` or `limit`; the number of frames stepped.
    template <class Done>
    int StepUntil(Done done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            host.StepFrame();
            if (done()) return i;
        }
        return -1;
    }
    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
    View* view = nullptr;
    int calls = 0;
    Action<> f{[this] { ++calls; }};
};

// The three re-call rules: ObjectEX keeps the first delay, ActEX takes the new one, and the ranged ObjectEX call waits
// for its delay again after an earlier run ended.
TEST_F(Delays, object_delay_asked_again_while_pending_restarts_with_the_first_delay) {
    ObjectEX::DelayInvoke(view, 0.5f, f);
    host.StepFrames(15);  // 0.3 s
    ObjectEX::DelayInvoke(view, 2.0f, f);
    const int frames = StepUntil([&] { return calls > 0; }, 200);
    EXPECT_GE(frames, 25);  // about 0.5 s after the second call
    EXPECT_LE(frames, 27);
    host.StepFrames(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(Delays, act_delay_asked_again_while_pending_takes_the_new_delay) {
    auto target = std::make_shared<int>(3);
    ActEX::DelayInvoke(target, 1.0f, f);
    host.StepFrames(15);
    ActEX::DelayInvoke(target, 2.0f, f);
    const int frames = StepUntil([&] { return calls > 0; }, 300);
    EXPECT_GE(frames, 100);  // about 2 s after the second call
    EXPECT_LE(frames, 102);
    host.StepFrames(100);
    EXPECT_EQ(calls, 1);
    ActEX::DelayInvoke(target, 0.1f, f);  // the kept runner is reused
    host.StepFrames(10);
    EXPECT_EQ(calls, 2);
}

TEST_F(Delays, ranged_object_delay_called_again_after_its_run_waits_for_the_delay_again) {
    ObjectEX::DelayInvoke(view, 0.2f, f, 0.1f);
    host.StepFrames(30);
    const int firstRun = calls;
    EXPECT_GE(firstRun, 4);  // every step from 0.2 s to 0.3 s
    EXPECT_LE(firstRun, 6);
    ObjectEX::DelayInvoke(view, 0.2f, f, 0.1f);
    host.StepFrames(9);
    EXPECT_EQ(calls, firstRun);  // not from the first step
    host.StepFrames(21);
    EXPECT_EQ(calls, 2 * firstRun);
}

// Asked again while it runs, the ranged call restarts its clock but keeps calling from the next step.
TEST_F(Delays, ranged_object_delay_asked_again_while_running_keeps_calling) {
    ObjectEX::DelayInvoke(view, 0.2f, f, 0.3f);
    host.StepFrames(15);  // 0.3 s: running since 0.2 s
    ASSERT_GT(calls, 0);
    const int before = calls;
    ObjectEX::DelayInvoke(view, 0.2f, f, 0.3f);
    host.StepFrame();
    EXPECT_EQ(calls, before + 1);
    host.StepFrames(30);
    EXPECT_GE(calls, before + 24);  // every step of the restarted 0.5 s
    EXPECT_LE(calls, before + 26);
}

// The pair is kept after its run: a later call reuses that runner, so its first delay and length still hold.
TEST_F(Delays, ranged_object_delay_keeps_its_runner_after_the_run) {
    ObjectEX::DelayInvoke(view, 0.2f, f, 0.1f);
    host.StepFrames(30);
    const int firstRun = calls;
    ASSERT_GT(firstRun, 0);
    ObjectEX::DelayInvoke(view, 0.4f, f, 0.1f);
    host.StepFrames(18);  // 0.36 s: a fresh runner would not have begun calling
    EXPECT_EQ(calls, 2 * firstRun);
}

TEST_F(Delays, stopped_object_delay_never_runs_and_a_later_call_uses_its_own_delay) {
    ObjectEX::DelayInvoke(view, 0.5f, f);
    host.StepFrames(5);
    ObjectEX::StopDelayInvoke(view, f);
    host.StepFrames(40);
    EXPECT_EQ(calls, 0);
    ObjectEX::DelayInvoke(view, 0.1f, f);
    const int frames = StepUntil([&] { return calls > 0; }, 50);
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 7);
}

TEST_F(Delays, destroying_the_target_with_the_purge_cancels_its_delayed_call) {
    ObjectEX::DelayInvoke(view, 0.1f, f);
    ObjectEX::Destroy(view->gameObject());
    host.StepFrames(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(Delays, empty_callbacks_are_refused_with_an_error) {
    engine::LogCapture log;
    ObjectEX::DelayInvoke(view, 0.1f, Action<>());
    ActEX::DelayInvoke(std::make_shared<int>(1), 0.1f, Action<>());
    host.StepFrames(10);
    EXPECT_EQ(log.CountContaining("the callback is empty"), 2u);
}

TEST_F(Delays, adding_twice_and_removing_once_leaves_no_holder) {
    ObjectEX::AddRunning(view, f, UpdateModel::Update);
    ObjectEX::AddRunning(view, f, UpdateModel::Update);
    EXPECT_EQ(ObjectEX::HolderSize(view->GetInstanceID(), UpdateModel::Update), 1u);
    host.StepFrame();
    EXPECT_EQ(calls, 1);
    ObjectEX::RemoveRunning(view, f, UpdateModel::Update);
    EXPECT_FALSE(ObjectEX::HasHolder(view->GetInstanceID(), UpdateModel::Update));
    host.StepFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(Delays, destroy_stops_a_child_components_callback_before_the_object_goes_and_is_idempotent) {
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    auto* part = child->AddComponent<View>();
    ObjectEX::AddRunning(part, f, UpdateModel::LateUpdate);
    ObjectEX::AddRunning(child, f, UpdateModel::Update);
    engine::Ref<engine::GameObject> rootRef(root);
    ObjectEX::Destroy(root);
    EXPECT_TRUE(rootRef);  // queued until the end of the frame
    EXPECT_FALSE(ObjectEX::HasHolder(part->GetInstanceID(), UpdateModel::LateUpdate));
    EXPECT_FALSE(ObjectEX::HasHolder(child->GetInstanceID(), UpdateModel::Update));
    ObjectEX::Destroy(root);
    host.StepFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(rootRef);
    ObjectEX::Destroy(rootRef.Get());  // gone: nothing
}

struct Cell : engine::MonoBehaviour {};

TEST_F(Delays, animation_runner_per_target_is_replaced_and_resets_once_its_target_is_destroyed) {
    auto* cell = engine::GameObject::Create("cell")->AddComponent<Cell>();
    engine::Ref<Cell> target(cell);
    int firstRuns = 0, secondRuns = 0;
    auto first = ActEX::SetAct(target, Action<>([&] { ++firstRuns; }));
    ActEX::StartAct(target, false);
    host.StepFrame();
    auto second = ActEX::SetAct(target, Action<>([&] { ++secondRuns; }));
    EXPECT_TRUE(first->NotStart());  // reset and dropped
    EXPECT_FALSE(ActEX::IsActRunning(target));
    ActEX::StartAct(target, false);
    host.StepFrame();
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    engine::Object::DestroyImmediate(cell->gameObject());
    host.StepFrame();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_TRUE(second->NotStart());
}

TEST_F(Delays, progress_forms_read_the_smooth_flag_in_opposite_senses) {
    auto target = std::make_shared<int>(0);
    float plain = -1, withTarget = -1;
    auto a = ActEX::SetAct(target, Action<float>([&](float p) { plain = p; }), true);
    ActEX::SetTime(a, 2.0f);
    a->Start(0.5f);
    host.StepFrame();
    EXPECT_FLOAT_EQ(plain, 0.25f);  // linear
    auto b = ActEX::SetAct(target, Action<std::shared_ptr<int>, float>([&](std::shared_ptr<int>, float p) {
                                        withTarget = p;
                                    }),
                           false);
    ActEX::SetTime(b, 2.0f);
    b->Start(0.5f);
    host.StepFrame();
    EXPECT_FLOAT_EQ(withTarget, 0.25f);  // linear again: false means linear here
}

struct Shared : std::enable_shared_from_this<Shared> {
    int hits = 0;
};

// A plain target given by pointer is known by its shared owner: once it is freed its runners stop touching it, and a
// new object built at the very same address finds none of them.
TEST_F(Delays, a_new_plain_object_at_a_freed_ones_address_finds_no_old_runner) {
    // The same storage for both objects, so the address is reused for sure.
    union Slot {
        Slot() {}
        ~Slot() {}
        Shared object;
    } slot;
    auto own = [&slot] {
        return std::shared_ptr<Shared>(std::construct_at(&slot.object), [](Shared* s) { std::destroy_at(s); });
    };
    std::shared_ptr<Shared> owner = own();
    Shared* first = owner.get();
    int runs = 0;
    int delayed = 0;
    ActEX::SetAct(first, Action<Shared*>([&runs](Shared* s) {
        ++s->hits;
        ++runs;
    }));
    ActEX::StartAct(first, false);
    ActEX::DelayInvoke(first, 0.1f, Action<Shared*>([&delayed](Shared* s) {
        ++s->hits;
        ++delayed;
    }));
    host.StepFrame();
    ASSERT_EQ(runs, 1);
    owner.reset();  // destroys the first object
    owner = own();
    ASSERT_EQ(owner.get(), first);
    host.StepFrames(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(owner->hits, 0);
    EXPECT_FALSE(ActEX::IsActRunning(owner.get()));
}

struct Unowned {
    virtual ~Unowned() = default;
};

TEST_F(Delays, a_plain_target_without_a_shared_owner_is_refused) {
    engine::LogCapture log;
    Unowned plain;
    EXPECT_EQ(ActEX::SetAct(&plain, Action<>([] {})), nullptr);
    ActEX::DelayInvoke(&plain, 0.1f, f);
    host.StepFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.CountContaining("must be shared-owned"), 2u);
}

TEST_F(Delays, runner_looked_up_under_another_target_type_is_logged_and_unused) {
    engine::LogCapture log;
    auto* cell = engine::GameObject::Create("cell")->AddComponent<Cell>();
    ActEX::SetAct(engine::Ref<Cell>(cell), Action<>([] {}));
    EXPECT_FALSE(ActEX::IsActRunning(static_cast<engine::MonoBehaviour*>(cell)));
    EXPECT_TRUE(log.Contains("another target type"));
}

struct CdCase {
    const char* name;
    float mt;
    std::vector<float> steps;
    float fraction;
    bool ed;
};

class Cooldown : public ::testing::TestWithParam<CdCase> {};

TEST_P(Cooldown, fraction_left_and_over) {
    const CdCase& c = GetParam();
    Cd cd(c.mt);
    for (float s : c.steps) cd.OnRunning(s);
    EXPECT_FLOAT_EQ(static_cast<float>(cd), c.fraction);
    EXPECT_EQ(cd.ed(), c.ed);
}

INSTANTIATE_TEST_SUITE_P(Values, Cooldown,
                         ::testing::Values(CdCase{"three_quarters_gone", 2, {0.5f, 0.5f, 0.5f}, 0.25f, false},
                                           CdCase{"all_gone", 2, {0.5f, 0.5f, 0.5f, 0.5f}, 0.0f, true},
                                           CdCase{"past_zero", 1, {2.0f}, 0.0f, true},
                                           CdCase{"no_cooldown", 0, {}, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Delays, cooldown_assignments_fire_their_value_events) {
    Cd cd(2.0f);
    int changes = 0;
    cd.ntLtr.onValueChange += Action<>([&] { ++changes; });
    cd.OnRunning(0.5f);
    cd.Reset();
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(cd.nt(), 2.0f);
    cd.Setnt(3.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(cd), 1.0f);
}

TEST_F(Delays, time_speed_halves_the_game_and_keeps_fifty_steps_per_real_second) {
    TimeSpeed::Set(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    int steps = 0;
    RunningManager::Add(Action<>([&] { ++steps; }), UpdateModel::FixedUpdate);
    host.StepFrame();
    steps = 0;
    host.StepFrames(50);
    EXPECT_GE(steps, 49);
    EXPECT_LE(steps, 51);
}

}  // namespace
}  // namespace Tsrn
