#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
}  // namespace engine
