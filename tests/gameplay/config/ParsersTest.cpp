// The controller's text parsers, template look-ups and the level check.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "state/GameData.h"
#include "tests/gameplay/config/ConfigFixture.h"

namespace config_test {
namespace {

using Ints = std::vector<std::int32_t>;

// -1 is both a normal draw, as in "-3,-1", and the answer for unreadable text, so the error column
// is what tells the two apart.
struct RangeCase {
    std::string text;
    std::set<std::int32_t> values;  // every value the draw may give; all of them are reached
    std::string error;              // a fragment of the error line, empty for none
};

// Both ends of a range belong to the draw, and blanks around a number are ignored. Each case
// compares the whole set of values seen in 200 draws: if "2, 4" is drawn evenly, the chance of
// leaving out one of its three values is about 3 x (2/3)^200, too small to matter.
TEST_F(ConfigTest, GetRamdomValue_parses_ranges_and_single_numbers) {
    const std::vector<RangeCase> cases = {
        {"2, 4", {2, 3, 4}, ""},
        {"7", {7}, ""},
        {" 12 ", {12}, ""},
        {"-3,-1", {-3, -2, -1}, ""},
        {"5,5", {5}, ""},
        {"1,2,3", {-1}, "table error--GetRangeRamdomValue：1,2,3"},
        {"a,3", {-1}, "table error--GetRangeRamdomValue：a,3"},
        {"", {-1}, "table error--GetRangeRamdomValue："},
        {"4;6", {-1}, "table error--GetRangeRamdomValue：4;6"},
    };
    auto ctl = Make();
    for (const auto& c : cases) {
        // A capture per case keeps the counts apart. The empty text needs this most: its fragment
        // is the bare prefix of the other error lines, so those from "1,2,3" and "a,3" would be
        // counted with its own 200.
        engine::LogCapture log;
        std::set<std::int32_t> seen;
        for (int i = 0; i < 200; ++i) seen.insert(ctl->GetRamdomValue(c.text));
        EXPECT_EQ(seen, c.values) << c.text;
        if (c.error.empty()) {
            EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << c.text;
        } else {
            EXPECT_EQ(log.CountContaining(c.error), 200u) << c.text;
        }
    }
}

struct ListCase {
    std::string text;
    std::int32_t atLeast;
    Ints expected;
    std::size_t errors;
};

// Padding repeats the last part until there are atLeast parts, and it counts parts of the text,
// not readable numbers. "40,x" with 3 stands for 40, x, x, which leaves {40} and two errors, so
// the result can be shorter than atLeast. Empty text counts as one bad part, hence two errors for
// 2 and one for 0.
TEST_F(ConfigTest, GetBarrierList_pads_with_the_last_part_and_leaves_out_bad_parts) {
    const std::vector<ListCase> cases = {
        {"3,5", 4, {3, 5, 5, 5}, 0},
        {"3,5", 0, {3, 5}, 0},
        {"1, 2 ,3", 2, {1, 2, 3}, 0},
        {"4", 3, {4, 4, 4}, 0},
        {"", 2, {}, 2},
        {"", 0, {}, 1},
        {"1,x,3", 0, {1, 3}, 1},
        {"40,x", 3, {40}, 2},  // the padding part is the bad one, so it is left out each time
    };
    auto ctl = Make();
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(ctl->GetBarrierList(c.text, c.atLeast), c.expected) << c.text << " / " << c.atLeast;
        EXPECT_EQ(log.CountContaining("table error--GetBarrierList: strBarrier(" + c.text + ")"), c.errors) << c.text;
    }
}

// Bad parts drop out and the rest close up, so an entry's index need not match its place in the
// text: "1,,2" gives {1, 2}. When no number is left, an empty-result line is logged on top of the
// part errors.
TEST_F(ConfigTest, GetQueueValue_and_GetFloatQueueValue_keep_the_good_parts) {
    auto ctl = Make();
    struct IntCase {
        std::string text;
        Ints expected;
        std::size_t partErrors;
        bool emptyError;
    };
    for (const IntCase& c : std::vector<IntCase>{{"3,3,4", {3, 3, 4}, 0, false},
                                                 {" 2, 5 ", {2, 5}, 0, false},
                                                 {"1,,2", {1, 2}, 1, false},
                                                 {"", {}, 1, true},
                                                 {"x,y", {}, 2, true}}) {
        engine::LogCapture log;
        EXPECT_EQ(ctl->GetQueueValue(c.text), c.expected) << c.text;
        EXPECT_EQ(log.CountContaining("table error--GetSequeueRamdomValue parse：" + c.text), c.partErrors) << c.text;
        EXPECT_EQ(log.Contains("table error--GetSequeueRamdomValue：" + c.text), c.emptyError) << c.text;
    }
    // The floats are compared with ==, so a parsed "0.9" has to be the very float of the literal
    // 0.9f. "1,5;2" splits at the comma only, which makes "5;2" one bad part rather than a 5.
    struct FloatCase {
        std::string text;
        std::vector<float> expected;
        std::size_t errors;  // part errors plus the empty-result line
    };
    for (const FloatCase& c : std::vector<FloatCase>{{"1, 0.9,1.25", {1.0f, 0.9f, 1.25f}, 0},
                                                     {"0.5", {0.5f}, 0},
                                                     {"1,abc", {1.0f}, 1},
                                                     {"1,5;2", {1.0f}, 1},
                                                     {"x", {}, 2}}) {
        engine::LogCapture log;
        EXPECT_EQ(ctl->GetFloatQueueValue(c.text), c.expected) << c.text;
        EXPECT_EQ(log.CountContaining("table error--GetSequeueRamdomValue"), c.errors) << c.text;
    }
}

// The fallbacks differ: an unknown id gives the first row, or null from the WithNull form, while
// an unknown hardness draws from the whole table. A caller of the other look-ups may therefore get
// a row that does not match its request.
TEST_F(ConfigTest, template_lookups_fall_back_as_documented) {
    auto ctl = Make();
    ctl->template_.list = Rows<Template>({Tpl(10, 0), Tpl(11, 1), Tpl(12, 1), Tpl(13, 2)});
    engine::LogCapture log;
    EXPECT_EQ(ctl->GetTemplateByID(12)->Template_ID, 12);
    EXPECT_EQ(ctl->GetTemplateByID(99)->Template_ID, 10);
    EXPECT_TRUE(log.Contains("table error--GetTemplateByID：id(99)"));
    EXPECT_EQ(ctl->GetTemplateByIDWithNull(99), nullptr);
    EXPECT_TRUE(log.Contains("table error--GetTemplateByIDWithNull：id(99)"));
    // The row handed out is the table's own object.
    EXPECT_EQ(ctl->GetTemplateByID(11).get(), (*ctl->template_.list)[1].get());

    std::set<std::int32_t> hardOne, anyHardness;
    for (int i = 0; i < 200; ++i) {
        hardOne.insert(ctl->GetTemplateByHardness(1)->Template_ID);
        anyHardness.insert(ctl->GetTemplateByHardness(7)->Template_ID);
    }
    EXPECT_EQ(hardOne, (std::set<std::int32_t>{11, 12}));
    EXPECT_EQ(anyHardness, (std::set<std::int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(log.CountContaining("table error--GetTemplateByHardness: hardness(7)"), 200u);
}

struct ProtectCase {
    const char* name;
    EGameScene scene;
    Ints barriers, speeds, rules;
    std::int32_t scenePrefab;
    Ints expectBarriers, expectRules;
    std::int32_t expectPrefab;
    std::vector<std::string> lines;  // error or warning lines expected
};

// Group ids run from 0 to 29, and one outside on either side becomes 29, so -1 does not turn into
// 0. A move rule of 7 and a variant of 0, 5 or -2 become 1. A speed of 5 is reported but kept. For
// the carousel, BarrierGroup is cut to its first entry while Move_Rule and Rotate_Speed keep
// three, so the lists can differ in length afterwards.
TEST_F(ConfigTest, LevelConfigErrorProtect_clamps_ring_values_and_the_scene_variant) {
    // The log names the level after the completed one: 41 here gives level(42) in the carousel
    // case.
    GameData::SetCompleteLevel(41);
    const std::vector<ProtectCase> cases = {
        {"in range", EGameScene::DiamondTower, {0, 29}, {10, 90}, {1, 5}, 4, {0, 29}, {1, 5}, 4, {}},
        {"move rule 7", EGameScene::DiamondTower, {3}, {30}, {7}, 1, {3}, {1}, 1,
         {"table error--LevelConfigErrorProtect: Move_Rule (7)"}},
        {"barrier ids", EGameScene::DiamondTower, {-1, 30}, {30, 30}, {1, 1}, 1, {29, 29}, {1, 1}, 1,
         {"table error--LevelConfigErrorProtect: BarrierGroup id (-1)",
          "table error--LevelConfigErrorProtect: BarrierGroup id (30)"}},
        {"slow ring stays", EGameScene::DiamondTower, {2}, {5}, {1}, 1, {2}, {1}, 1,
         {"table error--LevelConfigErrorProtect: Rotate_Speed (5)"}},
        {"variant 0", EGameScene::DiamondTower, {2}, {30}, {1}, 0, {2}, {1}, 1,
         {"table error--LevelConfigErrorProtect: appearanceControl.Scene_Prefab (0)"}},
        {"variant 5", EGameScene::DiamondTower, {2}, {30}, {1}, 5, {2}, {1}, 1,
         {"table error--appearanceControl.Scene_Prefab: (5)",
          "table error--LevelConfigErrorProtect: appearanceControl.Scene_Prefab (5)"}},
        {"no rings still fixes the variant", EGameScene::DiamondTower, {}, {}, {}, -2, {}, {}, 1,
         {"table error--LevelConfigErrorProtect: appearanceControl.Scene_Prefab (-2)"}},
        {"carousel keeps one ring", EGameScene::Carousel, {4, 5, 6}, {30, 30, 30}, {1, 1, 1}, 2, {4}, {1, 1, 1}, 2,
         {"table error--LevelConfigErrorProtect: BarrierGroup Count (3), level(42)"}},
    };
    auto ctl = Make();
    for (const auto& c : cases) {
        // The check writes the corrected variant through the shared pointer, so each case needs a
        // row of its own.
        auto row = std::make_shared<AppearanceControl>();
        row->Scene_Prefab = c.scenePrefab;
        LevelConfig in;
        in.gameScene = c.scene;
        in.BarrierGroup = c.barriers;
        in.Rotate_Speed = c.speeds;
        in.Rotate_direct = c.speeds;
        in.Move_Rule = c.rules;
        in.appearanceControl = row;
        engine::LogCapture log;
        const LevelConfig out = ctl->LevelConfigErrorProtect(in);
        EXPECT_EQ(out.BarrierGroup, c.expectBarriers) << c.name;
        EXPECT_EQ(out.Move_Rule, c.expectRules) << c.name;
        EXPECT_EQ(out.Rotate_Speed, c.speeds) << c.name;
        EXPECT_EQ(row->Scene_Prefab, c.expectPrefab) << c.name << ": the shared row itself keeps the fix";
        // Comparing the total also catches a line that the case does not list; "in range" must log
        // none.
        EXPECT_EQ(log.Lines().size(), c.lines.size()) << c.name;
        for (const auto& line : c.lines) EXPECT_TRUE(log.Contains(line)) << c.name << ": " << line;
    }
}

}  // namespace
}  // namespace config_test
