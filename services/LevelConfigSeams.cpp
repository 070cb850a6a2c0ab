#include "services/LevelConfigSeams.h"

#include <memory>

#include "gameplay/GameConfigController.h"
#include "services/AppStategyConfig.h"
#include "services/AppStrategyManager.h"
#include "services/AppTableConfig.h"
#include "services/MinkrestScript.h"
#include "services/StatisticsUtils.h"
#include "services/StrategyConstant.h"
#include "services/UserType.h"
#include "services/Utils.h"

namespace {

template <class Reader>
auto Rows(const std::optional<Reader>& table) -> decltype(table->list) {
    return table ? table->list : nullptr;
}

// Hears the app strategy's refreshes for the controller (the strategy layer keeps a plain pointer to it).
class ControllerListener : public AppStrategyManager::AppAdStrategyListener {
public:
    explicit ControllerListener(GameConfigController& controller) : controller_(controller) {}
    std::int32_t getFunId() override { return controller_.getFunId(); }
    void onUpdate() override { controller_.onUpdate(); }

private:
    GameConfigController& controller_;
};

std::int32_t AppFunId() {
    const MinkrestScript* script = MinkrestScript::Get();
    return script != nullptr ? script->FunStrategyIdApp : 124;
}

}  // namespace

void LevelConfigSeams::Install() {
    GameConfigController::Seams& seams = GameConfigController::DefaultSeams();
    seams.appStrategy = [](std::int32_t funId, std::int32_t userType) -> std::optional<GameConfigController::AppValues> {
        auto record = AppStrategyManager::GetInstance().getAppStrategyFirstConfig<AppStategyConfig>(funId, userType);
        if (!record) return std::nullopt;
        GameConfigController::AppValues values;
        values.redeem_success = record->redeem_success();
        values.chest_gold = record->chest_gold;
        values.chest_cash = record->chest_cash;
        values.chest_robux = record->chest_robux;
        values.level_chest = record->level_chest;
        values.output_multiple = record->output_multiple();
        values.barrier_speed_multiple = record->barrier_speed_multiple();
        return values;
    };
    seams.remoteTables = []() -> std::optional<GameConfigController::RemoteTables> {
        StrategyManager* strategies = StrategyManager::Existing();
        if (strategies == nullptr) return std::nullopt;
        auto record = strategies->getStrategyFirstConfig<AppTableConfig>(StrategyConstant::FUN_ID_TABLES);
        if (!record) return std::nullopt;
        GameConfigController::RemoteTables tables;
        tables.appearance_control = Rows(record->appearance_control);
        tables.gameplay_skin = Rows(record->gameplay_skin);
        tables.shooting_design = Rows(record->shooting_design);
        tables.manual_level = Rows(record->manual_level);
        tables.mark_level = Rows(record->mark_level);
        tables.template_ = Rows(record->template_);
        tables.endless_level = Rows(record->endless_level);
        tables.level_slot = Rows(record->level_slot);
        tables.cash_target = Rows(record->cash_target);
        tables.robux_target = Rows(record->robux_target);
        tables.curve_control = Rows(record->curve_control);
        tables.produce_scene_control = Rows(record->produce_scene_control);
        tables.reminder_set = Rows(record->reminder_set);
        return tables;
    };
    seams.registerListener = [](GameConfigController& controller) {
        // One listener per controller for the process (the controller is a process-wide singleton).
        static std::vector<std::unique_ptr<ControllerListener>> listeners;
        listeners.push_back(std::make_unique<ControllerListener>(controller));
        AppStrategyManager::GetInstance().addAppAdStrategyListener(listeners.back().get());
    };
    seams.appFunId = [] { return AppFunId(); };
    seams.userType = [] { return static_cast<std::int32_t>(UserType::Instance().getUserType()); };
    seams.statistics = [](std::string_view name, const engine::json::Json& properties) {
        StatisticsUtils::statisics(name, properties);
    };
    seams.language = [] { return Utils::GetLauguage(); };
}
