#pragma once
// The level controller's persisted record: retry and endless-level state, the level built last and the levels at
// which the flying gift already fired. Stored as JSON text under "GameCtlData". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/Members.h"
#include "gameplay/LevelConfig.h"

struct GameCltData {
    static constexpr std::string_view kStoreKey = "GameCtlData";
    // Where a stored text that cannot be read is kept, so nothing of it is lost.
    static constexpr std::string_view kBadKey = "GameCtlData.bad";

    std::int32_t lastEndlessIndex = 0;
    std::shared_ptr<LevelConfig> currentConfig;  // none until a first level is built
    std::int32_t goingEndLessLevelIndex = 0;
    std::string goingEndLessLevelLayerRange = "30,90";
    std::vector<std::int32_t> goingEndLessLevels;
    engine::OrderedMap<std::string, std::int32_t> unlockHardness;  // hardness as decimal text -> won levels
    std::vector<std::int32_t> lastFail3;                           // oldest first
    bool lastLevelFail = false;
    std::int32_t FaildCount = 0;
    std::int32_t lastLevel = 0;
    std::vector<std::int32_t> accountCompleteFlyGift;

    // The stored record; a fresh one when there is none. A text that is not a JSON object is copied to kBadKey with
    // an error line and a fresh record is used; members of the wrong kind keep their defaults, also with a copy.
    static GameCltData Read();
    void Save() const;

    static void DescribeMembers(engine::json::Members<GameCltData>& m) {
        m.Field("lastEndlessIndex", &GameCltData::lastEndlessIndex)
            .Field("currentConfig", &GameCltData::currentConfig)
            .Field("goingEndLessLevelIndex", &GameCltData::goingEndLessLevelIndex)
            .Field("goingEndLessLevelLayerRange", &GameCltData::goingEndLessLevelLayerRange)
            .Field("goingEndLessLevels", &GameCltData::goingEndLessLevels)
            .Field("unlockHardness", &GameCltData::unlockHardness)
            .Field("lastFail3", &GameCltData::lastFail3)
            .Field("lastLevelFail", &GameCltData::lastLevelFail)
            .Field("FaildCount", &GameCltData::FaildCount)
            .Field("lastLevel", &GameCltData::lastLevel)
            .Field("accountCompleteFlyGift", &GameCltData::accountCompleteFlyGift);
    }
};
