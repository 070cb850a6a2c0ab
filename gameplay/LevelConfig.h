#pragma once
// One level's configuration as the level controller builds it and the game scene applies it. The look rows are the
// tables' own row objects (shared), so a fix made to a row shows in every later level that uses it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/Enum.h"
#include "engine/json/Members.h"
#include "tables/AppearanceControl.h"
#include "tables/GameplaySkin.h"
#include "tables/SceneColorConfig.h"

// The level's target; stored as its number.
enum class EGameScene : std::int32_t { DiamondTower = 0, Carousel = 1 };
WK_ENUM(EGameScene, DiamondTower, Carousel)

struct LevelConfig {
    EGameScene gameScene = EGameScene::DiamondTower;
    std::int32_t Hardness = 0;
    std::int32_t layer = 0;        // tower layers; 0 for a carousel
    std::int32_t MarkerCount = 0;  // carousel boxes
    std::int32_t Marker_Score = 0;
    // One entry per barrier ring, ring 0 first; the last three hold at least as many entries as BarrierGroup.
    std::vector<std::int32_t> BarrierGroup;
    std::vector<std::int32_t> Rotate_Speed;
    std::vector<std::int32_t> Rotate_direct;
    std::vector<std::int32_t> Move_Rule;
    std::shared_ptr<SceneColorConfig> sceneColor;
    std::shared_ptr<AppearanceControl> appearanceControl;
    std::shared_ptr<GameplaySkin> gameplaySkin;
    std::vector<float> gameplaySkin_Tower_radius;

    static void DescribeMembers(engine::json::Members<LevelConfig>& m) {
        m.Field("gameScene", &LevelConfig::gameScene)
            .Field("Hardness", &LevelConfig::Hardness)
            .Field("layer", &LevelConfig::layer)
            .Field("MarkerCount", &LevelConfig::MarkerCount)
            .Field("Marker_Score", &LevelConfig::Marker_Score)
            .Field("BarrierGroup", &LevelConfig::BarrierGroup)
            .Field("Rotate_Speed", &LevelConfig::Rotate_Speed)
            .Field("Rotate_direct", &LevelConfig::Rotate_direct)
            .Field("Move_Rule", &LevelConfig::Move_Rule)
            .Field("sceneColor", &LevelConfig::sceneColor)
            .Field("appearanceControl", &LevelConfig::appearanceControl)
            .Field("gameplaySkin", &LevelConfig::gameplaySkin)
            .Field("gameplaySkin_Tower_radius", &LevelConfig::gameplaySkin_Tower_radius);
    }
};
