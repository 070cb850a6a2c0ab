/*
 * Tests a pool whose resizing and search for a free slot are spread over frames by a runner
 * component. Each item is the number of items made before it, so a returned value tells which item
 * came out and whether it is new. StartInit does its first step at once and the rest as the host
 * steps, so the tests count frames exactly. The last test uses the plain pool with scene objects
 * that can die outside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/hub/ObjectEX.h"
#include "framework/tools/pools/MonoObjPool.h"

namespace Tsrn {
namespace {

// Has no behaviour of its own; the pool needs a live component to run its per-frame work on.
struct Runner : engine::MonoBehaviour {};

struct MonoPool : ::testing::Test {
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
        pool.Set(
            runner, 0, Function<int>([this](int) { return made++; }), Action<int>([this](int) { ++deleted; }),
            Function<int>([](int v) { return v; }), Action<int>([](int) {}));
        pool.onInitFinish = Action<>([this] { ++finished; });
    }
    engine::testing::HeadlessHost host;
    Runner* runner = nullptr;
    MonoObjPool<int> pool;
    int made = 0;
    int deleted = 0;
    int finished = 0;
};

// After n frames the pool holds 1 + n items, so 98 frames give 99 and one more gives 100. The
// finish is reported a frame after the size is reached.
TEST_F(MonoPool, start_init_makes_one_item_at_once_and_one_per_frame_after) {
    pool.StartInit(100);
    EXPECT_EQ(pool.Count(), 1);
    host.StepFrames(98);
    EXPECT_EQ(pool.Count(), 99);
    EXPECT_EQ(finished, 0);
    host.StepFrame();
    EXPECT_EQ(pool.Count(), 100);
    host.StepFrame();  // the step after the last item finds the size right
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(pool.IsSizing());
}

TEST_F(MonoPool, a_smaller_start_init_shrinks_one_item_per_frame) {
    pool.Init(5);
    pool.StartInit(2);
    EXPECT_EQ(pool.Count(), 4);
    host.StepFrame();
    EXPECT_EQ(pool.Count(), 3);
    host.StepFrame();
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(deleted, 3);
    // Compared with an earlier value because the first Init may already have reported its own
    // finish.
    const int before = finished;
    host.StepFrame();
    EXPECT_EQ(finished, before + 1);
}

// A negative count leaves the size alone, yet the owner is still told that sizing has finished.
TEST_F(MonoPool, a_negative_count_finishes_at_once_and_starts_no_search) {
    pool.Init(2);
    finished = 0;
    pool.StartInit(-1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_FALSE(pool.IsSearching());
}

// Once the search has seen the cursor busy, GetOut makes a new item without scanning, even right after a SetBack in
// the same frame: only the search, a frame later, clears the flag.
TEST_F(MonoPool, get_out_after_the_search_found_all_busy_makes_a_new_item_even_after_a_set_back) {
    pool.autoAdd = true;
    pool.StartInit(2);
    host.StepFrames(2);
    ASSERT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.GetOut(), 0);
    EXPECT_EQ(pool.GetOut(), 1);
    host.StepFrame();
    ASSERT_TRUE(pool.isEmptyFlag());
    pool.SetBack(0);
    EXPECT_EQ(pool.GetOut(), 2);  // new, though slot 0 is free
    EXPECT_EQ(pool.Count(), 3);
    // No frame ran since the flag was seen set, so the calls above lowered it, not the search.
    EXPECT_FALSE(pool.isEmptyFlag());
}

TEST_F(MonoPool, without_auto_add_a_known_busy_pool_gives_none_until_the_search_moves_on) {
    pool.StartInit(3);
    host.StepFrames(3);
    for (int k = 0; k < 3; ++k) pool.GetOut();
    host.StepFrame();
    ASSERT_TRUE(pool.isEmptyFlag());
    pool.SetBack(1);
    // A refused GetOut returns the default 0, which is also a real item here, so the active count
    // is what shows that nothing went out.
    const int before = pool.ActiveCount();
    pool.GetOut();
    EXPECT_EQ(pool.ActiveCount(), before);  // none handed out
    host.StepFrames(3);  // the walk reaches slot 1
    EXPECT_FALSE(pool.isEmptyFlag());
    EXPECT_EQ(pool.GetOut(), 1);
}

TEST_F(MonoPool, a_runner_destroyed_mid_routine_leaves_nothing_running) {
    pool.StartInit(50);
    host.StepFrames(3);
    ObjectEX::Destroy(runner->gameObject());
    host.StepFrame();  // gone at the end of this frame
    // Read after that frame, because the runner could still do a step of work before it went.
    const int left = pool.Count();
    host.StepFrames(5);
    EXPECT_EQ(pool.Count(), left);
    EXPECT_FALSE(pool.IsSizing());
    EXPECT_FALSE(pool.IsSearching());
    // The refusal includes the item that StartInit would otherwise make at once, so the count does
    // not move at all.
    pool.StartInit(10);  // no runner: refused with a line
    host.StepFrames(2);
    EXPECT_EQ(pool.Count(), left);
}

TEST_F(MonoPool, items_removed_under_the_search_keep_it_inside_the_pool) {
    pool.StartInit(4);
    host.StepFrames(4);
    for (int k = 0; k < 4; ++k) pool.GetOut();
    host.StepFrames(2);
    pool.Clear();
    host.StepFrames(3);  // an empty pool makes the search wait
    pool.Init(1);
    host.StepFrames(2);
    EXPECT_FALSE(pool.isEmptyFlag());
    // Items 0 to 3 were made before Clear and the counter runs on, so the only item left is 4.
    EXPECT_EQ(pool.GetOut(), 4);
}

}  // namespace
}  // namespace Tsrn

namespace Tsrn {
namespace {

// Taking the item back makes its slot the next to go out, so GetOut meets the dead item first and
// has to skip it. The pool shrinks from 2 to 1.
TEST(PoolOfSceneObjects, an_item_destroyed_elsewhere_is_dropped_and_never_handed_out) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    using Item = engine::Ref<engine::GameObject>;
    ObjPool<Item> pool;
    int deleted = 0;
    pool.Set(
        Item{}, Function<Item>([](Item) { return Item(engine::GameObject::Create("line")); }),
        Action<Item>([&](Item) { ++deleted; }), Function<Item>([](Item v) { return v; }), Action<Item>([](Item) {}));
    pool.Init(2);
    const Item first = pool.GetOut();
    pool.SetBack(first);
    ObjectEX::Destroy(first.Get());
    host.StepFrame();
    const Item next = pool.GetOut();
    ASSERT_TRUE(next);
    EXPECT_NE(next.Get(), first.Get());
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(deleted, 0);  // dropped, not deleted: it was gone already
}

}  // namespace
}  // namespace Tsrn
