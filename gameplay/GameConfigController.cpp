/*
 * Builds each level's configuration from table rows and keeps the state that links one level to
 * the next. The rows come from the table readers, and updateData may swap in remote lists.
 * GetLevelConfig picks carousel or tower, then a template, expands its texts to one value per
 * ring, adds the look rows, repairs the result and saves it in ctlData. OnLevelSuccess and
 * OnLevelFail change ctlData, which steers the next build toward a retry or the next endless step.
 * Bad table data is logged and replaced so that a level still gets built.
 */
#include "gameplay/GameConfigController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "framework/random/Num.h"
#include "framework/runtime/Singleton.h"
#include "gameplay/SceneContent.h"
#include "services/StatisticsUtils.h"
#include "services/Utils.h"
#include "state/Tips.h"
#include "tables/AppearanceControlList.h"
#include "tables/CashTargetList.h"
#include "tables/CurveControlList.h"
#include "tables/DynamicDifficultyList.h"
#include "tables/EndlessLevelList.h"
#include "tables/GameplaySkinList.h"
#include "tables/LevelSlotList.h"
#include "tables/ManualLevelList.h"
#include "tables/MarkLevelList.h"
#include "tables/ProduceSceneControlList.h"
#include "tables/ReminderSetList.h"
#include "tables/RobuxTargetList.h"
#include "tables/SceneColorConfigList.h"
#include "tables/ShootingDesignList.h"
#include "tables/TemplateList.h"
#include "state/GameData.h"

namespace {

constexpr std::int32_t kAppFunId = 124;
constexpr std::int32_t kUserTypeOrganic = 1;
// Ring values used when a template's list is left short by parse errors.
constexpr std::int32_t kFallbackSpeed = 30;
constexpr std::int32_t kFallbackDirect = 1;
constexpr std::int32_t kFallbackRule = 1;

std::string Text(std::int32_t v) { return engine::text::ToString(v); }

// Blanks inside a value go too, so "3 0, 45" becomes "30,45".
std::string RemoveBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out.push_back(c);
    return out;
}

// Splits at any of `separators`, keeping empty parts (",5" is "" and "5").
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    // Each character of `separators` splits on its own. The parts are views into `text`, so the
    // caller must keep that string alive while it uses them.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // part. GetBarrierList relies on this when it computes p - 1.
    parts.push_back(text.substr(start));
    return parts;
}

// The view points into the optional's own string, so the row that holds it must outlive the view.
std::string_view Or(const std::optional<std::string>& text) {
    return text ? std::string_view(*text) : std::string_view();
}


// Built-in rows for a table that the level build indexes but that has no rows: a plain level that can be played.
std::shared_ptr<Template> NeutralRow(Template*) {
    // The pointer parameter is not read; its type alone selects the overload for RowOrNeutral. The
    // row is a function static, so callers share one object and a change made through it stays for
    // the rest of the run.
    static const auto row = std::make_shared<Template>(
        Template{.Template_ID = 0, .LV_Type = 1, .BarrierGroup_Prefab = "0", .Rotate_Speed = "30",
                 .Rotate_direct = "1", .Move_Rule = "1", .Hardness = 0});
    return row;
}
std::shared_ptr<ManualLevel> NeutralRow(ManualLevel*) {
    static const auto row = std::make_shared<ManualLevel>(
        ManualLevel{.LV_ID = 0, .LV_Type = 1, .TemplateID_Range = "0", .LV_Layer = 8, .Hardness = 0});
    return row;
}
std::shared_ptr<MarkLevel> NeutralRow(MarkLevel*) {
    static const auto row = std::make_shared<MarkLevel>(
        MarkLevel{.MarkerCount_Range = "8", .Marker_Score = 0, .Barrier_Layer_Range = "1", .Template_Range = "0"});
    return row;
}
std::shared_ptr<EndlessLevel> NeutralRow(EndlessLevel*) {
    static const auto row = std::make_shared<EndlessLevel>(
        EndlessLevel{.LvGroup_ID = 0, .Hardness_queue = "0", .Layer_Range = "30,90"});
    return row;
}
std::shared_ptr<SceneColorConfig> NeutralRow(SceneColorConfig*) {
    static const auto row = std::make_shared<SceneColorConfig>(SceneColorConfig{
        .ID = 0, .Color1 = "#FFFFFF", .Color2 = "#FFFFFF", .FogEffectColor = "#FFFFFF",
        .WaterEffectColor = "#FFFFFF", .TowerColor = "#FFFFFF"});
    return row;
}
std::shared_ptr<AppearanceControl> NeutralRow(AppearanceControl*) {
    static const auto row = std::make_shared<AppearanceControl>(AppearanceControl{
        .ID = 0, .Color1 = "#8FC8F0", .Color2 = "#3A78B8", .FogEffectColor = "#8FC8F0",
        .WaterEffectColor = "#3A78B8", .Water_Diaphaneity = 200, .Tower_TopColor = "#F0F0F0|#D0D0D0",
        .Tower_BottomColor = "#A0A0A0", .Scene_Prefab = 1, .Prefab_color = "#FFFFFF|#C0C0C0|#808080|#404040|#202020",
        .Foundation_Color = "#808080", .Pillar_Color = "#606060", .Rail_color = "#FFFFFF", .Rail_Diaphaneity = 128});
    return row;
}
std::shared_ptr<GameplaySkin> NeutralRow(GameplaySkin*) {
    static const auto row = std::make_shared<GameplaySkin>(GameplaySkin{
        .ID = 0, .Jewel_Color = "#FF4060", .Tower_Prefab = 1, .Barrier_Color = "#202020", .Rotation_Angle = 0,
        .Tower_radius = "1"});
    return row;
}

// A configuration the scene can build: every ring has its speed, direction and rule, and the look rows are there.
// A stored record whose members did not all read back can break this.
bool Playable(const LevelConfig& c) {
    // The lists may be longer than the ring count: LevelConfigErrorProtect cuts a carousel's
    // BarrierGroup to one entry and leaves the other lists as they are. Three rings with two
    // speeds fail the test, and GetLevelConfig then builds the level again.
    const std::size_t rings = c.BarrierGroup.size();
    return c.Rotate_Speed.size() >= rings && c.Rotate_direct.size() >= rings && c.Move_Rule.size() >= rings &&
           c.sceneColor && c.appearanceControl && c.gameplaySkin && !c.gameplaySkin_Tower_radius.empty();
}

// Only the holder's pointer changes. The reader's own list is not touched, and rows already held
// by a built configuration stay alive through their shared pointers.
template <class Row>
void Take(TableInUse<Row>& holder, const std::shared_ptr<TableRows<Row>>& remote) {
    if (remote && !remote->empty()) holder.list = remote;
}

}  // namespace

GameConfigController::Seams& GameConfigController::DefaultSeams() {
    static Seams seams;
    return seams;
}

GameConfigController& GameConfigController::Instance() { return Tsrn::Singleton<GameConfigController>::Instance(); }

// The seams are copied here, so a change to DefaultSeams has no effect on a controller that
// already exists.
GameConfigController::GameConfigController() : GameConfigController(DefaultSeams()) {}

GameConfigController::GameConfigController(Seams seams) : seams_(std::move(seams)) {
    // Calling an empty std::function throws, so unset members are filled before anything below
    // uses them.
    if (!seams_.appStrategy) seams_.appStrategy = [](std::int32_t, std::int32_t) { return std::optional<AppValues>(); };
    if (!seams_.remoteTables) seams_.remoteTables = [] { return std::optional<RemoteTables>(); };
    if (!seams_.registerListener) seams_.registerListener = [](GameConfigController&) {};
    if (!seams_.appFunId) seams_.appFunId = [] { return kAppFunId; };
    if (!seams_.userType) seams_.userType = [] { return kUserTypeOrganic; };
    if (!seams_.statistics) {
        seams_.statistics = [](std::string_view name, const engine::json::Json& properties) {
            StatisticsUtils::statisics(name, properties);
        };
    }
    if (!seams_.tips) {
        // The live tips of the game scene; with none the tip is logged, never dropped silently.
        seams_.tips = [](std::int32_t tip_type, const std::string& text, std::int32_t percent_show,
                         std::int32_t Tip_timing, float Tip_value, const std::optional<std::string>& tip_icon) {
            // The tips object is looked up on each call, not captured once, so the sink follows
            // whichever one is present at that moment.
            if (Tips* tips = Tips::ins.Get()) {
                tips->PushTips(tip_type, text, percent_show, Tip_timing, Tip_value, tip_icon);
            } else {
                engine::Debug::Log("tips: no tips in the scene; dropped tip: " + text);
            }
        };
    }
    if (!seams_.language) seams_.language = &Utils::GetLauguage;

    // The holders share the readers' row lists, not copies.
    SCCL.list = SceneColorConfigList::inst().list;
    appearance_control.list = AppearanceControlList::inst().list;
    gameplay_skin.list = GameplaySkinList::inst().list;
    shooting_design.list = ShootingDesignList::inst().list;
    manual_level.list = ManualLevelList::inst().list;
    mark_level.list = MarkLevelList::inst().list;
    dynamic_difficulty.list = DynamicDifficultyList::inst().list;
    template_.list = TemplateList::inst().list;
    endless_level.list = EndlessLevelList::inst().list;
    level_slot.list = LevelSlotList::inst().list;
    cash_target.list = CashTargetList::inst().list;
    robux_target.list = RobuxTargetList::inst().list;
    curve_control.list = CurveControlList::inst().list;
    produce_scene_control.list = ProduceSceneControlList::inst().list;
    reminder_set.list = ReminderSetList::inst().list;

    ctlData = GameCltData::Read();
    // This must follow the list assignments above: in the other order the shipped rows would
    // overwrite the remote ones.
    updateData();
    // Registration comes last, so that an onUpdate call made from inside it already finds the
    // tables and ctlData filled.
    seams_.registerListener(*this);
}

// ---------------------------------------------------------------------------------------------------------------
// Remote values

std::int32_t GameConfigController::getFunId() { return seams_.appFunId(); }

// A level already built keeps its values, because GetLevelConfig hands back the stored
// configuration without reading the tables again.
void GameConfigController::onUpdate() { updateData(); }

// The two sources are independent, and a missing one leaves the current values in place, be they
// defaults or those of an earlier update. A strategy record replaces its fields as a whole, so an
// empty list in it empties the list here, unlike the tables, where Take skips empty ones.
void GameConfigController::updateData() {
    if (std::optional<AppValues> app = seams_.appStrategy(getFunId(), seams_.userType())) {
        redeem_success = app->redeem_success;
        chest_gold = app->chest_gold;
        chest_robux = app->chest_robux;
        chest_cash = app->chest_cash;
        level_chest = app->level_chest;
        output_multiple = app->output_multiple;
        barrier_speed_multiple = app->barrier_speed_multiple;
    }
    if (std::optional<RemoteTables> remote = seams_.remoteTables()) {
        Take(appearance_control, remote->appearance_control);
        Take(gameplay_skin, remote->gameplay_skin);
        Take(shooting_design, remote->shooting_design);
        Take(manual_level, remote->manual_level);
        Take(mark_level, remote->mark_level);
        Take(dynamic_difficulty, remote->dynamic_difficulty);
        Take(template_, remote->template_);
        Take(endless_level, remote->endless_level);
        Take(level_slot, remote->level_slot);
        Take(cash_target, remote->cash_target);
        Take(robux_target, remote->robux_target);
        Take(curve_control, remote->curve_control);
        Take(produce_scene_control, remote->produce_scene_control);
        Take(reminder_set, remote->reminder_set);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Rows

void GameConfigController::ReportEmptyTable(std::string_view name) {
    // Rows are fetched again for each level, so without this check an empty table would repeat its
    // error at every build.
    if (reportedEmpty_.contains(name)) return;
    reportedEmpty_.emplace(name);
    engine::Debug::LogError("table error--" + std::string(name) + ": no rows, a built-in row is used");
}

// The result is not null, so callers dereference it unchecked. An index outside the table is
// pulled to the nearest end: with 10 rows, -1 gives row 0 and 12 gives row 9. The empty case has
// to return first, because the clamp needs an upper bound of at least 0. A null entry inside the
// list also yields the built-in row.
template <class Row>
std::shared_ptr<Row> GameConfigController::RowOrNeutral(const TableInUse<Row>& table, std::int32_t index,
                                                        std::string_view name) {
    const std::int32_t count = table.DataCount();
    if (count == 0) {
        ReportEmptyTable(name);
        return NeutralRow(static_cast<Row*>(nullptr));
    }
    const std::shared_ptr<Row>& row = (*table.list)[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
    return row ? row : NeutralRow(static_cast<Row*>(nullptr));
}

// Rows repeat in a cycle as levels grow: with 10 rows, level 10 gives row 0 and level 23 gives row
// 3. Adding count before the second modulo keeps a negative level in range, so -1 gives row 9. An
// empty table leaves early, before a modulo by zero.
template <class Row>
std::shared_ptr<Row> GameConfigController::LookRow(const TableInUse<Row>& table, std::int32_t level,
                                                   std::string_view name) {
    const std::int32_t count = table.DataCount();
    if (count == 0) return RowOrNeutral(table, 0, name);
    const std::int32_t index = ((level % count) + count) % count;
    return RowOrNeutral(table, index, name);
}

// ---------------------------------------------------------------------------------------------------------------
// Text parsing

std::int32_t GameConfigController::GetRamdomValue(std::string_view text) {
    // Text with two parts is a range: "3,7" draws through RD(3, 7). Text without a separator, such
    // as "5", is returned as it is. The parts are views into `clean`, which therefore has to be a
    // named local.
    const std::string clean = RemoveBlanks(text);
    const std::vector<std::string_view> parts = Split(clean, splitSymbol);
    if (parts.size() == 2) {
        const auto a = engine::text::ParseInt32(parts[0]);
        const auto b = engine::text::ParseInt32(parts[1]);
        if (a && b) return Tsrn::Num::RD(*a, *b);
    } else if (const auto whole = engine::text::ParseInt32(clean)) {
        return *whole;
    }
    engine::Debug::LogError("table error--GetRangeRamdomValue：" + std::string(text));
    // Callers turn the -1 into something usable: the marker count is clamped to 1, the endless
    // layer count is raised to 3, and a template lookup that finds no such id takes its own
    // fallback.
    return -1;
}

// The last part is repeated until there are atLeast values: "30,45" with atLeast 4 gives 30, 45,
// 45, 45. An atLeast of 0 or less keeps just the parts of the text. An unreadable part is logged
// and left out, so the result can be shorter than atLeast and later values move up; GetLevelConfig
// evens this out with PadRingList.
std::vector<std::int32_t> GameConfigController::GetBarrierList(std::string_view text, std::int32_t atLeast) {
    const std::string clean = RemoveBlanks(text);
    const std::vector<std::string_view> parts = Split(clean, splitSymbol);
    const std::size_t p = parts.size();
    const std::size_t count = std::max(p, static_cast<std::size_t>(std::max(atLeast, 0)));
    std::vector<std::int32_t> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto v = engine::text::ParseInt32(parts[std::min(p - 1, i)])) {
            out.push_back(*v);
        } else {
            engine::Debug::LogError("table error--GetBarrierList: strBarrier(" + std::string(text) + ")");
        }
    }
    return out;
}

// Unreadable parts are skipped, so "1,x,4" gives 1, 4. The result can be empty, and
// GetLevelDataByEndless handles that with hardness 0.
std::vector<std::int32_t> GameConfigController::GetQueueValue(std::string_view text) {
    std::vector<std::int32_t> out;
    const std::string clean = RemoveBlanks(text);
    for (std::string_view part : Split(clean, splitSymbol)) {
        if (const auto v = engine::text::ParseInt32(part)) {
            out.push_back(*v);
        } else {
            engine::Debug::LogError("table error--GetSequeueRamdomValue parse：" + std::string(text));
        }
    }
    if (out.empty()) engine::Debug::LogError("table error--GetSequeueRamdomValue：" + std::string(text));
    return out;
}

// Works like GetQueueValue, with floats. The result can be empty here too, which is why
// GetLevelConfig checks the radius list afterwards.
std::vector<float> GameConfigController::GetFloatQueueValue(std::string_view text) {
    std::vector<float> out;
    const std::string clean = RemoveBlanks(text);
    for (std::string_view part : Split(clean, splitSymbol)) {
        if (const auto v = engine::text::ParseFloat(part)) {
            out.push_back(*v);
        } else {
            engine::Debug::LogError("table error--GetSequeueRamdomValue parse：" + std::string(text));
        }
    }
    if (out.empty()) engine::Debug::LogError("table error--GetSequeueRamdomValue：" + std::string(text));
    return out;
}

// ---------------------------------------------------------------------------------------------------------------
// Templates

std::shared_ptr<Template> GameConfigController::GetTemplateByIDWithNull(std::int32_t id) {
    // The first row with the id wins if there are duplicates. Null tells DiamondTowerConfig to
    // choose by the hand-made row's hardness instead.
    for (const auto& row : template_.Rows())
        if (row && row->Template_ID == id) return row;
    engine::Debug::LogError("table error--GetTemplateByIDWithNull：id(" + Text(id) + ")");
    return nullptr;
}

// Unlike GetTemplateByIDWithNull this does not return null: an unknown id gives the table's first
// row, or the built-in one. The carousel branch uses the result directly.
std::shared_ptr<Template> GameConfigController::GetTemplateByID(std::int32_t id) {
    for (const auto& row : template_.Rows())
        if (row && row->Template_ID == id) return row;
    engine::Debug::LogError("table error--GetTemplateByID：id(" + Text(id) + ")");
    return RowOrNeutral(template_, 0, "template");
}

// Draws among the rows of exactly this hardness. With no match it draws from the whole table, so
// the template returned may have a different Hardness from the one asked for. The result is not
// null.
std::shared_ptr<Template> GameConfigController::GetTemplateByHardness(std::int32_t hardness) {
    std::vector<std::shared_ptr<Template>> pool;
    for (const auto& row : template_.Rows())
        if (row && row->Hardness == hardness) pool.push_back(row);
    if (pool.empty()) {
        engine::Debug::LogError("table error--GetTemplateByHardness: hardness(" + Text(hardness) + ")");
        const std::int32_t count = template_.DataCount();
        // Leaves before RD would be asked for the range 0 to -1.
        if (count == 0) return RowOrNeutral(template_, 0, "template");
        return RowOrNeutral(template_, Tsrn::Num::RD(0, count - 1), "template");
    }
    return pool[static_cast<std::size_t>(Tsrn::Num::RD(0, static_cast<std::int32_t>(pool.size()) - 1))];
}

// ---------------------------------------------------------------------------------------------------------------
// Level choice

EGameScene GameConfigController::LevelType(std::int32_t level) {
    // The hand-made table covers levels 1 to its row count, with level n in row n - 1. With 20
    // rows, level 20 reads row 19 and level 21 is decided by GetFrequencyAccount. With an empty
    // table, level 1 already takes that second way.
    if (level > manual_level.DataCount()) {
        return GetFrequencyAccount(EProduceSceneType::CarouselLevel, level).first ? EGameScene::Carousel
                                                                                   : EGameScene::DiamondTower;
    }
    // Level 0 or below reads the first row, as level 1 does.
    const auto row = RowOrNeutral(manual_level, std::max(1, level) - 1, "manual_level");
    return row->LV_Type == 2 ? EGameScene::Carousel : EGameScene::DiamondTower;
}

// Past the hand-made list, an answer given before GetLevelConfig builds the level may differ from
// what is then built.
std::string GameConfigController::GetLevelType(std::int32_t level) {
    // The level built last answers by what it was built as: beyond the hand-made list a fresh evaluation draws anew.
    EGameScene scene = (ctlData.currentConfig && level == ctlData.lastLevel) ? ctlData.currentConfig->gameScene
                                                                               : LevelType(level);
    return scene == EGameScene::Carousel ? "target" : "normal";
}

// Repeats the last value that could be read: {30, 50} for 4 rings becomes {30, 50, 50, 50}. The
// fallback is used only when nothing was readable. A list that is already long enough is not cut.
void GameConfigController::PadRingList(std::vector<std::int32_t>& list, std::size_t n, std::int32_t fallback,
                                       std::string_view name) {
    if (list.size() >= n) return;
    engine::Debug::LogError("table error--GetLevelConfig: " + std::string(name) + " has " +
                            Text(static_cast<std::int32_t>(list.size())) + " of " +
                            Text(static_cast<std::int32_t>(n)) + " rings, padded");
    const std::int32_t fill = list.empty() ? fallback : list.back();
    list.resize(n, fill);
}

LevelConfig GameConfigController::GetLevelConfig(std::int32_t level) {
    // Asking again for the current level must not draw again, or its rings and layers would change
    // between calls. The caller gets a copy, but the look rows in it are pointers shared with the
    // stored configuration.
    if (level == ctlData.lastLevel && !ctlData.lastLevelFail && ctlData.currentConfig) {
        if (Playable(*ctlData.currentConfig)) return *ctlData.currentConfig;
        engine::Debug::LogError("GameCltData: the stored configuration of level " + Text(level) +
                                " is incomplete; it is built anew");
    }

    // A loss counts toward a retry only of that same level (a skip moves on without it).
    if (ctlData.lastLevelFail && level != ctlData.lastLevel) ctlData.lastLevelFail = false;

    LevelConfig config;
    // The scene is decided once and kept in the configuration, because a second call to LevelType
    // could draw a different answer.
    config.gameScene = LevelType(level);
    std::shared_ptr<Template> chosen;
    if (config.gameScene == EGameScene::Carousel) {
        const auto mark = RowOrNeutral(mark_level, 0, "mark_level");
        chosen = GetTemplateByID(GetRamdomValue(Or(mark->Template_Range)));
        std::int32_t boxes = GetRamdomValue(Or(mark->MarkerCount_Range));
        // The count has to lie within 1 to kCarouselBoxGroupCount; the -1 from an unreadable range
        // becomes 1.
        if (boxes < 1 || boxes > kCarouselBoxGroupCount) {
            const std::int32_t clamped = std::clamp(boxes, 1, kCarouselBoxGroupCount);
            engine::Debug::LogError("table error--CarouselConfig: MarkerCount (" + Text(boxes) + ") becomes " +
                                    Text(clamped));
            boxes = clamped;
        }
        config.MarkerCount = boxes;
        config.Marker_Score = mark->Marker_Score;
        config.layer = 0;
    } else {
        auto [layers, tower] = DiamondTowerConfig(level);
        config.layer = layers;
        chosen = std::move(tower);
    }
    GameData::SetTemplate_ID(chosen->Template_ID);
    // This is the hardness of the template actually found, not the one asked for, and a later
    // retry starts from it.
    config.Hardness = chosen->Hardness;

    // BarrierGroup sets the number of rings, so it is read first and the other three lists are
    // fitted to it. With "3,7,2" there are 3 rings, so a Rotate_Speed of "30,45" becomes 30, 45,
    // 45 and a Move_Rule of "1" becomes 1, 1, 1.
    config.BarrierGroup = GetBarrierList(Or(chosen->BarrierGroup_Prefab), 0);
    const std::size_t n = config.BarrierGroup.size();
    const auto atLeast = static_cast<std::int32_t>(n);
    config.Rotate_Speed = GetBarrierList(Or(chosen->Rotate_Speed), atLeast);
    config.Rotate_direct = GetBarrierList(Or(chosen->Rotate_direct), atLeast);
    config.Move_Rule = GetBarrierList(Or(chosen->Move_Rule), atLeast);
    PadRingList(config.Rotate_Speed, n, kFallbackSpeed, "Rotate_Speed");
    PadRingList(config.Rotate_direct, n, kFallbackDirect, "Rotate_direct");
    PadRingList(config.Move_Rule, n, kFallbackRule, "Move_Rule");

    // Each table wraps at its own row count, so the three looks need not move together: level 25
    // takes row 5 of a table with 10 rows but row 1 of one with 4.
    config.sceneColor = LookRow(SCCL, level, "SCCL");
    config.appearanceControl = LookRow(appearance_control, level, "appearance_control");
    config.gameplaySkin = LookRow(gameplay_skin, level, "gameplay_skin");
    config.gameplaySkin_Tower_radius = GetFloatQueueValue(Or(config.gameplaySkin->Tower_radius));
    // The tower scales layer i by entry i modulo the count, so the list must not be empty.
    if (config.gameplaySkin_Tower_radius.empty()) config.gameplaySkin_Tower_radius.push_back(1.0f);

    // Runs before lastLevel is overwritten, since afterwards the two would be equal and the count
    // would carry over to a new level. Both lines also have to stay below DiamondTowerConfig,
    // which compares `level` with the old lastLevel and reads FaildCount.
    if (level != ctlData.lastLevel) ctlData.FaildCount = 0;
    ctlData.lastLevel = level;

    // The repaired configuration is the one stored, so later calls and the saved state get the
    // same values as this call.
    ctlData.currentConfig = std::make_shared<LevelConfig>(LevelConfigErrorProtect(std::move(config)));
    SaveCtlData();
    return *ctlData.currentConfig;
}

std::pair<std::int32_t, std::shared_ptr<Template>> GameConfigController::DiamondTowerConfig(std::int32_t level) {
    // The loss flag is used up here, so one loss leads to one rebuild. The template returned is
    // not null on any path.
    if (ctlData.lastLevelFail) {
        ctlData.lastLevelFail = false;
        const std::shared_ptr<LevelConfig>& previous = ctlData.currentConfig;
        // Only a lost tower build of this very level is retried; anything else is built afresh.
        if (previous && previous->gameScene == EGameScene::DiamondTower && level == ctlData.lastLevel) {
            std::int32_t hardness = previous->Hardness;
            // Every second loss of the same level lowers the hardness by one, not below 0, while
            // the layer count stays. Starting at hardness 3, the first loss makes FaildCount 1 and
            // keeps 3; the second makes it 2, which gives hardness 2 and sets the count back to 0.
            if (ctlData.FaildCount > 1) {
                ctlData.FaildCount = 0;
                hardness = std::max(previous->Hardness - 1, 0);
            }
            return {previous->layer, GetTemplateByHardness(hardness)};
        }
    }
    if (level <= manual_level.DataCount()) {
        const auto row = RowOrNeutral(manual_level, std::max(1, level) - 1, "manual_level");
        std::shared_ptr<Template> chosen = GetTemplateByIDWithNull(GetRamdomValue(Or(row->TemplateID_Range)));
        // An unreadable range or an id without a row ends here, so a wrong id still gives a
        // template drawn by the row's Hardness.
        if (!chosen) chosen = GetTemplateByHardness(row->Hardness);
        return {row->LV_Layer, std::move(chosen)};
    }
    return GetLevelDataByEndless();
}

std::pair<std::int32_t, std::shared_ptr<Template>> GameConfigController::GetLevelDataByEndless() {
    // One group row serves several levels. With a Hardness_queue of "1,2,4" the levels get
    // hardness 1, 2 and 4, as OnLevelSuccess moves the index on after each win. At index 3 the
    // queue is used up and a new group is drawn. An empty queue also meets this test, so the first
    // endless level starts a group.
    const auto queued = static_cast<std::int32_t>(ctlData.goingEndLessLevels.size());
    if (ctlData.goingEndLessLevelIndex >= queued || ctlData.goingEndLessLevelIndex < 0) {
        const std::int32_t count = endless_level.DataCount();
        std::int32_t index = 0;
        if (count > 0) {
            // Up to 10 draws are made to avoid the group used last. The limit ends the loop for a
            // table with a single row, where the same index comes up each time and is then
            // accepted.
            index = Tsrn::Num::RD(0, count - 1);
            for (int draws = 1; draws < 10 && index == ctlData.lastEndlessIndex; ++draws)
                index = Tsrn::Num::RD(0, count - 1);
        }
        const auto group = RowOrNeutral(endless_level, index, "endless_level");
        ctlData.lastEndlessIndex = index;
        // The range and queue are copied into ctlData, so a group in progress goes on unchanged if
        // the table is replaced meanwhile.
        ctlData.goingEndLessLevelLayerRange = std::string(Or(group->Layer_Range));
        ctlData.goingEndLessLevelIndex = 0;
        ctlData.goingEndLessLevels = GetQueueValue(Or(group->Hardness_queue));
    }
    // The layers are drawn anew for each level of the group, and a result below 3, including the
    // -1 for unreadable text, becomes 3.
    std::int32_t layers = GetRamdomValue(ctlData.goingEndLessLevelLayerRange);
    if (layers <= 2) {
        engine::Debug::LogError("table error--GetRamdomValueRange：layer(" + Text(3) + ")");
        layers = 3;
    }
    std::int32_t hardness = 0;
    const auto position = static_cast<std::size_t>(ctlData.goingEndLessLevelIndex);
    // The position can miss only when the new group's queue held no readable value, since
    // otherwise the index was checked or reset above.
    if (position < ctlData.goingEndLessLevels.size()) {
        hardness = ctlData.goingEndLessLevels[position];
    } else {
        engine::Debug::LogError("table error--GetLevelDataByEndless: empty hardness queue (" +
                                ctlData.goingEndLessLevelLayerRange + "), hardness 0");
    }
    return {layers, GetTemplateByHardness(hardness)};
}

// Takes the configuration by value and repairs it through `c`. Returning the parameter itself, not
// the reference, lets it be moved out without a copy of its lists.
LevelConfig GameConfigController::LevelConfigErrorProtect(LevelConfig configuration) {
    LevelConfig& c = configuration;
    if (c.gameScene == EGameScene::Carousel && c.BarrierGroup.size() > 1) {
        engine::Debug::LogError("table error--LevelConfigErrorProtect: BarrierGroup Count (" +
                                Text(static_cast<std::int32_t>(c.BarrierGroup.size())) + "), level(" +
                                Text(GameData::CompleteLevel() + 1) + ")");
        // A carousel keeps only its first ring. The other lists stay longer, which the loop below
        // allows because it runs over BarrierGroup.
        c.BarrierGroup.resize(1);
    }
    if (c.appearanceControl) {
        AppearanceControl& look = *c.appearanceControl;
        if (look.Scene_Prefab > 4)
            engine::Debug::LogError("table error--appearanceControl.Scene_Prefab: (" + Text(look.Scene_Prefab) + ")");
        // Fixed once for the level, rings or none; the shared row keeps the fix for later levels.
        if (look.Scene_Prefab < 1 || look.Scene_Prefab > 4) {
            engine::Debug::LogError("table error--LevelConfigErrorProtect: appearanceControl.Scene_Prefab (" +
                                    Text(look.Scene_Prefab) + ")");
            look.Scene_Prefab = 1;
        }
    }
    // A ring id outside 0 to kBarrierFallbackGroup becomes that last group, and a rule outside 1
    // to 5 becomes 1, so rules {2, 9} end as {2, 1}. The size checks let the function accept lists
    // shorter than the ring count.
    for (std::size_t i = 0; i < c.BarrierGroup.size(); ++i) {
        if (c.BarrierGroup[i] < 0 || c.BarrierGroup[i] > kBarrierFallbackGroup) {
            engine::Debug::LogError("table error--LevelConfigErrorProtect: BarrierGroup id (" +
                                    Text(c.BarrierGroup[i]) + ")");
            c.BarrierGroup[i] = kBarrierFallbackGroup;
        }
        if (i < c.Move_Rule.size() && (c.Move_Rule[i] < 1 || c.Move_Rule[i] > 5)) {
            engine::Debug::LogError("table error--LevelConfigErrorProtect: Move_Rule (" + Text(c.Move_Rule[i]) + ")");
            c.Move_Rule[i] = 1;
        }
        // A speed outside 10 to 90 is only reported: 120 stays 120.
        if (i < c.Rotate_Speed.size() && (c.Rotate_Speed[i] < 10 || c.Rotate_Speed[i] > 90)) {
            engine::Debug::LogWarning("table error--LevelConfigErrorProtect: Rotate_Speed (" +
                                      Text(c.Rotate_Speed[i]) + ")");
        }
    }
    return configuration;
}

// ---------------------------------------------------------------------------------------------------------------
// Level end

void GameConfigController::OnLevelSuccess(std::int32_t hardness) {
    if (ctlData.currentConfig && ctlData.currentConfig->gameScene == EGameScene::Carousel)
        GameData::SetTotalScore(GameData::TotalScore() + ctlData.currentConfig->Marker_Score);
    // Moves the endless queue to its next hardness; GetLevelDataByEndless reads the index at the
    // next endless build and starts a new group once it passes the end.
    ctlData.goingEndLessLevelIndex += 1;
    const std::string key = Text(hardness);
    // try_emplace adds the key with 0 on the first win at this hardness and leaves an existing
    // count alone, so the increment is right in both cases.
    ctlData.unlockHardness.try_emplace(key, 0).first->second += 1;
    SaveCtlData();
}

void GameConfigController::OnLevelFail(std::int32_t hardness) {
    // A lost carousel sets no loss flag, so the next GetLevelConfig for that level returns the
    // same stored configuration.
    if (ctlData.currentConfig && ctlData.currentConfig->gameScene == EGameScene::Carousel) return;
    // The flag makes GetLevelConfig rebuild this level instead of returning the stored one, and
    // the count decides in DiamondTowerConfig whether the rebuild gets easier.
    ctlData.lastLevelFail = true;
    ctlData.FaildCount += 1;
    // Keeps the last three lost hardness values, oldest first: {2, 3, 3} followed by a loss at 4
    // becomes {3, 3, 4}. The oldest is removed before the new one is added, so the list does not
    // grow past three.
    if (ctlData.lastFail3.size() >= 3) ctlData.lastFail3.erase(ctlData.lastFail3.begin());
    ctlData.lastFail3.push_back(hardness);
    SaveCtlData();
}
