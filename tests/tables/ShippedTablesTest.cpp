// The shipped tables, loaded through their readers, keep the rules the game relies on: counts and caps, ids, ranges,
// the scene content they number into, and the cross-references between tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "gameplay/SceneContent.h"
#include "tables/GameTables.h"
#include "tables/key_userList.h"
#include "tests/tables/TablesFixture.h"
#include "tests/tables/TextForms.h"

namespace {

using namespace tables_test;
using ShippedTables = TablesTest;

// Names a row for failure messages, such as "Template[3]"; the row number counts from 0.
std::string Where(std::string_view table, std::size_t row) {
    return std::string(table) + "[" + std::to_string(row) + "]";
}

// Loads a separate copy through Load() for its lists of missing and skipped columns, then checks
// that the shared instance holds as many rows. A failed ASSERT leaves only this function, so the
// caller still goes on to the next table.
template <class Reader>
void ExpectComplete(const char* name) {
    SCOPED_TRACE(name);
    TableLoad<Reader> load = Reader::Load();
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_GT(load.reader->DataCount(), 0);
    // The message is built only when the check fails, so front() is never read from an empty list.
    EXPECT_TRUE(load.missing.empty()) << "a row lacks a column: " << load.missing.front();
    EXPECT_TRUE(load.skipped.empty()) << "a member names no column: " << load.skipped.front();
    EXPECT_FALSE(Reader::inst().failed());
    EXPECT_EQ(Reader::inst().DataCount(), load.reader->DataCount());
}

TEST_F(ShippedTables, every_table_loads_through_its_reader_with_every_column_in_every_row) {
    int tables = 0;
    // type_identity hands the reader's type to the lambda without building a reader.
    ForEachGameTableReader([&]<class Reader>(std::type_identity<Reader>) {
        ExpectComplete<Reader>(Reader::kReaderName.data());
        ++tables;
    });
    // Has to be raised or lowered together with the list of readers; it shows that the loop did
    // not run short.
    EXPECT_EQ(tables, 27);
    // Checked by itself after the count, with its name written out.
    ExpectComplete<key_userList>("key_userList");
}

// ------------------------------------------------------------------------------------------------ level tables

// Template id -> row, for the cross-references.
std::map<std::int32_t, std::shared_ptr<Template>> TemplatesById() {
    std::map<std::int32_t, std::shared_ptr<Template>> byId;
    // emplace keeps the first row of a repeated id; the repeat itself is reported by the template
    // test.
    for (const auto& row : TemplateList::inst().Rows()) byId.emplace(row->Template_ID, row);
    return byId;
}

// The hardness values for which at least one tower template (LV_Type 1) exists, which are the
// values a draw by hardness can serve.
std::set<std::int32_t> TowerHardnesses() {
    std::set<std::int32_t> out;
    for (const auto& row : TemplateList::inst().Rows())
        if (row->LV_Type == 1) out.insert(row->Hardness);
    return out;
}

TEST_F(ShippedTables, templates_name_existing_rings_and_barrier_groups) {
    const auto rows = TemplateList::inst().Rows();
    ASSERT_FALSE(rows.empty());
    // Collected over the whole table and compared after the loop, since a carousel row may stand
    // before the tower rows it would clash with.
    std::set<std::int32_t> ids, carouselHardness;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Template& t = *rows[r];
        SCOPED_TRACE(Where("Template", r));
        // insert gives false in second when the id is already there.
        EXPECT_TRUE(ids.insert(t.Template_ID).second) << "Template_ID repeats";
        // Four lists side by side: entry i of each describes ring i, so they must be equally long.
        // The ASSERT stops the test if one cannot be read, as all of them are dereferenced next.
        auto groups = Ints(t.BarrierGroup_Prefab);
        auto speeds = Ints(t.Rotate_Speed);
        auto directions = Ints(t.Rotate_direct);
        auto rules = Ints(t.Move_Rule);
        ASSERT_TRUE(groups && speeds && directions && rules);
        const std::size_t rings = groups->size();
        EXPECT_GE(rings, 1u);
        EXPECT_LE(rings, static_cast<std::size_t>(kRingModelCount));
        EXPECT_EQ(speeds->size(), rings);
        EXPECT_EQ(directions->size(), rings);
        EXPECT_EQ(rules->size(), rings);
        // Both ends are allowed: 0, and the count itself, which is also the fallback group's
        // number.
        for (int g : *groups) EXPECT_TRUE(g >= 0 && g <= kBarrierGroupCount) << "barrier group " << g;
        for (int s : *speeds) EXPECT_TRUE(s >= 10 && s <= 90) << "speed " << s;
        for (int d : *directions) EXPECT_TRUE(d == 1 || d == 2) << "direction " << d;
        for (int m : *rules) EXPECT_TRUE(m >= 1 && m <= 5) << "move rule " << m;
        EXPECT_TRUE(t.LV_Type == 1 || t.LV_Type == 2);
        if (t.LV_Type == 1) { EXPECT_TRUE(t.Hardness >= 0 && t.Hardness <= 5); }
        if (t.LV_Type == 2) {
            EXPECT_EQ(rings, 1u) << "a carousel keeps one ring";
            carouselHardness.insert(t.Hardness);
        }
    }
    const std::set<std::int32_t> tower = TowerHardnesses();
    // Tower hardness runs from 0 to 5 and each value must occur. A carousel therefore needs a
    // hardness outside that range to pass the next check.
    for (int h = 0; h <= 5; ++h) EXPECT_TRUE(tower.contains(h)) << "no tower template of hardness " << h;
    for (int h : carouselHardness) EXPECT_FALSE(tower.contains(h)) << "a hardness draw could pick a carousel ring";
    // Every ring carries the fallback group, and it is a real group.
    EXPECT_EQ(kBarrierFallbackGroup, kBarrierGroupCount);
    EXPECT_EQ(kBarrierGroupShapes.size(), static_cast<std::size_t>(kBarrierGroupCount));
}

TEST_F(ShippedTables, manual_levels_rise_and_draw_tower_templates_of_their_hardness) {
    const auto rows = ManualLevelList::inst().Rows();
    EXPECT_GE(rows.size(), 50u);
    const auto templates = TemplatesById();
    // Points at the last tower row, past any carousels between, so rises are measured from tower
    // to tower. rows keeps the pointed-to row alive.
    const ManualLevel* previousTower = nullptr;
    int carousels = 0;
    // -1 stands for "no tower seen yet".
    std::int32_t firstHardness = -1, lastHardness = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ManualLevel& level = *rows[r];
        SCOPED_TRACE(Where("ManualLevel", r));
        // Level ids are the row number plus 1, without gaps.
        EXPECT_EQ(level.LV_ID, static_cast<std::int32_t>(r + 1));
        if (level.LV_Type == 2) {
            // A carousel has no layers; the template, layer and rise checks below are for towers
            // only.
            EXPECT_EQ(level.LV_Layer, 0);
            ++carousels;
            continue;
        }
        EXPECT_EQ(level.LV_Type, 1);
        auto range = Range(level.TemplateID_Range);
        ASSERT_TRUE(range);
        EXPECT_LE(range->first, range->second);
        // Both ends belong to the range, so each id between them must exist, be a tower and have
        // the level's hardness. One gap in the template ids would leave a draw without a template.
        for (std::int32_t id = range->first; id <= range->second; ++id) {
            auto it = templates.find(id);
            // An ASSERT, because the next check reads through the iterator.
            ASSERT_TRUE(it != templates.end() && it->second->LV_Type == 1) << "template " << id << " is no tower";
            EXPECT_EQ(it->second->Hardness, level.Hardness) << "template " << id;
        }
        EXPECT_TRUE(level.LV_Layer >= 3 && level.LV_Layer <= 200);
        if (previousTower != nullptr) {
            // Equal neighbours are fine: hardness and layers may stay the same, but not fall.
            EXPECT_GE(level.Hardness, previousTower->Hardness);
            EXPECT_GE(level.LV_Layer, previousTower->LV_Layer);
        }
        if (firstHardness < 0) firstHardness = level.Hardness;
        // Overwritten by each tower level, so after the loop it holds the last one's hardness;
        // with the first it shows that the levels span 0 to 5.
        lastHardness = level.Hardness;
        previousTower = &level;
    }
    EXPECT_GE(carousels, 5);
    EXPECT_EQ(firstHardness, 0);
    EXPECT_EQ(lastHardness, 5);
}

TEST_F(ShippedTables, carousel_and_endless_settings_stay_within_the_scene) {
    const auto templates = TemplatesById();
    // Only row 0 of this table is read here, as with the shooting settings further down.
    const MarkLevelList& mark = MarkLevelList::inst();
    ASSERT_GE(mark.DataCount(), 1);
    auto boxes = Range(mark.MarkerCount_Range(0));
    ASSERT_TRUE(boxes);
    // At least one box and no more than the scene has groups for; a range with its ends swapped
    // fails too.
    EXPECT_TRUE(1 <= boxes->first && boxes->first <= boxes->second && boxes->second <= kCarouselBoxGroupCount);
    auto ids = Range(mark.Template_Range(0));
    ASSERT_TRUE(ids);
    for (std::int32_t id = ids->first; id <= ids->second; ++id) {
        auto it = templates.find(id);
        // The end() test comes first, so an unknown id fails the check without being read.
        EXPECT_TRUE(it != templates.end() && it->second->LV_Type == 2) << "template " << id << " is no carousel";
    }
    EXPECT_GE(mark.Marker_Score(0), 0);

    const auto tower = TowerHardnesses();
    const auto endless = EndlessLevelList::inst().Rows();
    ASSERT_FALSE(endless.empty());
    for (std::size_t r = 0; r < endless.size(); ++r) {
        SCOPED_TRACE(Where("EndlessLevel", r));
        auto queue = Ints(endless[r]->Hardness_queue);
        ASSERT_TRUE(queue && !queue->empty());
        // A queue entry without a tower template of that hardness would leave a layer with nothing
        // to draw.
        for (int h : *queue) EXPECT_TRUE(tower.contains(h)) << "hardness " << h;
        auto layers = Range(endless[r]->Layer_Range);
        ASSERT_TRUE(layers);
        // The same lower limit of 3 layers as for the manual tower levels.
        EXPECT_GE(layers->first, 3);
        EXPECT_LE(layers->first, layers->second);
    }

    const ShootingDesignList& shooting = ShootingDesignList::inst();
    ASSERT_GE(shooting.DataCount(), 1);
    // The gain and the cost must be above 0, while the decrease may be 0.
    EXPECT_GT(shooting.Anger_increase(0), 0);
    EXPECT_GT(shooting.Anger_consume(0), 0);
    EXPECT_GE(shooting.Anger_decrease(0), 0);
    EXPECT_TRUE(shooting.Anger_remind(0) >= 0 && shooting.Anger_remind(0) <= 100);
    auto hp = Range(shooting.Barrier_HP(0));
    ASSERT_TRUE(hp);
    EXPECT_TRUE(1 <= hp->first && hp->first <= hp->second);
}

TEST_F(ShippedTables, looks_name_existing_models_variants_and_materials) {
    const auto skins = GameplaySkinList::inst().Rows();
    ASSERT_FALSE(skins.empty());
    for (std::size_t r = 0; r < skins.size(); ++r) {
        SCOPED_TRACE(Where("GameplaySkin", r));
        // Model numbers start at 1, so 0 is as wrong as a number past the count.
        EXPECT_TRUE(skins[r]->Tower_Prefab >= 1 && skins[r]->Tower_Prefab <= kLayerModelCount);
        EXPECT_TRUE(HoldsColour(skins[r]->Jewel_Color));
        EXPECT_TRUE(HoldsColour(skins[r]->Barrier_Color));
        // The column may list several radii; it needs at least one, and all must be above 0.
        auto radius = Numbers<float>(skins[r]->Tower_radius);
        ASSERT_TRUE(radius && !radius->empty());
        for (float f : *radius) EXPECT_GT(f, 0.0f);
    }
    const auto colours = SceneColorConfigList::inst().Rows();
    ASSERT_FALSE(colours.empty());
    for (std::size_t r = 0; r < colours.size(); ++r) {
        SCOPED_TRACE(Where("SceneColorConfig", r));
        const SceneColorConfig& c = *colours[r];
        // Goes through pointers to the columns, so that each colour text gets the same check
        // without being copied.
        for (const auto* text : {&c.Color1, &c.Color2, &c.FogEffectColor, &c.WaterEffectColor, &c.TowerColor})
            EXPECT_TRUE(HoldsColour(*text));
    }
    const auto looks = AppearanceControlList::inst().Rows();
    ASSERT_FALSE(looks.empty());
    std::set<std::int32_t> variants;
    for (std::size_t r = 0; r < looks.size(); ++r) {
        SCOPED_TRACE(Where("AppearanceControl", r));
        const AppearanceControl& a = *looks[r];
        // An ASSERT, because Scene_Prefab - 1 is used as an index into the material counts below.
        ASSERT_TRUE(a.Scene_Prefab >= 1 && a.Scene_Prefab <= kDecorationVariantCount);
        variants.insert(a.Scene_Prefab);
        ASSERT_TRUE(a.Prefab_color && a.Tower_TopColor);
        const auto materials = Split(*a.Prefab_color, "|/");
        // Variants have different numbers of materials. Spare colours are allowed, but too few
        // would leave a material without one.
        EXPECT_GE(materials.size(), static_cast<std::size_t>(kDecorationMaterialCounts[a.Scene_Prefab - 1]));
        const auto top = Split(*a.Tower_TopColor, "|");
        // Exactly two colours for the top, unlike the material list, which may be longer than
        // needed.
        EXPECT_EQ(top.size(), 2u);
        for (const auto& c : materials) EXPECT_TRUE(IsColour(c)) << c;
        for (const auto& c : top) EXPECT_TRUE(IsColour(c)) << c;
        for (const auto* text : {&a.Color1, &a.Color2, &a.FogEffectColor, &a.WaterEffectColor, &a.Tower_BottomColor,
                                 &a.Foundation_Color, &a.Pillar_Color, &a.Rail_color})
            EXPECT_TRUE(HoldsColour(*text));
        EXPECT_TRUE(a.Water_Diaphaneity >= 0 && a.Water_Diaphaneity <= 255);
        EXPECT_TRUE(a.Rail_Diaphaneity >= 0 && a.Rail_Diaphaneity <= 255);
    }
    // The set only holds numbers from 1 to the count, so an equal size means that none is left
    // out.
    EXPECT_EQ(variants.size(), static_cast<std::size_t>(kDecorationVariantCount)) << "every variant is shown";
}

// ------------------------------------------------------------------------------------------------ economy tables

TEST_F(ShippedTables, reward_curve_bands_cover_the_progress_without_gaps) {
    const auto bands = CurveControlList::inst().Rows();
    ASSERT_FALSE(bands.empty());
    // End of the band before. It starts at 0, which makes the first band begin there; bands 0 to
    // 0.5 and 0.6 to 1 would fail at the second row.
    float reached = 0.0f;
    for (std::size_t r = 0; r < bands.size(); ++r) {
        SCOPED_TRACE(Where("CurveControl", r));
        const CurveControl& b = *bands[r];
        // Compared with float tolerance, as the ends are read from text.
        EXPECT_FLOAT_EQ(b.Target_rate_min, reached);
        EXPECT_GT(b.Target_rate_max, b.Target_rate_min);
        EXPECT_TRUE(0.0f <= b.Augment_factor_min && b.Augment_factor_min <= b.Augment_factor_max);
        EXPECT_GE(b.Extra_decimal_place, 0);
        EXPECT_GE(b.Robux_minimum, 0.0f);
        EXPECT_GE(b.Cash_minimum, 0.0f);
        reached = b.Target_rate_max;
    }
    // Strictly above 1, so a progress of exactly 1 lies inside the last band and not on its upper
    // edge.
    EXPECT_GT(reached, 1.0f) << "a full target still falls in a band";
}

TEST_F(ShippedTables, reward_scene_rows_serve_their_scenes) {
    const auto rows = ProduceSceneControlList::inst().Rows();
    // The checks below address rows by number up to 7; with fewer rows they would read past the
    // end.
    ASSERT_GE(rows.size(), 8u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(Where("ProduceSceneControl", r));
        EXPECT_TRUE(rows[r]->Occur_rate >= 0.0f && rows[r]->Occur_rate <= 100.0f);
        // -1 is accepted as the lowest value, and 0 is ruled out further down for the rows that
        // must fire.
        EXPECT_GE(rows[r]->Occur_frequency, -1);
        auto ratio = Numbers<float>(rows[r]->produce_ratio, ";,");
        // One value or a range of two. With one, front and back are the same element and the order
        // check below holds by itself.
        ASSERT_TRUE(ratio && (ratio->size() == 1 || ratio->size() == 2));
        EXPECT_GT(ratio->front(), 0.0f);
        EXPECT_LE(ratio->front(), ratio->back());
    }
    // The row number decides which scene a row serves, so rows must not be moved or inserted
    // without changing these lists.
    for (std::size_t r : {0u, 1u, 2u, 4u, 7u}) {
        EXPECT_NE(rows[r]->produce_scen_enable, 0) << "row " << r << " is switched on";
        EXPECT_NE(rows[r]->Occur_frequency, 0) << "row " << r << " can fire";
    }
    for (std::size_t r : {3u, 6u}) EXPECT_EQ(rows[r]->produce_scen_enable, 0) << "row " << r << " is read by nothing";
    EXPECT_EQ(rows[1]->produce_scen_enable, 1) << "the chest progress needs exactly 1";
    // Row 1 has a tighter range than the other rows, so neither -1 nor 1 will do.
    EXPECT_TRUE(rows[1]->Occur_frequency >= 2 && rows[1]->Occur_frequency <= 5);
    // Only rows 0 and 1 have their account checked, and it must be one of the two known values.
    for (std::size_t r : {0u, 1u})
        EXPECT_TRUE(rows[r]->success_account == 1 || rows[r]->success_account == 2) << "row " << r;
}

TEST_F(ShippedTables, slot_rows_cover_the_rewards_and_weigh_to_one_hundred) {
    const auto rows = LevelSlotList::inst().Rows();
    ASSERT_FALSE(rows.empty());
    // Runs the same check over the cash and the robux column through a pointer to member; each
    // column starts again from 0.
    for (auto column : {&LevelSlot::Reward_value_cash, &LevelSlot::Reward_value_robux}) {
        double reached = 0.0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(Where("LevelSlot", r));
            auto values = Numbers<double>((*rows[r]).*column, ";,");
            ASSERT_TRUE(values && values->size() >= 2);
            // The last two numbers are the range, and anything before them is not looked at. If
            // row 0 ends in 0 and 5, row 1 must have 5 as its second last number, so no value
            // falls between two rows.
            const double lo = (*values)[values->size() - 2], hi = values->back();
            EXPECT_DOUBLE_EQ(lo, reached) << "ranges follow each other from 0";
            EXPECT_GT(hi, lo);
            reached = hi;
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(Where("LevelSlot", r));
        auto multiples = Numbers<float>(rows[r]->Multiple_list, ";,");
        auto weights = Numbers<std::int32_t>(rows[r]->Mul_weight_list, ";,");
        ASSERT_TRUE(multiples && weights);
        // Weight i belongs to multiple i, so both lists need the same length.
        EXPECT_EQ(multiples->size(), weights->size());
        int sum = 0;
        for (int w : *weights) {
            EXPECT_GT(w, 0);
            sum += w;
        }
        // The weights sum to 100, so each one can be read as a percentage.
        EXPECT_EQ(sum, 100);
        // Up to but not including 10, so the whole part is a single digit from 1 to 9.
        for (float m : *multiples) EXPECT_TRUE(m >= 1.0f && m < 10.0f) << m;
    }
}

TEST_F(ShippedTables, redeem_targets_rise_and_redeem_what_they_show) {
    const auto cash = CashTargetList::inst().Rows();
    ASSERT_GE(cash.size(), 5u) << "tips show rows 0 to 4";
    // Starting from 0 also makes the first id and the first amount positive.
    std::int32_t lastId = 0, lastAmount = 0;
    for (std::size_t r = 0; r < cash.size(); ++r) {
        SCOPED_TRACE(Where("CashTarget", r));
        const CashTarget& t = *cash[r];
        EXPECT_GT(t.id, lastId) << "ids are unique and ascending";
        lastId = t.id;
        ASSERT_TRUE(t.resType == "Cash" || t.resType == "Coin");
        EXPECT_GT(t.withdrawUSD, 0);
        EXPECT_GT(t.totalAmount, 0);
        // Only Cash rows must pay out the amount they count and rise from one to the next. Coin
        // rows may differ in both numbers and leave lastAmount as it is.
        if (t.resType == "Cash") {
            EXPECT_EQ(t.withdrawUSD, t.totalAmount);
            EXPECT_GT(t.withdrawUSD, lastAmount);
            lastAmount = t.withdrawUSD;
        }
    }
    const auto robux = RobuxTargetList::inst().Rows();
    ASSERT_GE(robux.size(), 5u);
    // The robux table is compared only with itself, so both trackers start over.
    lastId = 0;
    lastAmount = 0;
    // Turns true at the first Level row; a Diamond row after that fails.
    bool levels = false;
    for (std::size_t r = 0; r < robux.size(); ++r) {
        SCOPED_TRACE(Where("RobuxTarget", r));
        const RobuxTarget& t = *robux[r];
        EXPECT_GT(t.id, lastId);
        lastId = t.id;
        ASSERT_TRUE(t.resType == "Diamond" || t.resType == "Level");
        EXPECT_TRUE(t.hot == "TRUE" || t.hot == "FALSE");
        EXPECT_GT(t.withdrawUSD, 0);
        EXPECT_GT(t.totalAmount, 0);
        // The first five rows must be Diamond, so a reader of rows 0 to 4 never meets a level
        // target.
        if (r < 5) { EXPECT_EQ(t.resType, "Diamond") << "rows 0 to 4 are balance targets"; }
        if (t.resType == "Level") {
            levels = true;
            // Level targets skip the amount checks: their total is not a balance and need not
            // match the payout.
            continue;
        }
        EXPECT_FALSE(levels) << "level targets come after every balance target";
        EXPECT_EQ(t.withdrawUSD, t.totalAmount);
        EXPECT_GT(t.withdrawUSD, lastAmount);
        lastAmount = t.withdrawUSD;
    }
}

// The blank after "\player_ad " and the two percent signs belong to the names. The language table
// test has its own copy of this list, so a new placeholder must go into both.
const std::vector<std::string> kTipPlaceholders = {
    "\\money_redeem", "\\lackmoney_redeem", "\\target_complete%", "\\target_uncomplete%",
    "\\level_complete", "\\level_lack", "\\admoney_redeem", "\\money_get",
    "\\ranking", "\\player_ad ", "\\payment_ad", "\\real_prize"};

// The backslash words of a text ("\word", with a following "%" kept and "\player_ad" with its blank).
std::vector<std::string> BackslashWords(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') continue;
        // j stops at the first character that is neither a letter nor "_": "\level_lack, go" gives
        // "\level_lack", and "\player_ad won" gives "\player_ad " with its blank.
        std::size_t j = i + 1;
        while (j < text.size() && (std::isalpha(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
        // A backslash with no word after it is skipped, not reported.
        if (j == i + 1) continue;
        if (j < text.size() && text[j] == '%') ++j;
        std::string word = text.substr(i, j - i);
        if (word == "\\player_ad" && j < text.size() && text[j] == ' ') word += ' ';
        words.push_back(word);
        // The loop's own step then goes on at j, so a backslash directly behind a word starts the
        // next word.
        i = j - 1;
    }
    return words;
}

TEST_F(ShippedTables, tips_are_numbered_by_row_and_use_only_known_placeholders) {
    const auto rows = ReminderSetList::inst().Rows();
    // An exact count, asserted because rows up to 21 are read by number below.
    ASSERT_EQ(rows.size(), 22u) << "tip ids 0 to 21, one row each";
    std::set<std::string> used;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(Where("ReminderSet", r));
        const ReminderSet& tip = *rows[r];
        ASSERT_TRUE(tip.Tip_English && !NoBlanks(*tip.Tip_English).empty());
        for (const std::string& word : BackslashWords(*tip.Tip_English)) {
            // Together with the check after the loop this works both ways: a word in a tip must be
            // known, and a known word must stand in some tip.
            EXPECT_NE(std::find(kTipPlaceholders.begin(), kTipPlaceholders.end(), word), kTipPlaceholders.end())
                << "unknown placeholder '" << word << "'";
            used.insert(word);
        }
        EXPECT_TRUE(tip.tip_type >= 0 && tip.tip_type <= 3);
        if (tip.tip_type == 1) {
            // Tests that the column has a value before reading it; both currencies need their own
            // icon.
            for (const auto* icon : {&tip.tip_icon_robux, &tip.tip_icon_cash})
                EXPECT_TRUE(*icon && icon->value().starts_with("Images/")) << "a progress tip shows an icon";
        }
        if (r >= 4 && r <= 19) { EXPECT_NE(tip.tip_type, 0) << "pushed tips show something"; }
    }
    for (const std::string& p : kTipPlaceholders) EXPECT_TRUE(used.contains(p)) << "no tip uses '" << p << "'";
    // Rows 4 to 10 must rise strictly from above 0 to at most 1, so no two balance reminders share
    // a threshold.
    float last = 0.0f;
    for (std::size_t r = 4; r <= 10; ++r) {
        EXPECT_GT(rows[r]->Tip_value, last) << "balance reminders rise";
        last = rows[r]->Tip_value;
    }
    EXPECT_LE(last, 1.0f);
    EXPECT_EQ(rows[20]->tip_type, 3);
    EXPECT_EQ(rows[20]->Tip_timing, 12) << "the redeem-shop broadcast";
    EXPECT_EQ(rows[21]->tip_type, 3);
    EXPECT_EQ(rows[21]->Tip_timing, 13) << "the gift-view broadcast";
}

TEST_F(ShippedTables, score_chests_rise_and_reward_nothing_negative) {
    const auto rows = ScoreChestRewardConfigList::inst().Rows();
    ASSERT_FALSE(rows.empty()) << "the next chest's score divides by the row count";
    // The first chest must need a score above 0, and each later one more than the chest before.
    std::int32_t last = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(Where("ScoreChestRewardConfig", r));
        EXPECT_GT(rows[r]->Score, last);
        last = rows[r]->Score;
        // Each reward may be 0, so a chest need not give all three kinds.
        EXPECT_GE(rows[r]->CoinReward, 0);
        EXPECT_GE(rows[r]->CashReward, 0.0f);
        EXPECT_GE(rows[r]->DiamondReward, 0);
    }
}

TEST_F(ShippedTables, ten_gift_fragments_with_the_coin_gift_tenth) {
    const auto rows = GiftFragmentRescouseList::inst().Rows();
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(Where("GiftFragmentRescouse", r));
        // Ids run from 1 in row order; text number Id + 95 is the gift's name in the language
        // table.
        EXPECT_EQ(rows[r]->Id, static_cast<std::int32_t>(r + 1));
        // With weights above 0 no gift is shut out of either draw.
        EXPECT_GT(rows[r]->WeightsOfPuzzleBubble, 0);
        EXPECT_GT(rows[r]->WeightsOfLuckySpin, 0);
        EXPECT_GE(rows[r]->NeedCount, 3);
        EXPECT_TRUE(rows[r]->Name && !NoBlanks(*rows[r]->Name).empty());
    }
    // Row 9 is the gift with Id 10.
    EXPECT_EQ(rows[9]->NeedCount, 10) << "ten coin-gift pieces trade for coins";
}

// ------------------------------------------------------------------------------------------------ skins, launchers

TEST_F(ShippedTables, skins_are_grouped_by_game_within_the_pictures_and_texts) {
    const auto rows = TabelSkinList::inst().Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), 30u) << "skin names are texts 106 to 135";
    std::map<std::int32_t, int> perType;
    // Types below the one before fail, so a type's rows stand together; a type that came back
    // later would be a fall.
    std::int32_t lastType = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(Where("TabelSkin", r));
        const TabelSkin& s = *rows[r];
        EXPECT_EQ(s.id, static_cast<std::int32_t>(r + 1));
        EXPECT_GE(s.type, lastType) << "rows are grouped by type, ascending";
        lastType = s.type;
        ++perType[s.type];
        EXPECT_TRUE(s.Level == "A" || s.Level == "B" || s.Level == "C" || s.Level == "S");
        EXPECT_GE(s.totalAmount, 12) << "a first draw of ten leaves the skin drawable";
        EXPECT_EQ(s.CD, 0.0) << "cooldowns start with a claim";
    }
    ASSERT_EQ(perType.size(), static_cast<std::size_t>(kSkinGameCount));
    // The map walks its types in ascending order, so counting along finds the first gap. With the
    // size check above, the types are exactly 1 to kSkinGameCount.
    std::int32_t expected = 1;
    for (const auto& [type, count] : perType) {
        EXPECT_EQ(type, expected++) << "types run 1 up without a gap";
        EXPECT_LE(count, kSkinsPerGame) << "type " << type << " has more skins than pictures";
    }
}

TEST_F(ShippedTables, launcher_rows_match_the_launcher_models) {
    const LauncherRescouseList& t = LauncherRescouseList::inst();
    ASSERT_GE(t.DataCount(), 1);
    // The text limit and the model count are separate rules: a fifteenth launcher would need new
    // text numbers as well as a model.
    EXPECT_LE(t.DataCount(), 14) << "launcher names are texts 188 to 201";
    EXPECT_EQ(t.DataCount(), kLauncherModelCount);
    std::set<std::int32_t> groups;
    for (std::int32_t r = 0; r < t.DataCount(); ++r) {
        SCOPED_TRACE(Where("LauncherRescouse", static_cast<std::size_t>(r)));
        EXPECT_TRUE(groups.insert(t.GroupId(r)).second) << "GroupId repeats";
        // The model index equals the row, from 0, while the picture name counts from 1: row 0 has
        // model 0 and picture "1".
        EXPECT_EQ(t.modelIndex(r), r);
        EXPECT_EQ(t.Image(r), std::to_string(r + 1)) << "picture Shop/" << r + 1;
        EXPECT_GE(t.use(r), 1);
        EXPECT_TRUE(t.unlockType(r) >= 0 && t.unlockType(r) <= 2);
        // The first launcher is exempt and may have an unlock count of 0.
        if (r > 0) { EXPECT_GT(t.unlockCount(r), 0); }
    }
}

TEST_F(ShippedTables, default_key_user_table_has_an_organic_row) {
    const auto rows = key_userList::inst().Rows();
    // One Organic row is enough, wherever it stands in the table.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row->user_channel == "Organic"; }));
    for (const auto& row : rows) {
        // The life time must be above 0, while key_ipu may be 0.
        EXPECT_GT(row->key_life_time, 0.0);
        EXPECT_GE(row->key_ipu, 0);
    }
}

}  // namespace
