/*
 * Builds a JSON object for each event and passes it to StatisticsUtils::statisics. The launcher
 * name and the level type are looked up during the call, so they show the state at sending time.
 */
#include "ui/main/LevelStatistics.h"

#include <string>

#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "gameplay/GameConfigController.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/PlayerData.h"

namespace LevelStatistics {

void Start(std::int32_t level, std::string_view scene) {
    engine::json::Json properties = engine::json::Json::object();
    properties["level_id"] = level;
    properties["use_role"] = GameData::EmitterName();
    properties["scene"] = std::string(scene);
    properties["level_type"] = GameConfigController::Instance().GetLevelType(level);
    StatisticsUtils::statisics("level_start", properties);
}

void Result(std::int32_t level, bool isWin) {
    engine::json::Json properties = engine::json::Json::object();
    properties["level_id"] = level;
    properties["use_role"] = GameData::EmitterName();
    properties["is_win"] = isWin;
    // Measured from PlayerData::GameStartDur, so Result has to run before that value is set for
    // another level.
    properties["duration"] = Global::GetSubSeconds(PlayerData::GameStartDur, engine::DateTime::Now());
    properties["level_type"] = GameConfigController::Instance().GetLevelType(level);
    StatisticsUtils::statisics("level_result", properties);
}

}  // namespace LevelStatistics
