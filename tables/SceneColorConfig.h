#pragma once
// One row of the SceneColorConfig table: scene colours carried in the level configuration; no column is read.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct SceneColorConfig {
    std::int32_t ID = 0;
    std::optional<std::string> Color1;
    std::optional<std::string> Color2;
    std::optional<std::string> FogEffectColor;
    std::optional<std::string> WaterEffectColor;
    std::optional<std::string> TowerColor;

    static void DescribeMembers(engine::json::Members<SceneColorConfig>& m) {
        m.Field("ID", &SceneColorConfig::ID)
            .Field("Color1", &SceneColorConfig::Color1)
            .Field("Color2", &SceneColorConfig::Color2)
            .Field("FogEffectColor", &SceneColorConfig::FogEffectColor)
            .Field("WaterEffectColor", &SceneColorConfig::WaterEffectColor)
            .Field("TowerColor", &SceneColorConfig::TowerColor);
    }
};
