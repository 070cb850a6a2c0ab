#pragma once
// The remote game tables record of function 139: up to thirteen data tables, each given as a JSON string member
// holding the table's own {"list": [...]} text. Each table is read on its own; a missing, malformed or non-string
// member leaves only its own field absent. "dynamic_difficulty" is never read. A present table whose text had no
// "list" has a null `list` and counts as absent.
#include <optional>

#include "services/Config.h"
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
#include "tables/ShootingDesignList.h"
#include "tables/TemplateList.h"

class AppTableConfig : public Config {
public:
    std::optional<AppearanceControlList> appearance_control;
    std::optional<GameplaySkinList> gameplay_skin;
    std::optional<ShootingDesignList> shooting_design;
    std::optional<ManualLevelList> manual_level;
    std::optional<MarkLevelList> mark_level;
    std::optional<DynamicDifficultyList> dynamic_difficulty;  // never read
    std::optional<TemplateList> template_;
    std::optional<EndlessLevelList> endless_level;
    std::optional<LevelSlotList> level_slot;
    std::optional<CashTargetList> cash_target;
    std::optional<RobuxTargetList> robux_target;
    std::optional<CurveControlList> curve_control;
    std::optional<ProduceSceneControlList> produce_scene_control;
    std::optional<ReminderSetList> reminder_set;

    void analysis(const engine::json::Json& jsonObject) override;
};
