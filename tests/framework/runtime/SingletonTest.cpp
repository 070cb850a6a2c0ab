/*
 * Checks several kinds of singleton and the delayed start of components that wait for others.
 * Singleton makes a plain object on first read, Inst finds or adds its component on the object
 * that InstHost supplies, and components such as Solo and CModel are reached through a static stc
 * slot. The WaitForInit tests count the frames until init() turns true, with HeadlessHost stepping
 * the frames by hand. Components are often added to an inactive object first, so that their
 * dependencies can be set before their creation step runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/CModel.h"
#include "framework/runtime/Inst.h"
#include "framework/runtime/InstHost.h"
#include "framework/runtime/MonoBehaviourSP.h"
#include "framework/runtime/Singleton.h"
#include "framework/runtime/WaitForInit.h"

namespace Tsrn {
namespace {

// The pause in the constructor gives the second thread time to arrive while the first is still
// constructing. The counter is atomic because a second construction could run at the same moment.
struct Slow {
    inline static std::atomic<int> made{0};
    Slow() {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(Singleton, two_threads_reading_first_get_one_instance_made_once) {
    std::latch go(2);
    Slow* seen[2] = {nullptr, nullptr};
    auto read = [&](int i) {
        // Holds both threads until the second has arrived, so that their first reads fall close
        // together. Each thread writes its own slot of seen, which is read after the joins, so no
        // lock is needed.
        go.arrive_and_wait();
        seen[i] = &Singleton<Slow>::Instance();
    };
    std::thread a(read, 0), b(read, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(Slow::made.load(), 1);
    EXPECT_EQ(&Singleton<Slow>::Instance(), seen[0]);
}

struct FailsOnce {
    inline static int attempts = 0;
    // Throws on the first attempt and succeeds on the second, so the count shows whether a failed
    // construction was tried again.
    FailsOnce() {
        if (++attempts == 1) throw std::runtime_error("not yet");
    }
};

TEST(Singleton, failing_constructor_reaches_caller_and_next_read_tries_again) {
    EXPECT_THROW(Singleton<FailsOnce>::Instance(), std::runtime_error);
    FailsOnce& made = Singleton<FailsOnce>::Instance();
    // One failed and one successful attempt; the read that follows must return the same object.
    EXPECT_EQ(FailsOnce::attempts, 2);
    EXPECT_EQ(&Singleton<FailsOnce>::Instance(), &made);
}

struct Service : Inst<Service> {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

class InstHostFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetStderrSink(false); }
    // The source is static and would otherwise still lead to an object of this test. TearDown runs
    // before the member host is destroyed, so the source is cleared first.
    void TearDown() override { InstHost::SetSource(nullptr); }
    engine::testing::HeadlessHost host;
};

TEST_F(InstHostFixture, instance_is_added_to_host_once_and_readded_after_destruction) {
    engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
    InstHost::SetObject(canvas);
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject(), canvas);
    EXPECT_EQ(first->awakes, 1);  // creation ran before Instance returned
    EXPECT_EQ(Service::Instance(), first);
    // Taken now because first must not be read once the frame has ended. Identifiers are compared
    // later instead of pointers, since a new component may get the same address.
    const auto firstId = first->GetInstanceID();

    engine::Object::Destroy(first);
    EXPECT_EQ(Service::Instance(), first);  // queued, still alive until the frame ends
    host.StepFrame();
    Service* second = Service::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(second->gameObject(), canvas);
    // The destroyed component has left the canvas, so the new one is alone there.
    EXPECT_EQ(canvas->GetComponents<Service>().size(), 1u);
}

TEST_F(InstHostFixture, instance_finds_a_component_already_on_the_host) {
    engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
    // The component is there before the host is set, so Instance must find it and not add a second
    // one.
    Service* existing = canvas->AddComponent<Service>();
    InstHost::SetObject(canvas);
    EXPECT_EQ(Service::Instance(), existing);
}

TEST_F(InstHostFixture, use_before_the_host_exists_logs_and_reads_the_host_again_later) {
    engine::LogCapture log;
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Inst.Instance"));
    engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
    // The source is a function, and the earlier failure is not remembered: the next Instance asks
    // again and now finds the canvas.
    InstHost::SetSource([canvas] { return canvas; });
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject(), canvas);
}

// A singleton component of the kind the hub and the action manager are.
struct Solo : MonoBehaviourSP<Solo> {
    int inits = 0;
    void Awake() override {
        // Comes before the base Awake. The test below expects that the second component, although
        // its object is marked for destruction here, still goes on through Init.
        ToSingle(true, true);
        MonoBehaviourSP<Solo>::Awake();
    }
    void Init() override {
        ++inits;
        MonoBehaviourSP<Solo>::Init();
    }
};

TEST_F(InstHostFixture, second_destroy_others_singleton_destroys_its_own_object_and_keeps_the_first) {
    engine::SceneManager::RegisterScene("other", [] {});
    auto* firstObject = engine::GameObject::Create("first");
    Solo* first = firstObject->AddComponent<Solo>();
    auto* secondObject = engine::GameObject::Create("second");
    Solo* second = secondObject->AddComponent<Solo>();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> secondRef(secondObject);

    EXPECT_EQ(Solo::stc.Get(), first);
    EXPECT_EQ(second->inits, 1);  // the rest of its creation step still ran
    EXPECT_TRUE(secondRef);       // gone only at the end of the frame
    host.StepFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Solo::stc.Get(), first);

    ASSERT_TRUE(host.LoadScene("other"));
    EXPECT_EQ(Solo::stc.Get(), first);  // kept across loads
}

// The opposite rule to Solo: the newest component to finish takes the slot, and the one it
// displaces stays alive, as the check on a at the end shows.
TEST_F(InstHostFixture, model_singleton_hands_its_slot_to_whichever_finished_waiting_last) {
    auto* a = engine::GameObject::Create("a")->AddComponent<CModel>();
    EXPECT_EQ(CModel::stc.Get(), a);
    auto* b = engine::GameObject::Create("b")->AddComponent<CModel>();
    EXPECT_EQ(CModel::stc.Get(), b);

    // A third one that waits a frame for b takes the slot then.
    auto* waiter = engine::GameObject::Create("c");
    // Inactive while the component is added, so that its creation step waits until the dependency
    // on b is in the list. Activating the object then starts the wait.
    waiter->SetActive(false);
    auto* c = waiter->AddComponent<CModel>();
    c->waitForInits.emplace_back(b);
    waiter->SetActive(true);
    EXPECT_EQ(CModel::stc.Get(), b);
    host.StepFrame();
    EXPECT_EQ(CModel::stc.Get(), c);
    EXPECT_TRUE(engine::IsAlive(a));
}

struct Dependent : WaitForInit {};

// One row of the timing table; the state chooses what the tested component waits for before it may
// initialise.
struct WaitCase {
    const char* name;
    int dependencyState;  // 0 none, 1 initialised, 2 never initialises, then destroyed after one frame
    int framesUntilInit;  // frames stepped after creation until init is true
};

class WaitForInitTiming : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitForInitTiming, init_runs_in_the_expected_frame) {
    const WaitCase& c = GetParam();
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    engine::Ref<WaitForInit> dep;
    if (c.dependencyState != 0) {
        auto* d = engine::GameObject::Create("dep")->AddComponent<Dependent>();
        if (c.dependencyState == 2) {
            // Waits for an object that never initialises.
            auto* blocker = engine::GameObject::Create("blocker");
            // On an inactive object the creation step does not run, so this component stays
            // uninitialised for the whole test.
            blocker->SetActive(false);
            auto* never = blocker->AddComponent<Dependent>();
            auto* object = engine::GameObject::Create("dep2");
            object->SetActive(false);
            auto* d2 = object->AddComponent<Dependent>();
            d2->waitForInits.emplace_back(never);
            blocker->SetActive(false);
            // Activated after the dependency was added, so d2 now waits for a component that will
            // not finish.
            object->SetActive(true);
            d = d2;
        }
        dep = engine::Ref<WaitForInit>(d);
    }
    auto* object = engine::GameObject::Create("w");
    object->SetActive(false);
    auto* w = object->AddComponent<Dependent>();
    int inits = 0;
    // Subscribed while the object is still inactive. Without a dependency init runs as soon as the
    // object is activated, and a later subscription would miss it.
    w->onInit += Action<>([&inits] { ++inits; });
    if (dep) w->waitForInits.push_back(dep);
    object->SetActive(true);

    int frames = 0;
    if (c.dependencyState == 2) {
        host.StepFrame();
        ++frames;
        EXPECT_FALSE(w->init());
        // Removes the dependency at once and not at the end of the frame, so the next step already
        // finds it gone.
        engine::Object::DestroyImmediate(dep->gameObject());
    }
    // The limit of ten frames ends the loop if init does not come, and the comparison below then
    // fails instead of the test hanging.
    while (!w->init() && frames < 10) {
        host.StepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilInit);
    // Three further frames show that onInit does not fire a second time.
    host.StepFrames(3);
    EXPECT_EQ(inits, 1);
}

// Without a dependency init is true on activation, after 0 frames. A finished dependency still
// costs 1. In the last case one frame passes with the dependency alive, and two more after its
// destruction, one to drop it and one to initialise, which makes 3.
INSTANTIATE_TEST_SUITE_P(
    Dependencies, WaitForInitTiming,
    ::testing::Values(WaitCase{"no_dependency_initialises_inside_creation", 0, 0},
                      WaitCase{"initialised_dependency_still_waits_one_frame", 1, 1},
                      WaitCase{"dependency_destroyed_before_init_is_dropped_then_init_a_frame_later", 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// No object in this test carries this component, so a search for it finds nothing.
struct Absent : MonoBehaviourSP<Absent> {};
// Names a dependency the scene does not hold.
struct WaitsForAbsent : WaitForInit {
    void Awake() override {
        // Named before the base Awake, which starts the wait and needs to know by then that a
        // dependency was asked for.
        WaitForInitsAddStn<Absent>();
        WaitForInit::Awake();
    }
};

TEST(WaitForInitSearch, a_dependency_the_scene_lacks_still_delays_init_by_one_frame) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    auto* w = engine::GameObject::Create("w")->AddComponent<WaitsForAbsent>();
    EXPECT_FALSE(w->init());  // not inside the creation step
    host.StepFrame();
    EXPECT_TRUE(w->init());
}

}  // namespace
}  // namespace Tsrn
