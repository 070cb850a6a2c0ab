#pragma once
// One row of the AppearanceControl table: a scene look: ground, fog, water, tower, decoration, platform and track
// colours.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct AppearanceControl {
    std::int32_t ID = 0;
    std::optional<std::string> Color1;
    std::optional<std::string> Color2;
    std::optional<std::string> FogEffectColor;
    std::optional<std::string> WaterEffectColor;
    std::int32_t Water_Diaphaneity = 0;
    std::optional<std::string> Tower_TopColor;
    std::optional<std::string> Tower_BottomColor;
    std::int32_t Scene_Prefab = 0;
    std::optional<std::string> Prefab_color;
    std::optional<std::string> Foundation_Color;
    std::optional<std::string> Pillar_Color;
    std::optional<std::string> Rail_color;
    std::int32_t Rail_Diaphaneity = 0;

    static void DescribeMembers(engine::json::Members<AppearanceControl>& m) {
        m.Field("ID", &AppearanceControl::ID)
            .Field("Color1", &AppearanceControl::Color1)
            .Field("Color2", &AppearanceControl::Color2)
            .Field("FogEffectColor", &AppearanceControl::FogEffectColor)
            .Field("WaterEffectColor", &AppearanceControl::WaterEffectColor)
            .Field("Water_Diaphaneity", &AppearanceControl::Water_Diaphaneity)
            .Field("Tower_TopColor", &AppearanceControl::Tower_TopColor)
            .Field("Tower_BottomColor", &AppearanceControl::Tower_BottomColor)
            .Field("Scene_Prefab", &AppearanceControl::Scene_Prefab)
            .Field("Prefab_color", &AppearanceControl::Prefab_color)
            .Field("Foundation_Color", &AppearanceControl::Foundation_Color)
            .Field("Pillar_Color", &AppearanceControl::Pillar_Color)
            .Field("Rail_color", &AppearanceControl::Rail_color)
            .Field("Rail_Diaphaneity", &AppearanceControl::Rail_Diaphaneity);
    }
};
