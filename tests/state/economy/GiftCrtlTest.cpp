// Gift fragments: the weighted draws, the lists on show and their stored text, grants and losses.
#include "state/GiftCrtl.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ChildProcess.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "framework/json/JsObjTool.h"
#include "framework/json/JsonHelper.h"
#include "framework/random/Num.h"
#include "state/GiftData.h"

namespace {

using engine::Prefs;
using Rows = GiftCrtl::Rows;

// Arguments follow the table's column order: Id, NeedCount, bubble weight, spin weight. The
// made-up name holds a blank on purpose: Row(4, ...) is "gift 4" here but "gift4" once the list
// writer has stored it.
GiftFragmentRescouse Row(std::int32_t id, std::int32_t need, std::int32_t puzzle, std::int32_t spin) {
    return GiftFragmentRescouse{id, "gift " + std::to_string(id), need, puzzle, spin};
}

std::vector<std::int32_t> Ids(const Rows& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) ids.push_back(row.Id);
    return ids;
}

// A fragment table in place of the shipped one.
void UseTable(const std::string& json) {
    // The text is registered under the table's own resource path, so a test has to call this
    // before the first EnsureStarted or AllRows that should see the new rows.
    engine::Resources::Register<engine::TextAsset>("Table/table/GiftFragmentRescouse",
                                                   std::make_shared<engine::TextAsset>("GiftFragmentRescouse", json));
}

class GiftCrtlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Prefs::Use(nullptr);
        // A fixed seed before each test makes the random draws, and with them the measured shares,
        // repeat from run to run.
        Tsrn::Num::Seed(20261229);
    }
    void TearDown() override { Prefs::Use(nullptr); }
};

// --- the draw and its filter ---

struct DrawCase {
    const char* name;
    Rows list;
    // Pieces already held, by fragment id; an id left out has nothing stored for it.
    std::map<std::int32_t, std::int32_t> held;
    WeightsType type;
    std::int32_t count;
    // True applies the near-completion filter, which turns away a fragment by its held pieces;
    // false draws whatever the counts are.
    bool limt;
    std::vector<std::int32_t> expected;  // ids, sorted (draw order is random)
};

class GiftDrawTest : public GiftCrtlTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(GiftDrawTest, draws_stay_inside_their_candidates) {
    const DrawCase& c = GetParam();
    // "GiftFragment-<id>" is the key the held count lives under, so writing it directly sets up
    // the filter without going through a grant.
    for (const auto& [id, count] : c.held) Prefs::SetInt("GiftFragment-" + std::to_string(id), count);
    // One random draw could match by luck. Twenty rounds give a wrongly admitted candidate, such
    // as a row of weight 0, more chances to show up.
    for (int round = 0; round < 20; ++round) {
        std::vector<std::int32_t> ids = Ids(GiftCrtl::GetFragmentsAsWeights(c.list, c.type, c.count, c.limt));
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.expected) << c.name;
    }
}

// With the limit on, a bubble needs held < NeedCount - 2 and a spin held < NeedCount - 1. At
// NeedCount 20, 17 passes for a bubble and 18 does not, while 18 still passes for a spin. Fragment
// 10 is exempt (500 held of 10) and may win again and again, so it fills six places alone when 19
// and 30 of 20 shut out the others. Other fragments win at most once per draw, so six asked from
// two rows gives two. A negative count, an unknown type or no positive weight gives an empty
// result, not an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, GiftDrawTest,
    ::testing::Values(
        // 18 held of 20: below 19 for the spin, not below 18 for bubbles.
        DrawCase{"spin_takes_18_of_20", {Row(3, 20, 5, 5)}, {{3, 18}}, WeightsType::LuckySpin, 1, true, {3}},
        DrawCase{"bubble_refuses_18_of_20", {Row(3, 20, 5, 5)}, {{3, 18}}, WeightsType::PuzzleBubble, 1, true, {}},
        DrawCase{"no_limit_takes_it", {Row(3, 20, 5, 5)}, {{3, 18}}, WeightsType::PuzzleBubble, 1, false, {3}},
        DrawCase{"bubble_takes_17_of_20", {Row(3, 20, 5, 5)}, {{3, 17}}, WeightsType::PuzzleBubble, 1, true, {3}},
        DrawCase{"only_10_passes_six_times",
                 {Row(1, 20, 5, 5), Row(2, 20, 5, 5), Row(10, 10, 5, 5)},
                 {{1, 19}, {2, 30}, {10, 500}},
                 WeightsType::PuzzleBubble, 6, true, {10, 10, 10, 10, 10, 10}},
        DrawCase{"no_positive_weight", {Row(1, 20, 0, 0), Row(2, 20, -3, 0)}, {}, WeightsType::PuzzleBubble, 3,
                 true, {}},
        DrawCase{"empty_list", {}, {}, WeightsType::LuckySpin, 6, true, {}},
        DrawCase{"zero_weight_never_wins", {Row(1, 20, 0, 0), Row(2, 20, 7, 0)}, {}, WeightsType::PuzzleBubble, 2,
                 true, {2}},
        DrawCase{"other_type_weighs_nothing", {Row(1, 20, 5, 5)}, {}, static_cast<WeightsType>(7), 2, true, {}},
        DrawCase{"count_below_one", {Row(1, 20, 5, 5)}, {}, WeightsType::LuckySpin, -2, true, {}},
        DrawCase{"a_short_draw", {Row(1, 20, 5, 5), Row(2, 20, 5, 5)}, {}, WeightsType::LuckySpin, 6, true, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftCrtlTest, a_draw_of_six_repeats_no_fragment_but_10) {
    const Rows all = GiftCrtl::AllRows();
    // The tests below index into the shipped rows and count on nine fragments besides 10, so a
    // table of another size stops this test here.
    ASSERT_EQ(all.size(), 10u);
    for (int round = 0; round < 500; ++round) {
        for (WeightsType type : {WeightsType::PuzzleBubble, WeightsType::LuckySpin}) {
            const Rows six = GiftCrtl::GetFragmentsAsWeights(all, type, 6, true);
            ASSERT_EQ(six.size(), 6u);
            std::set<std::int32_t> seen;
            for (const auto& row : six) {
                // Fragment 10 stays in the pool after it wins, so its repeats are legal and are
                // left out of the duplicate check.
                if (row.Id == 10) continue;
                // insert reports false in second when the id was already there, which is how a
                // repeat within one draw is caught.
                EXPECT_TRUE(seen.insert(row.Id).second) << row.Id;
            }
        }
    }
}

// The shares of 100,000 one-fragment draws over the shipped table match the weights (within 0.5 points).
void ExpectShares(WeightsType type, const std::set<std::int32_t>& heldBack) {
    const Rows all = GiftCrtl::AllRows();
    // Held-back rows are left out of the total, because the remaining weights share the whole 100
    // percent. With weights 5, 5 and 10 and one 5 held back, the others are expected at 33.3 and
    // 66.7.
    double total = 0;
    for (const auto& row : all)
        if (!heldBack.count(row.Id)) total += GiftCrtl::GetWeights(row, type);
    std::map<std::int32_t, int> hits;
    // At this count the standard deviation of a 50 percent share is about 0.16 points, so the 0.5
    // tolerance is a little over three deviations. Fewer draws would need a wider tolerance.
    constexpr int kDraws = 100000;
    for (int n = 0; n < kDraws; ++n) {
        const Rows one = GiftCrtl::GetFragmentsAsWeights(all, type, 1, true);
        // one[0] below needs a non-empty result. On failure this leaves the helper only, and the
        // calling test goes on with its next call.
        ASSERT_EQ(one.size(), 1u);
        ++hits[one[0].Id];
    }
    for (const auto& row : all) {
        const double expected = heldBack.count(row.Id) ? 0.0 : 100.0 * GiftCrtl::GetWeights(row, type) / total;
        // hits[row.Id] creates a 0 for a fragment that never won, so held-back rows are compared
        // as well. For them the tolerance still admits up to 500 wins in 100,000.
        EXPECT_NEAR(100.0 * hits[row.Id] / kDraws, expected, 0.5) << "fragment " << row.Id;
    }
}

TEST_F(GiftCrtlTest, one_fragment_draws_follow_the_weights_of_both_columns) {
    ExpectShares(WeightsType::PuzzleBubble, {});
    ExpectShares(WeightsType::LuckySpin, {});
}

// 19 is the lowest count that both columns refuse at NeedCount 20, since the spin still accepts
// 18.
TEST_F(GiftCrtlTest, a_fragment_near_completion_drops_out_and_the_rest_renormalise) {
    Prefs::SetInt("GiftFragment-1", 19);  // NeedCount 20: held back from both columns
    ExpectShares(WeightsType::PuzzleBubble, {1});
    ExpectShares(WeightsType::LuckySpin, {1});
}

// --- the lists on show ---

TEST_F(GiftCrtlTest, a_fresh_install_draws_both_lists_and_stores_nothing) {
    // With no stored lists, starting draws six for each list in memory. The keys stay absent until
    // a list is renewed, so a list drawn this way is not yet kept for the next start.
    GiftCrtl::EnsureStarted();
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow.size(), 6u);
    EXPECT_EQ(GiftCrtl::LuckySpinInShow.size(), 6u);
    EXPECT_FALSE(Prefs::HasKey(GiftCrtl::kPuzzleBubbleKey));
    EXPECT_FALSE(Prefs::HasKey(GiftCrtl::kLuckySpinKey));
    // The public list is the ten table rows without fragment 10, while dicGiftData holds all ten.
    EXPECT_EQ(GiftCrtl::PublicGiftList.size(), 9u);
    for (const auto& row : GiftCrtl::PublicGiftList) EXPECT_NE(row.Id, 10);
    EXPECT_EQ(GiftCrtl::dicGiftData.size(), 10u);
}

TEST_F(GiftCrtlTest, flushing_a_full_list_writes_nothing_and_a_renewal_stores_its_text) {
    GiftCrtl::EnsureStarted();
    // The list already has the six entries asked for and the last argument does not force a
    // renewal, so nothing is drawn or stored.
    GiftCrtl::FlushFragmentsToShow(WeightsType::LuckySpin, 6, false);
    EXPECT_FALSE(Prefs::HasKey(GiftCrtl::kLuckySpinKey));
    // A type that is neither bubble nor spin has no list, so even a forced renewal writes neither
    // key.
    GiftCrtl::FlushFragmentsToShow(static_cast<WeightsType>(3), 6, true);
    EXPECT_FALSE(Prefs::HasKey(GiftCrtl::kLuckySpinKey));
    EXPECT_FALSE(Prefs::HasKey(GiftCrtl::kPuzzleBubbleKey));

    for (WeightsType type : {WeightsType::LuckySpin, WeightsType::PuzzleBubble}) {
        GiftCrtl::FlushFragmentsToShow(type, 6, true);
        const Rows& list = type == WeightsType::LuckySpin ? GiftCrtl::LuckySpinInShow : GiftCrtl::PuzzleBubbleInShow;
        const char* key = type == WeightsType::LuckySpin ? GiftCrtl::kLuckySpinKey : GiftCrtl::kPuzzleBubbleKey;
        const std::string text = Prefs::GetString(key);
        // The list in memory and the stored text must describe the same draw, because the next
        // start shows what the text says.
        EXPECT_EQ(text, Tsrn::JsObjTool::ToJs(list));
        // The writer's layout drops blanks inside texts too, so names read back without them.
        Rows expected = list;
        for (auto& row : expected) std::erase(*row.Name, ' ');
        EXPECT_EQ(Tsrn::JsonHelper::FromJson<Rows>(std::string_view(text)), expected);
    }
    // A list that is not of the asked length is renewed without being asked.
    GiftCrtl::LuckySpinInShow.pop_back();
    // Five entries against the six asked for is enough to trigger a renewal, and that renewal is
    // stored just like a forced one.
    GiftCrtl::FlushFragmentsToShow(WeightsType::LuckySpin, 6, false);
    EXPECT_EQ(GiftCrtl::LuckySpinInShow.size(), 6u);
    EXPECT_EQ(Prefs::GetString(GiftCrtl::kLuckySpinKey), Tsrn::JsObjTool::ToJs(GiftCrtl::LuckySpinInShow));
}

TEST_F(GiftCrtlTest, the_stored_layout_is_the_framework_writers) {
    // Pins the exact text: tabs for depth, no blank after a colon, the blank in "gift 4" dropped,
    // and a line break after the closing bracket. An empty list keeps the same frame, as the
    // empty-table test shows.
    const std::string text = GiftCrtl::ListText({Row(4, 50, 10, 10)});
    EXPECT_EQ(text,
              "[\n\t{\n\t\t\"Id\":4,\n\t\t\"Name\":\"gift4\",\n\t\t\"NeedCount\":50,\n\t\t\"WeightsOfPuzzleBubble\":10,"
              "\n\t\t\"WeightsOfLuckySpin\":10\n\t}\n]\n");
}

// Fragment 4 on show in the first slot, beside five others.
void ShowFour() {
    // Starting fills the bubble list itself, so it has to come before the assignment below, which
    // would otherwise be overwritten.
    GiftCrtl::EnsureStarted();
    const Rows all = GiftCrtl::AllRows();
    // Rows are in id order, so index 3 is fragment 4 and index 9 is fragment 10. The slots hold 4,
    // 1, 2, 3, 5 and 10, which leaves 6 to 9 off show as possible replacements.
    GiftCrtl::PuzzleBubbleInShow = {all[3], all[0], all[1], all[2], all[4], all[9]};
}

TEST_F(GiftCrtlTest, try_remove_replaces_a_nearly_complete_bubble_once_and_never_by_itself) {
    ShowFour();
    // Neither call may change or store anything: fragment 10 is not replaced by this path, and 4
    // is far from complete.
    GiftCrtl::TryRemovePuzzleBubble(10);
    GiftCrtl::TryRemovePuzzleBubble(4);  // 0 of 50 held
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow[0].Id, 4);
    EXPECT_FALSE(Prefs::HasKey(GiftCrtl::kPuzzleBubbleKey));

    Prefs::SetInt("GiftFragment-4", 47);
    GiftCrtl::TryRemovePuzzleBubble(4);
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow[0].Id, 4) << "47 is below NeedCount - 2";

    // Even 1000 pieces do not make fragment 10 count as nearly complete.
    Prefs::SetInt("GiftFragment-10", 1000);
    GiftCrtl::TryRemovePuzzleBubble(10);
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow[5].Id, 10);

    // Fragment 4 needs 50, so 48 is the first count that is no longer below NeedCount - 2, and the
    // bubble is replaced.
    Prefs::SetInt("GiftFragment-4", 48);
    GiftCrtl::TryRemovePuzzleBubble(4);
    // A copy, so that the second call can be compared with the state before it.
    const Rows after = GiftCrtl::PuzzleBubbleInShow;
    ASSERT_EQ(after.size(), 6u);
    EXPECT_NE(after[0].Id, 4);
    // The new bubble is 10 or a fragment not on show before.
    EXPECT_TRUE(after[0].Id == 10 || after[0].Id >= 6) << after[0].Id;
    EXPECT_EQ(Prefs::GetString(GiftCrtl::kPuzzleBubbleKey), Tsrn::JsObjTool::ToJs(after));
    // Fragment 4 is no longer on show: a second call changes nothing.
    GiftCrtl::TryRemovePuzzleBubble(4);
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow, after);
}

TEST_F(GiftCrtlTest, select_grants_a_piece_and_replaces_the_bubble_in_its_slot) {
    ShowFour();
    // One call does two things: it adds a piece of fragment 1 and draws a new bubble into slot 1.
    // Being near completion is not required here, and the other slots keep their fragments.
    GiftCrtl::SelectPuzzleBubble(1);
    EXPECT_EQ(GiftData::GetGiftFragmentCount(1), 1);
    ASSERT_EQ(GiftCrtl::PuzzleBubbleInShow.size(), 6u);
    EXPECT_NE(GiftCrtl::PuzzleBubbleInShow[1].Id, 1);
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow[0].Id, 4);
    EXPECT_EQ(Prefs::GetString(GiftCrtl::kPuzzleBubbleKey), Tsrn::JsObjTool::ToJs(GiftCrtl::PuzzleBubbleInShow));
}

TEST_F(GiftCrtlTest, with_nothing_to_draw_the_old_bubble_stays_and_nothing_is_written) {
    UseTable(R"({"list":[{"Id":1,"Name":"a","NeedCount":20,"WeightsOfPuzzleBubble":5,"WeightsOfLuckySpin":5},
                          {"Id":2,"Name":"b","NeedCount":20,"WeightsOfPuzzleBubble":5,"WeightsOfLuckySpin":5}]})");
    GiftCrtl::EnsureStarted();
    // Both rows of the table are on show and there is no fragment 10 to fall back on, so a
    // replacement has no candidate left.
    GiftCrtl::PuzzleBubbleInShow = {Row(1, 20, 5, 5), Row(2, 20, 5, 5)};
    engine::LogCapture log;
    // An empty draw must leave the slot as it was. Clearing it would shorten the list, and storing
    // it would create a key for a change that did not happen.
    GiftCrtl::UpdatePuzzleBubble(1);
    EXPECT_EQ(Ids(GiftCrtl::PuzzleBubbleInShow), (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(Prefs::HasKey(GiftCrtl::kPuzzleBubbleKey));
    EXPECT_TRUE(log.Contains("nothing to draw"));
}

// --- pieces held ---

TEST_F(GiftCrtlTest, pieces_never_go_below_zero_and_additions_saturate) {
    Prefs::SetInt("GiftFragment-10", 12);
    EXPECT_TRUE(GiftCrtl::LoseGiftFragment(10, 10));
    EXPECT_EQ(GiftData::GetGiftFragmentCount(10), 2);

    Prefs::SetInt("GiftFragment-10", 9);
    engine::LogCapture log;
    // A loss larger than the holding is refused whole: 9 pieces stay 9 and are not cut down to 0.
    EXPECT_FALSE(GiftCrtl::LoseGiftFragment(10, 10));
    EXPECT_EQ(GiftData::GetGiftFragmentCount(10), 9);
    EXPECT_FALSE(GiftCrtl::LoseGiftFragment(10, -1));
    GiftCrtl::RewardGiftFragment(10, -5);
    EXPECT_EQ(GiftData::GetGiftFragmentCount(10), 9);
    // One error for each refused call: the loss of 10 from 9, the loss of -1 and the reward of -5.
    // The loss that worked came before the capture began.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);

    // Two grants of 2147483000 add up to 4294966000, beyond a 32-bit count, so the sum stops at
    // 2147483647 instead of wrapping to a negative number.
    GiftCrtl::RewardGiftFragment(3, 2147483000);
    GiftCrtl::RewardGiftFragment(3, 2147483000);
    EXPECT_EQ(GiftData::GetGiftFragmentCount(3), 2147483647);
}

// --- stored lists that do not read, and short tables ---

struct StoredCase {
    const char* name;
    const char* text;
};

class GiftStoredTest : public GiftCrtlTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(GiftStoredTest, an_unreadable_list_is_kept_aside_and_a_fresh_draw_shown) {
    // The text has to be in the store before EnsureStarted, which is where stored lists are read.
    Prefs::SetString(GiftCrtl::kPuzzleBubbleKey, GetParam().text);
    GiftCrtl::EnsureStarted();
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow.size(), 6u);
    for (const auto& row : GiftCrtl::PuzzleBubbleInShow) EXPECT_GE(row.Id, 1);
    // The replacement draw lives in memory only. The unread text stays under its own key and is
    // also copied to the key with ".bad" added, so nothing the player had stored is lost by
    // starting.
    EXPECT_EQ(Prefs::GetString(GiftCrtl::kPuzzleBubbleKey), GetParam().text) << "the stored text is kept";
    EXPECT_EQ(Prefs::GetString(std::string(GiftCrtl::kPuzzleBubbleKey) + ".bad"), GetParam().text);
}

// The first text is not JSON at all. The others are valid JSON of the wrong shape: a null in place
// of a row, an Id given as text, and an object where a list belongs.
INSTANTIATE_TEST_SUITE_P(Cases, GiftStoredTest,
                         ::testing::Values(StoredCase{"garbage", "garbage"}, StoredCase{"null_element", "[null]"},
                                           StoredCase{"text_id", R"([{"Id":"4","Name":"x","NeedCount":50}])"},
                                           StoredCase{"no_list", R"({"Id":4})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftCrtlTest, short_and_missing_tables_give_short_lists_without_a_crash) {
    // Nine rows, ids 1 to 9, leave fragment 10 out. The start logs a table error but still draws
    // six, because nine different fragments are enough.
    std::string nine = "{\"list\":[";
    for (int id = 1; id <= 9; ++id)
        nine += (id > 1 ? "," : "") + std::string("{\"Id\":") + std::to_string(id) +
                ",\"Name\":\"n\",\"NeedCount\":20,\"WeightsOfPuzzleBubble\":5,\"WeightsOfLuckySpin\":5}";
    UseTable(nine + "]}");
    engine::LogCapture log;
    GiftCrtl::EnsureStarted();
    EXPECT_EQ(GiftCrtl::PublicGiftList.size(), 9u);
    EXPECT_TRUE(log.Contains("table error--"));
    EXPECT_EQ(GiftCrtl::PuzzleBubbleInShow.size(), 6u);
}

TEST_F(GiftCrtlTest, an_empty_table_gives_empty_lists) {
    UseTable("{\"list\":[]}");
    GiftCrtl::EnsureStarted();
    EXPECT_TRUE(GiftCrtl::PuzzleBubbleInShow.empty());
    // A forced renewal over an empty table stores an empty list as text, so the key exists
    // afterwards.
    GiftCrtl::FlushFragmentsToShow(WeightsType::PuzzleBubble, 6, true);
    EXPECT_EQ(Prefs::GetString(GiftCrtl::kPuzzleBubbleKey), "[\n]\n");
}

TEST_F(GiftCrtlTest, fragment_10_at_weight_0_leaves_the_draw_short) {
    UseTable(R"({"list":[{"Id":1,"Name":"a","NeedCount":20,"WeightsOfPuzzleBubble":5,"WeightsOfLuckySpin":5},
                          {"Id":10,"Name":"c","NeedCount":10,"WeightsOfPuzzleBubble":0,"WeightsOfLuckySpin":0}]})");
    // Fragment 1 is held back at 19 of 20. Fragment 10 escapes that limit but not its weight of 0,
    // so no candidate is left and the result is empty.
    Prefs::SetInt("GiftFragment-1", 19);
    EXPECT_TRUE(GiftCrtl::GetFragmentsAsWeights(GiftCrtl::AllRows(), WeightsType::PuzzleBubble, 1, true).empty());
}

// --- a second life ---

constexpr const char* kStoreVariable = "WK_GIFT_RESTART_STORE";
// Carries the ids the child must show: the bubble list, a bar, then the spin list, as in
// "4,1,|2,3,".
constexpr const char* kExpectedVariable = "WK_GIFT_RESTART_IDS";

// Keeps the order of the slots, so the restart test also notices the same six fragments in a
// different order.
std::string IdText(const Rows& rows) {
    std::string text;
    for (const auto& row : rows) text += std::to_string(row.Id) + ",";
    return text;
}

// Uses no fixture, so the setup above does not run and the log sink and the store are set by hand.
// The store is a real file, because a second process has to read what this one wrote.
TEST(GiftCrtlRestart, a_second_life_shows_the_same_six) {
    engine::Debug::SetStderrSink(false);
    const std::filesystem::path dir =
        std::filesystem::path(WK_BINARY_DIR) / "tmp" / ("gift-restart-" + std::to_string(getpid()));
    // Process ids are reused, so a folder left by an earlier run could carry the same name.
    std::filesystem::remove_all(dir);
    const std::filesystem::path store = dir / "prefs.db";
    Prefs::Use(engine::SqliteStore::Open(store));
    GiftCrtl::EnsureStarted();
    // The first draw is not stored, so both lists need a forced renewal before a second life can
    // find them.
    GiftCrtl::FlushFragmentsToShow(WeightsType::PuzzleBubble, 6, true);
    GiftCrtl::FlushFragmentsToShow(WeightsType::LuckySpin, 6, true);
    const std::string expected = IdText(GiftCrtl::PuzzleBubbleInShow) + "|" + IdText(GiftCrtl::LuckySpinInShow);
    // Takes the store out of use before the child process opens the same file.
    Prefs::Use(nullptr);

    EXPECT_EQ(test_common::RunThisBinaryOn("GiftCrtlRestart.SecondLife",
                                           {{kStoreVariable, store.string()}, {kExpectedVariable, expected}}),
              0);
    std::filesystem::remove_all(dir);
}

// The child half of the test above. In an ordinary run the variable is not set and the test skips
// itself.
TEST(GiftCrtlRestart, SecondLife) {
    const char* store = std::getenv(kStoreVariable);
    if (store == nullptr) GTEST_SKIP() << "run by a_second_life_shows_the_same_six";
    Prefs::Use(engine::SqliteStore::Open(store));
    Tsrn::Num::Seed(1);  // another source: the lists must come from the store, not from a repeated draw
    GiftCrtl::EnsureStarted();
    EXPECT_EQ(IdText(GiftCrtl::PuzzleBubbleInShow) + "|" + IdText(GiftCrtl::LuckySpinInShow),
              std::getenv(kExpectedVariable));
    Prefs::Use(nullptr);
    // The parent sees nothing but the exit code, so a failed comparison has to end the process
    // with a value other than 0.
    if (::testing::Test::HasFailure()) std::exit(1);
}

}  // namespace
