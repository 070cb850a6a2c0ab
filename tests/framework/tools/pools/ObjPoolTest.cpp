#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/tools/pools/MemoryPool.h"
#include "framework/tools/pools/ObjPool.h"

namespace Tsrn {
namespace {

// Items are numbers handed out by a counter, so each item names the order it was made in; the owner records every
// call it gets.
struct Owner {
    int made = 0;
    std::vector<int> deleted;
    std::vector<int> gotOut;
    std::vector<int> setBack;
    int initFinished = 0;

    void Wire(ObjPool<int>& pool) {
        pool.Set(
            0, Function<int>([this](int) { return made++; }), Action<int>([this](int v) { deleted.push_back(v); }),
            Function<int>([this](int v) {
                gotOut.push_back(v);
                return v;
            }),
            Action<int>([this](int v) { setBack.push_back(v); }));
        pool.onInitFinish = Action<>([this] { ++initFinished; });
    }
};

struct PoolFixture : ::testing::Test {
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        owner.Wire(pool);
    }
    void Fill(int count) { pool.Init(count); }
    ObjPool<int> pool;
    Owner owner;
};

// The cursor rules, one row per case: a pool of `size`, `out` slots handed out in order, then `SetBack` of the items
// in `back`, then `gets` further GetOut calls (with autoAdd as given) and the items they return (-1 for none).
struct CursorCase {
    const char* name;
    int size;
    int out;
    std::vector<int> back;
    bool autoAdd;
    std::vector<int> expected;
    int expectedCount;
    int expectedActive;
};

class PoolCursor : public PoolFixture, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(PoolCursor, hands_out_by_the_cursor_rules) {
    const CursorCase& c = GetParam();
    Fill(c.size);
    for (int k = 0; k < c.out; ++k) ASSERT_EQ(pool.GetOut(), k);
    for (int item : c.back) pool.SetBack(item);
    pool.autoAdd = c.autoAdd;
    std::vector<int> got;
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
        const int before = pool.ActiveCount();
        const int item = pool.GetOut();
        // GetOut on a busy pool changes nothing and gives the default (0 here, which slot 0 also holds)
        got.push_back(pool.ActiveCount() == before ? -1 : item);
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(pool.Count(), c.expectedCount);
    EXPECT_EQ(pool.ActiveCount(), c.expectedActive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolCursor,
    ::testing::Values(
        // slots 0 and 1 out, cursor on 1: slot 2, then none
        CursorCase{"third_slot_then_none", 3, 2, {}, false, {2, -1}, 3, 3},
        // the same with autoAdd: slot 2, then a new slot 3
        CursorCase{"auto_add_makes_slot_3", 3, 2, {}, true, {2, 3}, 4, 4},
        // the item taken back last goes out next
        CursorCase{"set_back_goes_out_next", 3, 3, {1}, false, {1, -1}, 3, 3},
        CursorCase{"two_set_backs_last_first", 3, 3, {0, 2}, false, {2, 0, -1}, 3, 3},
        // the search wraps from the last slot to slot 0
        CursorCase{"search_wraps_to_slot_0", 3, 3, {0, 2}, false, {2, 0}, 3, 3},
        // an empty pool: none, or a first item with autoAdd
        CursorCase{"empty_gives_none", 0, 0, {}, false, {-1}, 0, 0},
        CursorCase{"empty_auto_add_makes_one", 0, 0, {}, true, {0, 1}, 2, 2},
        // an item not in the pool is ignored
        CursorCase{"set_back_stranger_ignored", 2, 2, {7}, false, {-1}, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolFixture, init_deletes_from_the_last_slot_then_tells_it_finished) {
    Fill(5);
    owner.initFinished = 0;
    pool.onInitFinish = Action<>([this] {
        ++owner.initFinished;
        EXPECT_EQ(owner.deleted, (std::vector<int>{4, 3, 2}));  // all deleted before it fires
    });
    pool.Init(2);
    EXPECT_EQ(owner.deleted, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(owner.initFinished, 1);
    EXPECT_EQ(pool.Count(), 2);
    pool.Init(-1);  // any count fires it, no size change
    EXPECT_EQ(owner.initFinished, 2);
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(PoolFixture, delete_with_the_cursor_on_the_last_slot_moves_it_to_the_new_last) {
    Fill(3);
    for (int k = 0; k < 3; ++k) pool.GetOut();
    pool.SetBack(2);
    ASSERT_EQ(pool.cursor(), 2);
    pool.Delete();
    EXPECT_EQ(pool.cursor(), 1);
    EXPECT_EQ(pool.ActiveCount(), 2);
    pool.Delete();
    pool.Delete();
    EXPECT_EQ(pool.cursor(), 0);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(owner.deleted, (std::vector<int>{2, 1, 0}));
    pool.Delete();  // empty: nothing
    EXPECT_EQ(owner.deleted.size(), 3u);
}

TEST_F(PoolFixture, remove_moves_later_slots_down_and_the_cursor_only_from_the_old_last) {
    Fill(4);
    for (int k = 0; k < 4; ++k) pool.GetOut();
    pool.SetBack(2);  // cursor on 2
    EXPECT_TRUE(pool.Remove(0));
    EXPECT_EQ(pool.cursor(), 2);  // now item 3's slot
    EXPECT_EQ(pool.ActiveCount(), 2);  // 1 and 3 still out
    EXPECT_FALSE(pool.Remove(9));
    std::vector<int> items(pool.begin(), pool.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
    pool.SetBack(3);
    EXPECT_TRUE(pool.Remove(2));
    EXPECT_EQ(pool.cursor(), 1);  // stood on the old last
}

TEST_F(PoolFixture, set_back_of_a_free_item_keeps_the_count_and_still_tells_the_owner) {
    Fill(2);
    pool.GetOut();
    pool.SetBack(0);
    pool.SetBack(0);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(owner.setBack, (std::vector<int>{0, 0}));
}

TEST_F(PoolFixture, collection_operations_cover_free_and_handed_out_items) {
    Fill(3);
    pool.GetOut();
    pool.Add(42);  // no onCreate
    EXPECT_EQ(owner.made, 3);
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_FALSE(pool.IsReadOnly());
    EXPECT_TRUE(pool.Contains(0));
    EXPECT_TRUE(pool.Contains(42));
    std::vector<int> copy(6, -1);
    pool.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{-1, 0, 1, 2, 42, -1}));
    std::vector<int> small(4, -1);
    pool.CopyTo(small, 1);  // does not fit: refused
    EXPECT_EQ(small, (std::vector<int>(4, -1)));
    pool.Clear();
    EXPECT_EQ(owner.deleted, (std::vector<int>{42, 2, 1, 0}));
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(PoolFixture, a_pool_without_functions_refuses_instead_of_failing) {
    ObjPool<int> bare;
    bare.Create();
    bare.Init(3);
    EXPECT_EQ(bare.Count(), 0);
    bare.Add(5);
    EXPECT_EQ(bare.GetOut(), 5);  // handed out unprepared, with an error line
    EXPECT_EQ(bare.ActiveCount(), 1);
}

// Reuse without leaks: items count their own lives; 10,000 get and release cycles make nothing beyond the pool,
// every item comes back through onSetBack, and Clear disposes each item once.
struct Tracked {
    static inline int alive = 0;
    static inline int made = 0;
    std::string text;
    bool reset = true;
    Tracked() {
        ++alive;
        ++made;
    }
    ~Tracked() { --alive; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
};

TEST(PoolReuse, ten_thousand_cycles_make_nothing_beyond_the_pool_and_reset_every_item) {
    engine::Debug::SetStderrSink(false);
    Tracked::alive = 0;
    Tracked::made = 0;
    int disposed = 0;
    int resets = 0;
    {
        ObjPool<std::shared_ptr<Tracked>> pool;
        pool.Set(
            nullptr, Function<std::shared_ptr<Tracked>>([](std::shared_ptr<Tracked>) { return std::make_shared<Tracked>(); }),
            Action<std::shared_ptr<Tracked>>([&](std::shared_ptr<Tracked>) { ++disposed; }),
            Function<std::shared_ptr<Tracked>>([](std::shared_ptr<Tracked> t) {
                EXPECT_TRUE(t->reset);
                t->reset = false;
                t->text = "in use";
                return t;
            }),
            Action<std::shared_ptr<Tracked>>([&](std::shared_ptr<Tracked> t) {
                t->text.clear();
                t->reset = true;
                ++resets;
            }));
        pool.autoAdd = true;
        pool.Init(4);
        std::vector<std::shared_ptr<Tracked>> out;
        for (int cycle = 0; cycle < 10000; ++cycle) {
            // a burst of up to 6 (two beyond the start size), then all back
            const int burst = 1 + cycle % 6;
            for (int k = 0; k < burst; ++k) out.push_back(pool.GetOut());
            for (auto& t : out) pool.SetBack(t);
            out.clear();
        }
        EXPECT_EQ(Tracked::made, 6);
        EXPECT_EQ(pool.Count(), 6);
        EXPECT_EQ(pool.ActiveCount(), 0);
        for (const auto& t : pool) EXPECT_TRUE(t->reset);
        pool.Clear();
        EXPECT_EQ(disposed, 6);
        EXPECT_EQ(Tracked::alive, 0);
    }
    EXPECT_GT(resets, 10000);
}

TEST(MemoryPoolDeclared, every_operation_reports_not_implemented_and_gives_a_default) {
    engine::Debug::SetStderrSink(false);
    std::vector<std::string> lines;
    auto sink = engine::Debug::Subscribe([&](const engine::LogMessage& m) { lines.push_back(m.text); });
    MemoryPool<int> pool;
    EXPECT_EQ(pool.Count(), 0);
    pool.Add(3);
    EXPECT_FALSE(pool.Contains(3));
    EXPECT_FALSE(pool.Remove(3));
    int n = 0;
    for ([[maybe_unused]] int v : pool) ++n;
    EXPECT_EQ(n, 0);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "MemoryPool.Add: not implemented");
}

}  // namespace
}  // namespace Tsrn
