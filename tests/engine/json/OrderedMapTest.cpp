/*
 * Pins down the order in which the map enumerates its entries after inserts, overwrites, erasures
 * and a clear. Entries sit in slots, and a freed slot is reused before the map grows, so insertion
 * order holds only until something is erased. Most checks go through Keys, which records the
 * iteration order.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Map = engine::OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

TEST(OrderedMap, enumerates_in_insertion_order_not_key_order) {
    Map m;
    m.insert("zeta", 1);
    m.insert("alpha", 2);
    m["mid"] = 3;
    m.insert_or_assign("zeta", 9);  // a present key keeps its place
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(*m.get("zeta"), 9);
    EXPECT_FALSE(m.insert("alpha", 5).second);  // insert never overwrites
    EXPECT_EQ(m.at("alpha"), 2);
    EXPECT_EQ(m.get("none"), nullptr);
}

// With slots a0 b1 c2 d3, erasing b then d frees 1 then 3. x lands in 3, y in 1 and z in a new
// slot 4.
TEST(OrderedMap, next_insertion_takes_the_most_recently_freed_slot) {
    Map m{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    m.erase("b");
    m.erase("d");
    m.insert("x", 5);  // takes d's slot (freed last)
    m.insert("y", 6);  // takes b's slot
    m.insert("z", 7);  // appended
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"a", "y", "c", "x", "z"}));
    EXPECT_EQ(m.size(), 5u);
    EXPECT_FALSE(m.contains("b"));
}

TEST(OrderedMap, erase_while_iterating_visits_the_rest) {
    Map m{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    // erase hands back the following position, so the loop must not advance again after it. The
    // even values b and d go.
    for (auto it = m.begin(); it != m.end();) it = it->second % 2 == 0 ? m.erase(it) : std::next(it);
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"a", "c"}));
    m.clear();
    EXPECT_TRUE(m.empty());
    // Slots used before the clear leave no trace in the order.
    m.insert("q", 1);
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"q"}));
}

TEST(OrderedMap, equality_counts_order) {
    Map a{{"a", 1}, {"b", 2}};
    Map b{{"b", 2}, {"a", 1}};
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == (Map{{"a", 1}, {"b", 2}}));
}

}  // namespace
