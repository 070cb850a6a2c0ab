// Level choice and build: the shipped tables level by level, retries, endless groups, carousels, tables without
// rows and the stored record.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"
#include "gameplay/SceneContent.h"
#include "tables/EndlessLevelList.h"
#include "tables/ManualLevelList.h"
#include "tables/MarkLevelList.h"
#include "tables/SceneColorConfigList.h"
#include "state/GameData.h"
#include "tests/gameplay/config/ConfigFixture.h"

namespace config_test {
namespace {

using Ints = std::vector<std::int32_t>;

// The two ends of a range text ("2,4" or "7").
std::pair<std::int32_t, std::int32_t> Range(const std::optional<std::string>& text) {
    const std::string t = text.value_or("");
    const auto comma = t.find(',');
    if (comma == std::string::npos) {
        // Text that is not a number becomes -1000, far outside real counts, so a bad table cell
        // makes the Within check fail. "7" gives {7, 7}, "2,4" gives {2, 4}.
        const std::int32_t v = engine::text::ParseInt32(t).value_or(-1000);
        return {v, v};
    }
    return {engine::text::ParseInt32(t.substr(0, comma)).value_or(-1000),
            engine::text::ParseInt32(t.substr(comma + 1)).value_or(-1000)};
}

bool Within(std::int32_t v, std::pair<std::int32_t, std::int32_t> range) {
    return v >= range.first && v <= range.second;
}

// Compares whole configurations by content. Pointers to the table rows would differ after a
// restart even when the rows are equal.
std::string Json(const LevelConfig& c) { return engine::json::ToJson(c); }

// Plays the levels in order on one controller, because the choice of a level depends on the record
// left by those before it. Levels 1 to 60 have hand-made rows and are checked against them; 61 to
// 70 are drawn, so they are checked against ranges and the controller's own record.
TEST_F(ConfigTest, shipped_tables_choose_every_level_from_1_to_70_where_the_tables_put_it) {
    auto ctl = Make();
    const auto& manual = *ManualLevelList::inst().list;
    const auto& mark = *(*MarkLevelList::inst().list)[0];
    const auto& endless = *EndlessLevelList::inst().list;
    const auto& colors = *SceneColorConfigList::inst().list;
    // The index level - 1 and the limit of 60 below depend on this size, so the test stops here if
    // it changes.
    ASSERT_EQ(manual.size(), 60u);
    engine::LogCapture log;
    int carousels = 0, endlessLevels = 0;
    for (std::int32_t level = 1; level <= 70; ++level) {
        const LevelConfig c = ctl->GetLevelConfig(level);
        SCOPED_TRACE("level " + std::to_string(level));
        // Read straight after the build, since the next build puts its own template id there.
        const std::int32_t templateId = GameData::Template_ID();
        // Colours go round by level modulo the row count, so with n rows level n takes row 0. The
        // pointers are compared, so it must be the table's own row.
        EXPECT_EQ(c.sceneColor.get(), colors[static_cast<std::size_t>(level) % colors.size()].get());
        // The scene indexes these lists by ring. Longer lists are fine, shorter ones would be read
        // past their end.
        EXPECT_GE(c.Rotate_Speed.size(), c.BarrierGroup.size());
        EXPECT_GE(c.Rotate_direct.size(), c.BarrierGroup.size());
        EXPECT_GE(c.Move_Rule.size(), c.BarrierGroup.size());
        EXPECT_FALSE(c.gameplaySkin_Tower_radius.empty());
        // Within the hand-made list the row decides the kind; past it every fifth level is a
        // carousel.
        const bool carousel = level <= 60 ? manual[static_cast<std::size_t>(level) - 1]->LV_Type == 2 : level % 5 == 0;
        if (carousel) {
            ++carousels;
            EXPECT_EQ(c.gameScene, EGameScene::Carousel);
            EXPECT_EQ(c.layer, 0);
            EXPECT_TRUE(Within(c.MarkerCount, Range(mark.MarkerCount_Range))) << c.MarkerCount;
            EXPECT_TRUE(Within(templateId, Range(mark.Template_Range))) << templateId;
            EXPECT_EQ(c.Marker_Score, mark.Marker_Score);
            EXPECT_EQ(c.BarrierGroup.size(), 1u);
            EXPECT_EQ(ctl->GetLevelType(level), "target");
        } else if (level <= 60) {
            const ManualLevel& row = *manual[static_cast<std::size_t>(level) - 1];
            EXPECT_EQ(c.gameScene, EGameScene::DiamondTower);
            EXPECT_EQ(c.layer, row.LV_Layer);
            EXPECT_EQ(c.Hardness, row.Hardness);
            EXPECT_TRUE(Within(templateId, Range(row.TemplateID_Range))) << templateId;
            EXPECT_EQ(ctl->GetLevelType(level), "normal");
        } else {
            ++endlessLevels;
            // The group and the queue position describe the level just built, so they are read
            // before the win below moves the queue on.
            const EndlessLevel& group = *endless[static_cast<std::size_t>(ctl->ctlData.lastEndlessIndex)];
            EXPECT_EQ(c.gameScene, EGameScene::DiamondTower);
            EXPECT_TRUE(Within(c.layer, Range(group.Layer_Range))) << c.layer;
            // at() throws on an index outside the queue, which fails the test instead of reading
            // foreign memory.
            EXPECT_EQ(c.Hardness, ctl->ctlData.goingEndLessLevels.at(
                                      static_cast<std::size_t>(ctl->ctlData.goingEndLessLevelIndex)));
        }
        ctl->OnLevelSuccess(c.Hardness);
    }
    EXPECT_EQ(carousels, 14);  // 12 hand-made (every fifth level) and 65, 70
    // Levels 61 to 64 and 66 to 69.
    EXPECT_EQ(endlessLevels, 8);
    EXPECT_EQ(log.CountContaining("table error--"), 0u) << "the shipped tables and the controller disagree";
}

TEST_F(ConfigTest, a_level_not_lost_is_built_again_unchanged_also_after_a_restart) {
    std::string first;
    {
        // The block ends the first controller before the next one is made, so what survives can
        // only come from the store.
        auto ctl = Make();
        first = Json(ctl->GetLevelConfig(3));
        // Levels involve random draws, so equal text shows that the kept configuration was
        // returned and nothing was drawn again.
        EXPECT_EQ(Json(ctl->GetLevelConfig(3)), first);
    }
    auto restarted = Make();
    EXPECT_EQ(Json(restarted->GetLevelConfig(3)), first);
}

// Serves both as the expected result of a build and as a note of what an endless level turned out
// to be.
struct Attempt {
    std::int32_t hardness;
    std::int32_t layer;
};

// Level 12 is a hand-made tower level of hardness 1 and 15 layers; level 1 one of hardness 0.
TEST_F(ConfigTest, a_lost_tower_level_keeps_its_layers_and_every_second_loss_lowers_the_hardness) {
    auto ctl = Make();
    struct Case {
        std::int32_t level;
        std::vector<Attempt> attempts;  // the first build, then one per loss
    };
    // Level 12 stays at hardness 1 after one loss, drops to 0 after the second and cannot go
    // lower. Level 1 starts at 0, so its losses change nothing.
    for (const Case& c : std::vector<Case>{{12, {{1, 15}, {1, 15}, {0, 15}, {0, 15}, {0, 15}}},
                                           {1, {{0, 8}, {0, 8}, {0, 8}, {0, 8}}}}) {
        for (std::size_t i = 0; i < c.attempts.size(); ++i) {
            const LevelConfig built = ctl->GetLevelConfig(c.level);
            EXPECT_EQ(built.Hardness, c.attempts[i].hardness) << "level " << c.level << " attempt " << i;
            EXPECT_EQ(built.layer, c.attempts[i].layer) << "level " << c.level << " attempt " << i;
            EXPECT_EQ(built.Hardness, GameData::Template_ID() <= 4 ? 0 : 1) << "a template of that hardness";
            ctl->OnLevelFail(built.Hardness);
        }
        // Ends the series of losses, so that the next case starts without them.
        ctl->OnLevelSuccess(0);
    }
    // Holds the hardnesses of the last three losses. A win has just been reported, so winning does
    // not clear them.
    EXPECT_EQ(ctl->ctlData.lastFail3, (Ints{0, 0, 0}));
}

TEST_F(ConfigTest, a_loss_followed_by_a_skip_builds_the_next_level_from_its_own_row) {
    auto ctl = Make();
    const LevelConfig lost = ctl->GetLevelConfig(12);
    ctl->OnLevelFail(lost.Hardness);
    ctl->OnLevelFail(lost.Hardness);  // two losses would lower a retry's hardness
    // Asking for another level without a win is the skip. It must drop the loss flag and count, or
    // level 13 would be treated as a retry and come out at hardness 0.
    const LevelConfig next = ctl->GetLevelConfig(13);
    EXPECT_EQ(next.layer, 16);
    EXPECT_EQ(next.Hardness, 1);
    EXPECT_FALSE(ctl->ctlData.lastLevelFail);
    EXPECT_EQ(ctl->ctlData.FaildCount, 0);
}

TEST_F(ConfigTest, a_lost_carousel_level_counts_nothing_and_is_built_again_unchanged) {
    auto ctl = Make();
    const LevelConfig built = ctl->GetLevelConfig(5);
    ASSERT_EQ(built.gameScene, EGameScene::Carousel);
    ctl->OnLevelFail(built.Hardness);
    EXPECT_FALSE(ctl->ctlData.lastLevelFail);
    EXPECT_EQ(ctl->ctlData.FaildCount, 0);
    EXPECT_TRUE(ctl->ctlData.lastFail3.empty());
    // The marker count and template are drawn from ranges, so equal text means the stored level
    // was reused.
    EXPECT_EQ(Json(ctl->GetLevelConfig(5)), Json(built));
}

// Past the hand-made list, with the carousel trigger switched by the test.
class EndlessTest : public ConfigTest {
protected:
    // The base set-up has to run first, because Make reads the store it resets. A single hand-made
    // row then makes level 2 the first endless one.
    void SetUp() override {
        ConfigTest::SetUp();
        ctl = Make();
        ctl->manual_level.list = Rows<ManualLevel>({ManualLevel{1, 1, "1", 8, 0}});
        CarouselEvery(0);
    }
    void CarouselEvery(std::int32_t frequency) {
        auto rows = std::make_shared<TableRows<ProduceSceneControl>>();
        // The list is filled up to eight rows so that index 4, the carousel trigger, exists. That
        // row gets the wanted frequency: 1 makes the next level built a carousel, 0 switches
        // carousels off.
        for (int i = 0; i < 8; ++i) rows->push_back(std::make_shared<ProduceSceneControl>(Trigger(0, 0, 0)));
        (*rows)[4] = std::make_shared<ProduceSceneControl>(Trigger(frequency, 100, 1));
        ctl->produce_scene_control.list = rows;
    }
    std::unique_ptr<GameConfigController> ctl;
};

TEST_F(EndlessTest, one_endless_row_is_taken_after_ten_equal_draws_and_short_layer_ranges_become_3) {
    // With one row each draw repeats the last index, so a search for a different group has to give
    // up at some point or it would never end.
    ctl->endless_level.list = Rows<EndlessLevel>({EndlessLevel{1, "1,2", "1,2"}});
    engine::LogCapture log;
    std::vector<Attempt> seen;
    for (std::int32_t level = 2; level <= 4; ++level) {
        const LevelConfig c = ctl->GetLevelConfig(level);
        seen.push_back({c.Hardness, c.layer});
        ctl->OnLevelSuccess(c.Hardness);
    }
    EXPECT_EQ(ctl->ctlData.lastEndlessIndex, 0);
    ASSERT_EQ(seen.size(), 3u);
    // Hardness 1, 2, then the queue is drawn again and starts over.
    EXPECT_EQ(seen[0].hardness, 1);
    EXPECT_EQ(seen[1].hardness, 2);
    EXPECT_EQ(seen[2].hardness, 1);
    for (const auto& a : seen) EXPECT_EQ(a.layer, 3);
    // One report per level built: the range 1 to 2 lies wholly below the minimum of 3 each time.
    EXPECT_EQ(log.CountContaining("table error--GetRamdomValueRange：layer(3)"), 3u);
}

TEST_F(EndlessTest, an_empty_hardness_queue_falls_back_to_hardness_0) {
    // "x" is not a number, so the queue stays empty. The layer range of the same row is still good
    // and must be used.
    ctl->endless_level.list = Rows<EndlessLevel>({EndlessLevel{1, "x", "30,40"}});
    engine::LogCapture log;
    const LevelConfig c = ctl->GetLevelConfig(2);
    EXPECT_EQ(c.Hardness, 0);
    EXPECT_TRUE(Within(c.layer, {30, 40}));
    EXPECT_TRUE(log.Contains("table error--GetLevelDataByEndless: empty hardness queue"));
}

TEST_F(EndlessTest, a_retry_after_an_intervening_carousel_is_not_built_from_the_carousel) {
    const LevelConfig tower = ctl->GetLevelConfig(2);
    ASSERT_EQ(tower.gameScene, EGameScene::DiamondTower);
    ctl->OnLevelFail(tower.Hardness);
    CarouselEvery(1);
    // This build replaces the current configuration with one that has 0 layers. A retry copying
    // its layers from there would produce a tower without any.
    ASSERT_EQ(ctl->GetLevelConfig(2).gameScene, EGameScene::Carousel);
    CarouselEvery(0);
    const LevelConfig again = ctl->GetLevelConfig(2);
    EXPECT_EQ(again.gameScene, EGameScene::DiamondTower);
    EXPECT_GE(again.layer, 3);
    EXPECT_LE(again.Hardness, 5);
}

TEST_F(EndlessTest, GetLevelType_names_the_kind_the_level_was_built_as) {
    CarouselEvery(1);
    ASSERT_EQ(ctl->GetLevelConfig(7).gameScene, EGameScene::Carousel);
    CarouselEvery(0);
    // LevelType works from the tables as they are now, while GetLevelType answers from the record
    // for the level last built. Level 8 has not been built, so the tables decide it.
    EXPECT_EQ(ctl->LevelType(7), EGameScene::DiamondTower);
    EXPECT_EQ(ctl->GetLevelType(7), "target");
    EXPECT_EQ(ctl->GetLevelType(8), "normal");
}

TEST_F(ConfigTest, carousel_box_counts_are_kept_to_the_box_groups_that_exist) {
    auto ctl = Make();
    ctl->manual_level.list = Rows<ManualLevel>({ManualLevel{1, 2, "31", 0, 6}});
    struct Case {
        std::string range;
        std::int32_t boxes;
        bool logged;
    };
    // Counts outside the existing groups are moved to the nearest end and reported: 0 becomes 1,
    // and 40 becomes the group count. "1,2,3" is not a range and also ends at 1.
    for (const Case& c : std::vector<Case>{{"6", 6, false},
                                           {"16", 16, false},
                                           {"0", 1, true},
                                           {"40", kCarouselBoxGroupCount, true},
                                           {"1,2,3", 1, true}}) {
        ctl->mark_level.list = Rows<MarkLevel>({MarkLevel{c.range, 30, "1", "31"}});
        // Without a fresh record, level 1 would be handed back as built for the previous case and
        // the new range would never be read.
        ctl->ctlData = GameCltData{};
        engine::LogCapture log;
        EXPECT_EQ(ctl->GetLevelConfig(1).MarkerCount, c.boxes) << c.range;
        EXPECT_EQ(log.Contains("table error--CarouselConfig: MarkerCount"), c.logged) << c.range;
    }
}

TEST_F(ConfigTest, ring_lists_left_short_by_bad_parts_are_padded_to_the_ring_count) {
    auto ctl = Make();
    ctl->manual_level.list = Rows<ManualLevel>({ManualLevel{1, 1, "50", 8, 0}});
    ctl->template_.list = Rows<Template>({Tpl(50, 0, "1,2,3", "40,x", "2", "")});
    engine::LogCapture log;
    const LevelConfig c = ctl->GetLevelConfig(1);
    EXPECT_EQ(c.BarrierGroup, (Ints{1, 2, 3}));
    // Only 40 can be read from "40,x", and it is repeated for the other two rings.
    EXPECT_EQ(c.Rotate_Speed, (Ints{40, 40, 40}));
    EXPECT_EQ(c.Rotate_direct, (Ints{2, 2, 2}));
    EXPECT_EQ(c.Move_Rule, (Ints{1, 1, 1}));
    EXPECT_EQ(log.CountContaining("table error--GetLevelConfig: Rotate_Speed"), 1u);
    EXPECT_EQ(log.CountContaining("table error--GetLevelConfig: Move_Rule"), 1u);
    // A single direction is also repeated for the three rings, but counts as a valid short form
    // and is not reported.
    EXPECT_EQ(log.CountContaining("table error--GetLevelConfig: Rotate_direct"), 0u);
}

TEST_F(ConfigTest, tables_without_rows_are_reported_once_and_a_playable_level_is_built) {
    auto ctl = Make();
    ctl->template_.list = nullptr;
    // An empty list here and null pointers for the other tables, as both forms of a table without
    // rows have to be handled.
    ctl->SCCL.list = std::make_shared<TableRows<SceneColorConfig>>();
    ctl->appearance_control.list = nullptr;
    ctl->gameplay_skin.list = nullptr;
    ctl->mark_level.list = nullptr;
    engine::LogCapture log;
    const LevelConfig tower = ctl->GetLevelConfig(1);
    ctl->OnLevelSuccess(tower.Hardness);
    const LevelConfig carousel = ctl->GetLevelConfig(5);
    const LevelConfig again = ctl->GetLevelConfig(6);
    for (const LevelConfig* c : {&tower, &carousel, &again}) {
        // One ring with barrier group 0 stands in when there is no template to take rings from.
        EXPECT_EQ(c->BarrierGroup, (Ints{0}));
        ASSERT_NE(c->sceneColor, nullptr);
        ASSERT_NE(c->appearanceControl, nullptr);
        ASSERT_NE(c->gameplaySkin, nullptr);
        EXPECT_EQ(c->appearanceControl->Scene_Prefab, 1);
    }
    EXPECT_EQ(carousel.gameScene, EGameScene::Carousel);
    EXPECT_GE(carousel.MarkerCount, 1);
    // Three levels were built from these tables, so a count of 1 shows that repeated reports are
    // held back.
    for (const char* table : {"template", "SCCL", "appearance_control", "gameplay_skin", "mark_level"})
        EXPECT_EQ(log.CountContaining(std::string("table error--") + table + ": no rows"), 1u) << table;
}

TEST_F(ConfigTest, level_ends_keep_the_counts_of_the_record) {
    auto ctl = Make();
    // Starting from 100 tells adding the score apart from overwriting it.
    GameData::SetTotalScore(100);
    const LevelConfig carousel = ctl->GetLevelConfig(5);
    ctl->OnLevelSuccess(carousel.Hardness);
    EXPECT_EQ(GameData::TotalScore(), 100 + carousel.Marker_Score);
    const LevelConfig tower = ctl->GetLevelConfig(6);
    ctl->OnLevelSuccess(tower.Hardness);
    EXPECT_EQ(GameData::TotalScore(), 100 + carousel.Marker_Score) << "only carousel wins score";
    // Neither level was an endless one, yet both wins moved the index: 0 to 1 to 2.
    EXPECT_EQ(ctl->ctlData.goingEndLessLevelIndex, 2) << "every win moves the endless queue";
    // The history keeps three entries, so the fourth loss pushes out the oldest, 1.
    for (std::int32_t h : {1, 2, 3, 4}) ctl->OnLevelFail(h);
    EXPECT_EQ(ctl->ctlData.lastFail3, (Ints{2, 3, 4}));

    // The test never saves by itself, so this also shows that reporting a level end writes the
    // record.
    auto stored = engine::json::Parse(engine::Prefs::GetString("GameCtlData"));
    ASSERT_TRUE(stored.ok);
    // JSON keys are text, so the hardnesses of the two wins appear as "6" and "0", in the order
    // they were won.
    EXPECT_EQ(stored.value["unlockHardness"], (engine::json::Json{{"6", 1}, {"0", 1}}));
    EXPECT_EQ(stored.value["currentConfig"]["gameScene"], 0);
    EXPECT_EQ(stored.value["currentConfig"]["layer"], tower.layer);
    EXPECT_TRUE(stored.value["currentConfig"]["appearanceControl"].contains("Scene_Prefab"));
    EXPECT_EQ(stored.value["FaildCount"], 4);
    // In alphabetical order FaildCount would come first, so this shows that members keep the order
    // in which they were written.
    EXPECT_EQ(stored.value.begin().key(), "lastEndlessIndex");
}

TEST_F(ConfigTest, an_unreadable_stored_record_is_kept_aside_and_a_fresh_one_used) {
    // The first text fails to parse; the second is valid JSON but an array, which cannot be the
    // record.
    for (const std::string text : {"{not json", "[1,2]"}) {
        engine::Prefs::SetString("GameCtlData", text);
        // Removes the copy left by the previous round, so the check below sees only what this
        // controller wrote.
        engine::Prefs::DeleteKey("GameCtlData.bad");
        // The capture must start before Make, because the record is read while the controller is
        // constructed.
        engine::LogCapture log;
        auto ctl = Make();
        EXPECT_EQ(ctl->ctlData.lastLevel, 0) << text;
        EXPECT_EQ(ctl->ctlData.currentConfig, nullptr) << text;
        EXPECT_EQ(engine::Prefs::GetString("GameCtlData.bad"), text);
        EXPECT_TRUE(log.Contains("\"GameCtlData\" cannot be read")) << text;
        EXPECT_EQ(ctl->GetLevelConfig(2).layer, 8) << "play goes on from a fresh record";
    }
}

// A stored level whose ring lists or look rows did not read back is not handed to the scene, which indexes them.
TEST_F(ConfigTest, a_stored_level_with_members_that_did_not_read_back_is_built_anew) {
    // Each round spoils one member of a good stored record, so a check that forgets a single
    // member is found by name.
    for (const char* member : {"Move_Rule", "Rotate_Speed", "Rotate_direct", "appearanceControl", "sceneColor",
                               "gameplaySkin", "gameplaySkin_Tower_radius"}) {
        engine::Prefs::Use(nullptr);
        // The controller is gone at the end of this line; only the record it wrote is used further
        // on.
        Make()->GetLevelConfig(12);
        auto stored = engine::json::Parse(engine::Prefs::GetString("GameCtlData"));
        ASSERT_TRUE(stored.ok);
        // With no rings the size comparisons below would hold for any lists and prove nothing.
        ASSERT_FALSE(stored.value["currentConfig"]["BarrierGroup"].empty());
        // A number is neither a list nor an object, so this member cannot be read while the rest
        // of the record still can.
        stored.value["currentConfig"][member] = 7;  // another kind
        engine::Prefs::SetString("GameCtlData", engine::json::Dump(stored.value));

        engine::LogCapture log;
        auto restarted = Make();
        const LevelConfig c = restarted->GetLevelConfig(12);
        EXPECT_GE(c.Move_Rule.size(), c.BarrierGroup.size()) << member;
        EXPECT_GE(c.Rotate_Speed.size(), c.BarrierGroup.size()) << member;
        EXPECT_GE(c.Rotate_direct.size(), c.BarrierGroup.size()) << member;
        EXPECT_TRUE(c.sceneColor && c.appearanceControl && c.gameplaySkin) << member;
        EXPECT_FALSE(c.gameplaySkin_Tower_radius.empty()) << member;
        // Shows that the level was built from its hand-made row and not from a fallback.
        EXPECT_EQ(c.layer, 15) << member << ": level 12's own row";
        EXPECT_TRUE(log.Contains("stored configuration of level 12 is incomplete")) << member;
    }
}

TEST_F(ConfigTest, level_0_on_a_fresh_record_builds_the_first_row_instead_of_handing_back_nothing) {
    auto ctl = Make();
    // A fresh record has 0 as its last level, so asking for level 0 looks like a repeat although
    // no configuration is stored yet.
    const LevelConfig c = ctl->GetLevelConfig(0);
    EXPECT_EQ(c.layer, 8);
    EXPECT_NE(ctl->ctlData.currentConfig, nullptr);
}

}  // namespace
}  // namespace config_test
