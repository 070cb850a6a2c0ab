#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() { hits += 100; }
    int Add(int v) { return hits += v; }
};

struct EngineCounter : Object {
    int hits = 0;
    void Hit() { ++hits; }
};

void FreeHit(int& n) { ++n; }

TEST(Delegate, member_callbacks_equal_by_object_and_operation) {
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    EXPECT_EQ(Delegate<void()>(a, &Counter::Hit), Delegate<void()>(a, &Counter::Hit));
    EXPECT_FALSE(Delegate<void()>(a, &Counter::Hit) == Delegate<void()>(b, &Counter::Hit));
    EXPECT_FALSE(Delegate<void()>(a, &Counter::Hit) == Delegate<void()>(a, &Counter::Other));

    EngineCounter e1, e2;
    EXPECT_EQ(Delegate<void()>(&e1, &EngineCounter::Hit), Delegate<void()>(&e1, &EngineCounter::Hit));
    EXPECT_FALSE(Delegate<void()>(&e1, &EngineCounter::Hit) == Delegate<void()>(&e2, &EngineCounter::Hit));
}

// Bases and interfaces for the identity cases: Padding first, so Shape and Ticks sit at other addresses than the
// complete object.
struct Padding {
    virtual ~Padding() = default;
    int pad = 0;
};
struct Shape {
    virtual ~Shape() = default;
    virtual void Draw() { hits += 10; }
    void Count() { ++hits; }
    int hits = 0;
};
struct Ticks {
    virtual ~Ticks() = default;
    virtual void Tick() = 0;
};
struct Square : Padding, Shape, Ticks {
    void Tick() override { ++ticks; }
    int ticks = 0;
};
// An override in a class whose first base declares the member.
struct Circle : Shape {
    void Draw() override { ++hits; }
};
struct EngineShape : Object {
    virtual void Draw() { ++hits; }
    void Count() { hits += 10; }
    int hits = 0;
};
struct EngineCircle : EngineShape {
    void Draw() override { hits += 100; }
};

// One object and one operation make equal callbacks whatever pointer type made them.
TEST(Delegate, identity_does_not_depend_on_the_pointer_type_used) {
    auto square = std::make_shared<Square>();
    const std::shared_ptr<Shape> asShape = square;
    const std::shared_ptr<Ticks> asTicks = square;
    EXPECT_EQ(Delegate<void()>(square, &Square::Count), Delegate<void()>(asShape, &Shape::Count));  // non-virtual
    EXPECT_EQ(Delegate<void()>(square, &Square::Draw), Delegate<void()>(asShape, &Shape::Draw));    // virtual
    EXPECT_EQ(Delegate<void()>(square, &Ticks::Tick), Delegate<void()>(asTicks, &Ticks::Tick));     // interface
    EXPECT_FALSE(Delegate<void()>(asShape, &Shape::Draw) == Delegate<void()>(asShape, &Shape::Count));
    EXPECT_FALSE(Delegate<void()>(asTicks, &Ticks::Tick) == Delegate<void()>(asShape, &Shape::Draw));

    auto circle = std::make_shared<Circle>();
    const std::shared_ptr<Shape> circleShape = circle;
    const Delegate<void()> derived(circle, &Circle::Draw);
    EXPECT_EQ(derived, Delegate<void()>(circleShape, &Shape::Draw));  // both reach Circle::Draw
    DelegateChain<void()> chain;
    chain += derived;
    chain -= Delegate<void()>(circleShape, &Shape::Draw);
    EXPECT_TRUE(chain.empty());
    EXPECT_FALSE(derived == Delegate<void()>(std::make_shared<Circle>(), &Circle::Draw));

    EngineCircle engine;
    EngineShape* base = &engine;
    EXPECT_EQ(Delegate<void()>(&engine, &EngineCircle::Draw), Delegate<void()>(base, &EngineShape::Draw));
    EXPECT_EQ(Delegate<void()>(&engine, &EngineCircle::Count), Delegate<void()>(base, &EngineShape::Count));
    Delegate<void()>(base, &EngineShape::Draw)();
    EXPECT_EQ(engine.hits, 100);  // the override runs
}

TEST(Delegate, closure_equals_only_itself_and_its_copies) {
    int n = 0;
    auto f = [&n] { ++n; };
    Delegate<void()> d1(f);
    Delegate<void()> d2(f);
    Delegate<void()> copy = d1;
    EXPECT_EQ(d1, copy);
    EXPECT_FALSE(d1 == d2);
    EXPECT_EQ(Delegate<void(int&)>(&FreeHit), Delegate<void(int&)>(&FreeHit));
}

TEST(Delegate, plain_target_identity_survives_address_reuse) {
    // A freed object's address may be reused; the callback to the new object must not equal the old one.
    Delegate<void()> old;
    {
        auto a = std::make_shared<Counter>();
        old = Delegate<void()>(a, &Counter::Hit);
    }
    auto b = std::make_shared<Counter>();
    EXPECT_FALSE(old == Delegate<void()>(b, &Counter::Hit));
    old();  // freed target: does nothing
    EXPECT_EQ(b->hits, 0);
}

TEST(Delegate, calling_a_dead_target_does_nothing) {
    Delegate<int(int)> d;
    {
        auto a = std::make_shared<Counter>();
        d = Delegate<int(int)>(a, &Counter::Add);
        EXPECT_EQ(d(5), 5);
    }
    EXPECT_EQ(d(5), 0);
    EXPECT_FALSE(d.IsAlive());

    Delegate<void()> e;
    {
        EngineCounter object;
        e = Delegate<void()>(&object, &EngineCounter::Hit);
        e();
        EXPECT_EQ(object.hits, 1);
    }
    e();  // the engine object is gone: ASan would catch a touch of freed memory
    EXPECT_FALSE(e.IsAlive());
}

TEST(DelegateChain, removing_takes_the_last_equal_entry) {
    std::string log;
    Delegate<void()> a([&log] { log += "a"; });
    Delegate<void()> b([&log] { log += "b"; });
    DelegateChain<void()> chain;
    chain += a;
    chain += b;
    chain += a;
    chain -= a;
    chain();
    EXPECT_EQ(log, "ab");
    chain -= Delegate<void()>([] {});  // not in the chain: unchanged
    EXPECT_EQ(chain.size(), 2u);
}

TEST(DelegateChain, a_pass_runs_over_the_chain_as_it_stood) {
    std::string log;
    DelegateChain<void()> chain;
    Delegate<void()> late([&log] { log += "late"; });
    Delegate<void()> first([&] {
        log += "first;";
        chain += late;
        chain = nullptr;
    });
    Delegate<void()> second([&log] { log += "second;"; });
    chain += first;
    chain += second;
    const DelegateChain<void()> before = chain;
    chain();
    EXPECT_EQ(log, "first;second;");
    EXPECT_TRUE(chain.empty());
    EXPECT_EQ(before.size(), 2u);  // values: the copy did not change
}

TEST(DelegateChain, removing_a_chain_removes_its_last_run) {
    std::string log;
    Delegate<void()> a([&log] { log += "a"; });
    Delegate<void()> b([&log] { log += "b"; });
    DelegateChain<void()> chain = DelegateChain<void()>(a) + b + a + b;
    DelegateChain<void()> run = DelegateChain<void()>(a) + b;
    chain -= run;
    chain();
    EXPECT_EQ(log, "ab");
}

// A pass calls its entries without holding each one's implementation: these are the ways a callback can pull the
// ground from under the pass; ASan catches any touch of freed memory.
struct SelfDropper {
    std::shared_ptr<SelfDropper>* owner = nullptr;
    int* hits = nullptr;
    void Drop() {
        owner->reset();  // frees nothing yet: the call holds its target
        ++*hits;
    }
};

struct EngineProbe : MonoBehaviour {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(DelegateChain, a_pass_survives_callbacks_that_free_their_chain_target_or_closure) {
    std::string log;
    auto holder = std::make_unique<DelegateChain<void()>>();
    auto* chain = holder.get();
    // The only owner of this closure's state is the chain; it empties the chain and frees the chain's owner.
    *chain += Delegate<void()>([&log, &holder, tag = std::string("closure;")] {
        *holder = nullptr;
        holder.reset();
        log += tag;  // captured state still alive: the pass holds it
    });
    int plainHits = 0;
    auto dropper = std::make_shared<SelfDropper>();
    dropper->owner = &dropper;
    dropper->hits = &plainHits;
    *chain += Delegate<void()>(dropper, &SelfDropper::Drop);
    *chain += Delegate<void()>([&log] { log += "last;"; });
    (*chain)();
    EXPECT_EQ(log, "closure;last;");
    EXPECT_EQ(plainHits, 1);
    EXPECT_EQ(dropper, nullptr);
}

TEST(DelegateChain, an_entry_whose_engine_target_an_earlier_entry_destroyed_does_nothing) {
    testing::HeadlessHost host;
    auto* probe = GameObject::Create("probe")->AddComponent<EngineProbe>();
    DelegateChain<void()> chain;
    chain += Delegate<void()>([target = Ref<EngineProbe>(probe)] {
        if (target) Object::DestroyImmediate(target->gameObject());
    });
    chain += Delegate<void()>(probe, &EngineProbe::Hit);
    int after = 0;
    chain += Delegate<void()>([&after] { ++after; });
    chain();
    EXPECT_EQ(after, 1);
    host.StepFrame();  // frees the destroyed object; the chain's entry reads as dead from now on
    chain();
    EXPECT_EQ(after, 2);
    EXPECT_FALSE(chain.GetInvocationList()[1].IsAlive());
}

TEST(DelegateChain, results_and_arguments_pass_through_the_chain) {
    auto a = std::make_shared<Counter>();
    DelegateChain<int(int)> chain;
    chain += Delegate<int(int)>(a, &Counter::Add);
    chain += Delegate<int(int)>([](int v) { return v * 10; });
    EXPECT_EQ(chain(3), 30);  // the last entry's result
    EXPECT_EQ(a->hits, 3);
    a.reset();
    EXPECT_EQ(chain(4), 40);  // a freed target is skipped, the rest still runs
}

}  // namespace
}  // namespace engine
