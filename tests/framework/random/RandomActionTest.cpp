/*
 * Checks weighted choice with RandomAction and shuffled orders with RandomStep. A RandomAction is
 * built from RateAction entries, each a weight with a callback, and Invoke runs one of them with a
 * chance that follows its share of the total weight. Tally counts those runs, and the tests
 * compare the counts with the shares after a fixed seed. RandomStep holds steps, the value at each
 * position, and idxs, the position of each value; the two must stay inverse to each other through
 * shuffles and moves.
 */
#include "framework/random/RandomAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/random/Num.h"
#include "framework/random/RandomStep.h"

using namespace Tsrn;

namespace {

// Counts how often each entry of a weight list runs over many draws.
std::vector<int> Tally(const std::vector<float>& weights, int draws, std::shared_ptr<RandomAction>* keep = nullptr,
                       std::vector<std::shared_ptr<RateAction>>* entries = nullptr) {
    // Shared and captured by value in the callbacks, so entries handed out through keep or entries
    // can still run after this function has returned.
    auto counts = std::make_shared<std::vector<int>>(weights.size(), 0);
    std::vector<std::shared_ptr<RateAction>> list;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        list.push_back(std::make_shared<RateAction>(weights[k], Action<>([counts, k] { ++(*counts)[k]; })));
    }
    auto ra = std::make_shared<RandomAction>(list);
    for (int d = 0; d < draws; ++d) ra->Invoke();
    if (keep) *keep = ra;
    if (entries) *entries = list;
    return *counts;
}

TEST(RandomAction, weights_one_and_three_pick_the_second_three_times_in_four) {
    Num::Seed(1);
    const auto counts = Tally({1, 3}, 8000);
    EXPECT_EQ(counts[0] + counts[1], 8000);
    // The share is 3 / (1 + 3) = 0.75. Over 8000 draws its standard deviation is about 0.005, well
    // inside the margin.
    EXPECT_NEAR(counts[1] / 8000.0, 0.75, 0.03);
}

TEST(RandomAction, weight_zero_entry_is_never_picked) {
    Num::Seed(2);
    const auto counts = Tally({0, 2}, 2000);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 2000);
}

TEST(RandomAction, only_zero_weights_run_nothing) {
    Num::Seed(3);
    // The -4 counts as zero, so the total weight is zero and no entry can be picked.
    const auto counts = Tally({0, 0, -4}, 500);
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0}));
}

TEST(RandomAction, three_weights_follow_their_shares) {
    Num::Seed(4);
    // The weights add up to 10, which gives shares of 0.2, 0, 0.6 and 0.2; the zero between two
    // positive weights must not be hit.
    const auto counts = Tally({2, 0, 6, 2}, 10000);
    EXPECT_NEAR(counts[0] / 10000.0, 0.2, 0.03);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 10000.0, 0.6, 0.03);
    EXPECT_NEAR(counts[3] / 10000.0, 0.2, 0.03);
}

TEST(RandomAction, lowered_weight_still_picks_an_entry_every_round) {
    Num::Seed(5);
    auto counts = std::make_shared<std::vector<int>>(2, 0);
    std::vector<std::shared_ptr<RateAction>> list{
        std::make_shared<RateAction>(1.0f, Action<>([counts] { ++(*counts)[0]; })),
        std::make_shared<RateAction>(3.0f, Action<>([counts] { ++(*counts)[1]; })),
    };
    RandomAction ra(list);
    list[1]->Setrate(0.0f);  // the change event rebuilds the sums
    for (int d = 0; d < 1000; ++d) ra.Invoke();
    EXPECT_EQ((*counts)[0], 1000);
    EXPECT_EQ((*counts)[1], 0);
    // The total was 1 + 3 = 4 before the change. Had it stayed at 4, draws could fall beyond the
    // remaining weight and some rounds would run nothing.
    EXPECT_EQ(ra.rateLimit->max, 1.0f);
}

TEST(RandomAction, entries_outliving_their_random_action_can_still_change) {
    // The list keeps the entry alive after the RandomAction in the inner block is gone.
    std::vector<std::shared_ptr<RateAction>> list{std::make_shared<RateAction>(1.0f, nullptr)};
    { RandomAction ra(list); }
    list[0]->Setrate(2.0f);  // no subscriber left to reach freed memory
    EXPECT_EQ(list[0]->rate(), 2.0f);
}

TEST(RandomAction, weight_below_zero_is_stored_as_zero) {
    RateAction a(-2.0f, nullptr);
    EXPECT_EQ(a.rate(), 0.0f);
}

TEST(RandomStep, shuffle_is_a_permutation_with_its_inverse) {
    Num::Seed(6);
    RandomStep s(16);
    for (int round = 0; round < 20; ++round) {
        // Sorting a copy and finding 0 to 15 proves that each value occurs once. The first round
        // checks the state after construction, before the first Disarray.
        std::vector<int> sorted = s.steps;
        std::sort(sorted.begin(), sorted.end());
        for (int p = 0; p < 16; ++p) ASSERT_EQ(sorted[static_cast<std::size_t>(p)], p);
        for (int p = 0; p < 16; ++p) ASSERT_EQ(s.idxs[static_cast<std::size_t>(s.steps[static_cast<std::size_t>(p)])], p);
        s.Disarray();
    }
}

TEST(RandomStep, move_step_to_brings_a_value_to_a_position) {
    RandomStep s(5);
    // The first argument is the value, the second the position it should take.
    s.MoveStepTo(3, 0);
    EXPECT_EQ(s[0], 3);
    EXPECT_EQ(s.idxs[3], 0);
    // The value that had to leave position 0 needs its entry in idxs corrected too, so the whole
    // inverse is checked.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(s.idxs[static_cast<std::size_t>(s[p])], p);
}

TEST(RandomStep, reading_past_the_end_logs_and_gives_minus_one) {
    engine::LogCapture log;
    RandomStep s(2);
    s.Nxt();
    s.Nxt();
    // Two reads use up both positions. The third leaves idx at 2, and together with the index 7
    // below it accounts for the two log lines.
    EXPECT_EQ(s.Nxt(), -1);
    EXPECT_EQ(s.idx, 2);
    EXPECT_EQ(s[7], -1);
    EXPECT_EQ(log.CountContaining("RandomStep"), 2u);
}

TEST(RandomStep, text_lists_every_position) {
    RandomStep s(4);
    const std::string text = s.ToString();
    // The pattern leaves the order of values open and fixes just the form: four groups such as
    // "[0]:(2), ", the last one with its comma and space.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"((\[[0-3]\]:\([0-3]\), ){4})"))) << text;
    EXPECT_EQ(text.substr(0, 5), "[0]:(");
    EXPECT_EQ(text.substr(text.size() - 2), ", ");
}

TEST(RandomStep, for_visits_values_in_position_order) {
    RandomStep s(3);
    std::vector<int> seen;
    s.For([&seen](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, s.steps);
    // A null callback is accepted and does nothing.
    s.For(nullptr);
}

}  // namespace
