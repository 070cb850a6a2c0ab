/*
 * Checks the collection helpers: loops that an action can stop, lookups that fall back to a
 * default, filtering, shuffling, gap filling and an object pool. The loops share one static flag,
 * isBreak, which Break raises and ListDoSomething lowers as it starts, so the order of starts and
 * breaks decides which loops go on. The pool also keeps its state between calls on the type
 * itself, so its test is one sequence that empties the pool at the end. Logged errors are counted
 * through a LogCapture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/log/Debug.h"
#include "framework/Delegates.h"
#include "framework/collections/IEnumerableEX.h"
#include "framework/values/ListEX.h"
#include "framework/random/Num.h"
#include "framework/collections/ObjectPoolUtils.h"
#include "framework/collections/UtilsCollections.h"

using Tsrn::IEnumerableEX;

namespace {

TEST(UtilsCollections, break_ends_the_loop_and_the_next_loop_starts_fresh) {
    const std::vector<std::string> items{"a", "b", "c"};
    std::vector<int> seen;
    UtilsCollections::ListDoSomething(items, [&](const std::string&, int index) {
        seen.push_back(index);
        if (index == 1) UtilsCollections::Break();
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    // The flag stays up after the loop it ended. The second loop sees all three items because it
    // lowers the flag before its first call.
    EXPECT_TRUE(UtilsCollections::isBreak);
    seen.clear();
    UtilsCollections::ListDoSomething(items, [&](const std::string&, int index) { seen.push_back(index); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

// Both loops read the same flag. The inner one stops at index 1 and leaves it up, and the outer
// one finds it up when its action returns, so outer items 2 and 3 are not reached.
TEST(UtilsCollections, inner_break_also_ends_the_enclosing_loops) {
    const std::vector<int> outer{1, 2, 3};
    const std::vector<int> inner{10, 20, 30};
    std::vector<std::string> trace;
    UtilsCollections::ListDoSomething(outer, [&](int o, int) {
        trace.push_back("o" + std::to_string(o));
        UtilsCollections::ListDoSomething(inner, [&](int i, int index) {
            trace.push_back("i" + std::to_string(i));
            if (index == 1) UtilsCollections::Break();
        });
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"o1", "i10", "i20"}));
}

TEST(UtilsCollections, inner_loop_clears_a_break_set_before_it) {
    const std::vector<int> outer{1, 2};
    const std::vector<int> inner{7};
    int outerRuns = 0;
    UtilsCollections::ListDoSomething(outer, [&](int, int) {
        ++outerRuns;
        // This break is lost, because the inner loop starts after it and before the outer loop
        // looks at the flag.
        UtilsCollections::Break();
        UtilsCollections::ListDoSomething(inner, [](int, int) {});  // clears the flag again
    });
    EXPECT_EQ(outerRuns, 2);
}

TEST(UtilsCollections, null_list_or_action_clears_the_flag_and_calls_nothing) {
    // Raised first, so the check below proves that a call which runs nothing still lowers the
    // flag.
    UtilsCollections::Break();
    std::vector<int>* none = nullptr;
    UtilsCollections::ListDoSomething(none, [](int, int) { FAIL(); });
    EXPECT_FALSE(UtilsCollections::isBreak);
    UtilsCollections::Break();
    std::vector<int> items{1};
    UtilsCollections::ListDoSomething(items, Tsrn::Action<int, int>());
    EXPECT_FALSE(UtilsCollections::isBreak);
}

TEST(UtilsCollections, action_removing_items_does_not_read_past_the_end) {
    engine::LogCapture log;
    std::vector<int> items{1, 2, 3, 4};
    std::vector<int> seen;
    // Each call shortens the list by one: index 0 leaves 3 items, index 1 leaves 2, and index 2 is
    // then past the end. The loop stops there and logs once.
    UtilsCollections::ListDoSomething(items, [&](int v, int) {
        seen.push_back(v);
        items.pop_back();
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.CountContaining("ListDoSomething"), 1u);
}

// The number of rounds is fixed at the start: two items give two calls, though the list ends up
// with four.
TEST(UtilsCollections, items_added_during_the_loop_are_not_visited) {
    std::vector<int> items{1, 2};
    int calls = 0;
    UtilsCollections::ListDoSomething(items, [&](int, int) {
        ++calls;
        items.push_back(9);
    });
    EXPECT_EQ(calls, 2);
}

TEST(UtilsCollections, dictionary_loop_runs_in_insertion_order_and_breaks) {
    engine::OrderedMap<std::string, int> dic;
    // The keys go in unsorted, so that z before a shows insertion order; a sorted map would give a
    // first.
    dic.insert("z", 1);
    dic.insert("a", 2);
    dic.insert("m", 3);
    std::vector<std::string> keys;
    UtilsCollections::DicDoSomething(dic, [&](const std::string& k, int v) {
        keys.push_back(k);
        if (v == 2) UtilsCollections::Break();
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(UtilsCollections::DicToList(dic), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(UtilsCollections::isBreak);
}

TEST(UtilsCollections, dictionary_changed_by_its_action_ends_the_loop_with_an_error) {
    engine::LogCapture log;
    std::map<int, int> dic{{1, 1}, {2, 2}, {3, 3}};
    int calls = 0;
    UtilsCollections::DicDoSomething(dic, [&](int k, int) {
        ++calls;
        // Stepping on from an erased map entry is undefined, so the loop has to notice the change
        // and stop after this call.
        dic.erase(k);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.CountContaining("DicDoSomething"), 1u);
}

TEST(UtilsCollections, safe_access_gives_the_default) {
    std::vector<std::shared_ptr<int>> list{std::make_shared<int>(4), std::make_shared<int>(5)};
    EXPECT_EQ(UtilsCollections::GetByIndex(list, -1), nullptr);
    EXPECT_EQ(UtilsCollections::GetByIndex(list, 2), nullptr);
    EXPECT_EQ(*UtilsCollections::GetByIndex(list, 1), 5);
    // The typed pointer lets the template deduce the element type even though there is no list.
    const std::vector<std::shared_ptr<int>>* none = nullptr;
    EXPECT_EQ(UtilsCollections::GetByIndex(none, 0), nullptr);

    std::map<std::shared_ptr<int>, std::string> byObject{{list[0], "four"}};
    // A null key gives a default value, as a missing key and a null map do below: a default string
    // here, a null pointer and 0 there.
    EXPECT_EQ(UtilsCollections::GetByKey(byObject, std::shared_ptr<int>()), "");
    EXPECT_EQ(UtilsCollections::GetByKey(byObject, list[0]), "four");
    std::map<std::string, std::shared_ptr<int>> byName{{"a", list[0]}};
    EXPECT_EQ(UtilsCollections::GetByKey(byName, std::string("b")), nullptr);
    const std::map<std::string, int>* noDic = nullptr;
    EXPECT_EQ(UtilsCollections::GetByKey(noDic, std::string("a")), 0);
}

TEST(UtilsCollections, sort_int_array) {
    EXPECT_TRUE(UtilsCollections::GetSortIntArray(-3).empty());
    EXPECT_TRUE(UtilsCollections::GetSortIntArray(0).empty());
    EXPECT_EQ(UtilsCollections::GetSortIntArray(3), (std::vector<int>{0, 1, 2}));
}

TEST(IEnumerableEX, indexed_for_passes_the_shared_counter) {
    const std::vector<std::string> items{"a", "b", "c"};
    std::vector<int> indexes;
    IEnumerableEX::For(items, [&](const std::string&, int i) { indexes.push_back(i); });
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    std::string joined;
    IEnumerableEX::For(items, [&](const std::string& s) { joined += s; });
    EXPECT_EQ(joined, "abc");
    IEnumerableEX::For(items, Tsrn::Action<std::string>());  // empty: nothing
}

TEST(IEnumerableEX, find_all_keeps_the_collection_type_and_order) {
    const std::list<int> items{5, 2, 8, 1};
    const std::list<int> big = IEnumerableEX::FindAll(items, [](int v) { return v > 1; });
    EXPECT_EQ(big, (std::list<int>{5, 2, 8}));
    const std::set<int> s = IEnumerableEX::FindAll(std::set<int>{1, 2, 3, 4}, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(s, (std::set<int>{2, 4}));
}

TEST(IEnumerableEX, disarray_keeps_the_values) {
    // A fixed seed, so the shuffle doesn't depend on what ran before.
    Tsrn::Num::Seed(8);
    std::vector<int> empty;
    IEnumerableEX::Disarray(empty);
    std::vector<int> one{7};
    IEnumerableEX::Disarray(one);
    EXPECT_EQ(one, (std::vector<int>{7}));
    std::vector<int> ary(10);
    IEnumerableEX::SetAsIdx(ary);
    EXPECT_EQ(ary, UtilsCollections::GetSortIntArray(10));
    // Adds a second 3, so that losing one of two equal values would show.
    ary.push_back(3);
    std::vector<int> before = ary;
    IEnumerableEX::Disarray(ary);
    // The shuffled order is up to the random numbers, so both lists are sorted and just their
    // contents compared.
    std::sort(before.begin(), before.end());
    std::sort(ary.begin(), ary.end());
    EXPECT_EQ(ary, before);
}

// A null slot is filled in place and nothing moves: {x, null, y} becomes {x, z, y}. With no gap
// the value goes on the end. An empty optional counts as a gap just as a null pointer does.
TEST(ListEX, add_or_override_null_fills_the_first_gap) {
    auto x = std::make_shared<int>(1), y = std::make_shared<int>(2), z = std::make_shared<int>(3);
    std::vector<std::shared_ptr<int>> gap{x, nullptr, y};
    Tsrn::ListEX::AddOrOverrideNull(gap, z);
    EXPECT_EQ(gap, (std::vector<std::shared_ptr<int>>{x, z, y}));
    std::vector<std::shared_ptr<int>> full{x, y};
    Tsrn::ListEX::AddOrOverrideNull(full, z);
    EXPECT_EQ(full, (std::vector<std::shared_ptr<int>>{x, y, z}));
    std::vector<std::optional<int>> opt{1, std::nullopt};
    Tsrn::ListEX::AddOrOverrideNull(opt, 5);
    EXPECT_EQ(opt[1], 5);
}

// Counts the pool's calls: Reset when an object is handed out, Cleanup when it comes back.
struct Pooled : IObject {
    int resets = 0, cleanups = 0;
    void Reset() override { ++resets; }
    void Cleanup() override { ++cleanups; }
};

TEST(ObjectPoolUtils, reuses_recycled_objects_up_to_the_cap) {
    using Pool = ObjectPoolUtils<Pooled>;
    auto a = Pool::GetObj();
    EXPECT_EQ(Pool::GetTotalCreated(), 1);
    EXPECT_EQ(a->resets, 1);
    // Still valid after the move below because the pool then owns the object, and it lets the test
    // see that GetObj returns the same one. It is not used once the object is dropped at the cap.
    Pooled* raw = a.get();
    Pool::Recycle(std::move(a));
    EXPECT_EQ(raw->cleanups, 1);
    EXPECT_EQ(Pool::GetSize(), 1);
    auto b = Pool::GetObj();
    EXPECT_EQ(b.get(), raw);
    EXPECT_EQ(b->resets, 2);
    EXPECT_EQ(Pool::GetTotalCreated(), 1);

    Pool::SetmaxCount(0);
    Pool::Recycle(std::move(b));  // cleaned, then dropped at the cap
    EXPECT_EQ(Pool::GetSize(), 0);

    engine::LogCapture log;
    Pool::Recycle(nullptr);
    EXPECT_EQ(log.CountContaining("ObjectPoolUtils.Recycle"), 1u);

    // The cap belongs to the pool type and would stay at 0, so it is raised before the last round.
    // Cleanup then empties the pool and sets the created count back to 0.
    Pool::SetmaxCount(500);
    Pool::Recycle(Pool::GetObj());
    Pool::Cleanup();
    EXPECT_EQ(Pool::GetSize(), 0);
    EXPECT_EQ(Pool::GetTotalCreated(), 0);
}

}  // namespace
