#pragma once
// The process-wide level and reward configuration: the data tables in use (shipped rows, replaced table by table by
// remote ones), the choice and build of each level, the retry and endless state kept in `GameCltData`, the reward
// curve, the reward-scene triggers and the reminder tips. Main thread only.
//
// What it needs of the services SDK and the tips display comes through `Seams`, each with a default that works
// without them (no strategy record, no remote tables, function id 124, user type 1, events and tips dropped).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/text/Decimal.h"
#include "gameplay/EProduceSceneType.h"
#include "gameplay/GameCltData.h"
#include "gameplay/LevelConfig.h"
#include "gameplay/SignReward.h"
#include "tables/AppearanceControl.h"
#include "tables/CashTarget.h"
#include "tables/CurveControl.h"
#include "tables/DynamicDifficulty.h"
#include "tables/EndlessLevel.h"
#include "tables/GameplaySkin.h"
#include "tables/LevelSlot.h"
#include "tables/ManualLevel.h"
#include "tables/MarkLevel.h"
#include "tables/ProduceSceneControl.h"
#include "tables/ReminderSet.h"
#include "tables/RobuxTarget.h"
#include "tables/SceneColorConfig.h"
#include "tables/ShootingDesign.h"
#include "tables/TableReader.h"
#include "tables/Template.h"

// One table in use. `list` is the reader's own row list until a remote table replaces it, so rows (and in-place
// changes to them, such as the redeem-target sort) are shared with the reader. Null while there are no rows.
template <class Row>
struct TableInUse {
    std::shared_ptr<TableRows<Row>> list;

    std::int32_t DataCount() const { return list ? static_cast<std::int32_t>(list->size()) : 0; }
    std::span<const std::shared_ptr<Row>> Rows() const {
        if (!list) return {};
        return {list->data(), list->size()};
    }
};

class GameConfigController {
public:
    // The app strategy values of the function-124 record for the current user type.
    struct AppValues {
        bool redeem_success = false;
        std::vector<std::int32_t> chest_gold;
        std::vector<float> chest_cash;
        std::vector<float> chest_robux;
        std::vector<std::int32_t> level_chest;
        std::int32_t output_multiple = 0;
        std::int32_t barrier_speed_multiple = 0;
    };

    // The tables of the function-139 record; a null table is absent. A present table replaces the one in use only
    // when it holds at least one row.
    struct RemoteTables {
        std::shared_ptr<TableRows<AppearanceControl>> appearance_control;
        std::shared_ptr<TableRows<GameplaySkin>> gameplay_skin;
        std::shared_ptr<TableRows<ShootingDesign>> shooting_design;
        std::shared_ptr<TableRows<ManualLevel>> manual_level;
        std::shared_ptr<TableRows<MarkLevel>> mark_level;
        std::shared_ptr<TableRows<DynamicDifficulty>> dynamic_difficulty;
        std::shared_ptr<TableRows<Template>> template_;
        std::shared_ptr<TableRows<EndlessLevel>> endless_level;
        std::shared_ptr<TableRows<LevelSlot>> level_slot;
        std::shared_ptr<TableRows<CashTarget>> cash_target;
        std::shared_ptr<TableRows<RobuxTarget>> robux_target;
        std::shared_ptr<TableRows<CurveControl>> curve_control;
        std::shared_ptr<TableRows<ProduceSceneControl>> produce_scene_control;
        std::shared_ptr<TableRows<ReminderSet>> reminder_set;
    };

    // One reminder tip as the tips display takes it.
    using TipSink = std::function<void(std::int32_t tip_type, const std::string& text, std::int32_t percent_show,
                                       std::int32_t Tip_timing, float Tip_value,
                                       const std::optional<std::string>& tip_icon)>;
    // One statistics event: its name and its properties in order.
    using StatisticsSink = std::function<void(std::string_view name, const engine::json::Json& properties)>;

    struct Seams {
        // The first app strategy record for (function id, user type); none keeps the code defaults.
        std::function<std::optional<AppValues>(std::int32_t funId, std::int32_t userType)> appStrategy;
        // The first record of the remote tables function; none keeps every table in use.
        std::function<std::optional<RemoteTables>()> remoteTables;
        // Registers the controller as a strategy listener; the strategy layer later calls onUpdate on it.
        std::function<void(GameConfigController&)> registerListener;
        std::function<std::int32_t()> appFunId;  // the app strategy function id
        std::function<std::int32_t()> userType;  // the strategy user-type code (organic 1, dollar 2, robux 4)
        StatisticsSink statistics;
        TipSink tips;
        // The device language in lower case ("CN" when the platform cannot say).
        std::function<std::string()> language;
    };

    // The seams a controller made without its own gets, Instance among them; start-up installs the real ones before
    // the first use of Instance. Unset members fall back to the defaults above.
    static Seams& DefaultSeams();

    static GameConfigController& Instance();

    GameConfigController();
    explicit GameConfigController(Seams seams);
    GameConfigController(const GameConfigController&) = delete;
    GameConfigController& operator=(const GameConfigController&) = delete;

    // The strategy user-type code through the seam (organic 1, dollar 2, robux 4).
    std::int32_t UserTypeCode() const { return seams_.userType(); }

    // --- remote values (defaults until an app strategy record says otherwise) ---
    bool redeem_success = false;
    std::vector<std::int32_t> chest_gold{500, 50, 1000, 30, 2000, 20};
    std::vector<float> chest_cash{0.01f, 0.03f, 0.5f};
    std::vector<float> chest_robux{0.01f, 0.03f, 50.0f};
    std::vector<std::int32_t> level_chest{2, 2, 3, 4, 5};
    std::int32_t output_multiple = 1;         // nothing reads it
    std::int32_t barrier_speed_multiple = 1;  // nothing reads it

    // --- tables in use ---
    TableInUse<SceneColorConfig> SCCL;  // never replaced remotely
    TableInUse<AppearanceControl> appearance_control;
    TableInUse<GameplaySkin> gameplay_skin;
    TableInUse<ShootingDesign> shooting_design;
    TableInUse<ManualLevel> manual_level;
    TableInUse<MarkLevel> mark_level;
    TableInUse<DynamicDifficulty> dynamic_difficulty;
    TableInUse<Template> template_;
    TableInUse<EndlessLevel> endless_level;
    TableInUse<LevelSlot> level_slot;
    TableInUse<CashTarget> cash_target;
    TableInUse<RobuxTarget> robux_target;
    TableInUse<CurveControl> curve_control;
    TableInUse<ProduceSceneControl> produce_scene_control;
    TableInUse<ReminderSet> reminder_set;

    GameCltData ctlData;
    std::string splitSymbol = ",";

    // --- level side ---
    // The configuration of level `level` (from 1). The level built last is handed back unchanged unless it was lost.
    LevelConfig GetLevelConfig(std::int32_t level);
    EGameScene LevelType(std::int32_t level);
    // "target" for a carousel level, else "normal". For the level built last the answer is the kind it was built as.
    std::string GetLevelType(std::int32_t level);
    void OnLevelSuccess(std::int32_t hardness);
    void OnLevelFail(std::int32_t hardness);

    // Text parsing; blanks are removed first, values are separated by splitSymbol. Errors are logged.
    std::int32_t GetRamdomValue(std::string_view text);
    std::vector<std::int32_t> GetBarrierList(std::string_view text, std::int32_t atLeast);
    std::vector<std::int32_t> GetQueueValue(std::string_view text);
    std::vector<float> GetFloatQueueValue(std::string_view text);

    std::shared_ptr<Template> GetTemplateByID(std::int32_t id);
    std::shared_ptr<Template> GetTemplateByIDWithNull(std::int32_t id);
    std::shared_ptr<Template> GetTemplateByHardness(std::int32_t hardness);
    LevelConfig LevelConfigErrorProtect(LevelConfig configuration);

    // --- remote values ---
    void updateData();
    std::int32_t getFunId();
    void onUpdate();

    // --- reward side ---
    std::int32_t GetMinimumThreshold();
    // The curve reward before the popup's multiplier, with its number of decimals.
    std::pair<engine::Decimal, std::int32_t> CurrencyResult(SignReward sign);
    engine::Decimal CurrencyOutput(SignReward sign, std::string_view multiple);
    // (triggered, the row's success_account)
    std::pair<bool, std::int32_t> GetFrequencyAccount(EProduceSceneType scene, std::int32_t level);
    void PushTips(std::int32_t id);
    void PushTips(std::int32_t id, std::string_view user);
    bool IsEn();

private:
    std::pair<std::int32_t, std::shared_ptr<Template>> DiamondTowerConfig(std::int32_t level);
    std::pair<std::int32_t, std::shared_ptr<Template>> GetLevelDataByEndless();
    void PadRingList(std::vector<std::int32_t>& list, std::size_t n, std::int32_t fallback, std::string_view name);
    void SaveCtlData() { ctlData.Save(); }

    // Row `index` of a table, or its built-in neutral row (logged once per table) while the table has no rows.
    template <class Row>
    std::shared_ptr<Row> RowOrNeutral(const TableInUse<Row>& table, std::int32_t index, std::string_view name);
    // Row `level` modulo the row count.
    template <class Row>
    std::shared_ptr<Row> LookRow(const TableInUse<Row>& table, std::int32_t level, std::string_view name);
    void ReportEmptyTable(std::string_view name);

    Seams seams_;
    std::set<std::string, std::less<>> reportedEmpty_;
    bool reportedNoThreshold_ = false;
};
