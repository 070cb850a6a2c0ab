/*
 * Checks the order in which InitManager initialises objects that wait for others, and how
 * Communicater components pass words on. Node is a hand-made IWaitForInitIE that writes its name
 * to a Trace, so the order of Init calls can be compared as a list. InitManager::Init works
 * through the dependencies at once, whereas StartInit needs the running hub and finishes in a
 * later frame, which HeadlessHost steps by hand. The Talk tests note what was heard as listener,
 * speaker and words.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/Communicater.h"
#include "framework/runtime/CommunicaterSYS.h"
#include "framework/runtime/InitManager.h"
#include "framework/hub/RunningManager.h"
#include "framework/hub/RunningManagerEX.h"

namespace Tsrn {
namespace {

using Trace = std::vector<std::string>;

// Init leaves done alone: the flag is set through Setinit, so a true init() shows that the manager
// marked the object. The trace is borrowed and must outlive the node.
struct Node : IWaitForInitIE {
    Node(std::string n, Trace* t) : name(std::move(n)), trace(t) {}
    std::string name;
    Trace* trace;
    bool done = false;
    List deps;
    int steps = 0;
    bool init() const override { return done; }
    void Setinit(bool value) override { done = value; }
    // Hands out the node's own list, so changes made through the pointer reach deps.
    List* waitForInits() override { return &deps; }
    void SetwaitForInits(List list) override { deps = std::move(list); }
    void Init() override { trace->push_back(name); }
    void OnRunning() override { ++steps; }
    UpdateModel updateModel() const override { return UpdateModel::Update; }
};

TEST(InitManager, dependencies_initialise_depth_first_each_once) {
    Trace trace;
    Node a("a", &trace), b("b", &trace), c("c", &trace);
    a.deps = {&b, &a};  // itself too: ignored
    b.deps = {&c};
    InitManager::Init(&a);
    // The second call finds the object already initialised and adds nothing to the trace.
    InitManager::Init(&a);
    EXPECT_EQ(trace, (Trace{"c", "b", "a"}));
    EXPECT_TRUE(a.init() && b.init() && c.init());
}

TEST(InitManager, dependency_cycle_is_logged_and_each_object_initialises_once) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    Trace trace;
    Node a("a", &trace), b("b", &trace);
    a.deps = {&b};
    b.deps = {&a};
    // The way goes a, b and back to a, which is already under way. The cycle is cut there, so b
    // runs first and a after it.
    InitManager::Init(&a);
    EXPECT_EQ(trace, (Trace{"b", "a"}));
    EXPECT_TRUE(log.Contains("cycle"));
}

TEST(InitManager, waiting_routine_initialises_one_frame_after_start_and_registers_the_step) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    Trace trace;
    Node dep("dep", &trace), node("node", &trace);
    dep.done = true;
    node.deps = {&dep};
    EXPECT_FALSE(InitManager::StartInit(&node));  // no hub yet: logged, nothing started
    // Adding an empty action brings the hub into being, so that the next StartInit can start its
    // routine.
    RunningManager::Add(Action<>([] {}), UpdateModel::Update);
    InitManager::StartInit(&node);
    // The dependency is already done, yet the node still waits for the next frame.
    EXPECT_TRUE(trace.empty());
    host.StepFrame();
    EXPECT_EQ(trace, (Trace{"node"}));
    EXPECT_TRUE(node.init());
    // Only the difference over one further frame is checked, so the count reached in the starting
    // frame does not matter.
    const int steps = node.steps;
    host.StepFrame();
    EXPECT_EQ(node.steps, steps + 1);
    // The node is a local object, so the hub must let go of it before it is destroyed.
    RunningManagerEX::StopRunning(&node);
}

class Talk : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetStderrSink(false); }
    // The callback keeps the name as a bare pointer, so callers must pass text that lives as long
    // as the component, such as a literal.
    Communicater* Make(const char* name) {
        auto* c = engine::GameObject::Create(name)->AddComponent<Communicater>();
        c->onHeard2 += Action<Communicater*, std::string>(
            [this, name](Communicater* who, std::string words) {
                heard.push_back(std::string(name) + "<-" + who->gameObject()->name() + ":" + words);
            });
        return c;
    }
    engine::testing::HeadlessHost host;
    Trace heard;
};

TEST_F(Talk, say_reaches_touching_communicaters_in_order_and_say_to_self_is_heard) {
    Communicater* a = Make("a");
    Communicater* b = Make("b");
    Communicater* c = Make("c");
    // With others empty nobody hears it, not even the speaker.
    a->Say("nobody");
    EXPECT_TRUE(heard.empty());
    // The order c, b is the reverse of creation and shows that Say follows this list. SayTo
    // reaches its target directly: a is not in its own list.
    a->others = {c, b};
    a->Say("hi");
    a->SayTo(a, "me");
    EXPECT_EQ(heard, (Trace{"c<-a:hi", "b<-a:hi", "a<-a:me"}));
}

TEST_F(Talk, hear_runs_the_three_events_in_order) {
    Communicater* a = Make("a");
    Trace order;
    a->onHeard += Action<>([&] { order.push_back("0"); });
    a->onHeard1 += Action<std::string>([&](std::string w) { order.push_back("1" + w); });
    a->onHeard2 += Action<Communicater*, std::string>([&](Communicater*, std::string w) { order.push_back("2" + w); });
    // The events carry nothing, then the words, then the speaker and the words. The handler added
    // by Make listens too, but writes to heard and not to order.
    a->Hear(a, "x");
    EXPECT_EQ(order, (Trace{"0", "1x", "2x"}));
}

TEST_F(Talk, enabled_communicaters_are_listed_in_the_system) {
    engine::GameObject::Create("sys")->AddComponent<CommunicaterSYS>();
    Communicater* a = Make("a");
    EXPECT_EQ(CommunicaterSYS::communicaters.size(), 1u);
    // Disabling takes the component off the list at once, without a frame being stepped.
    a->SetEnabled(false);
    EXPECT_TRUE(CommunicaterSYS::communicaters.empty());
}

}  // namespace
}  // namespace Tsrn
