#pragma once
// Reader of the SceneColorConfig table, resource "Table/table/SceneColorConfig" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/SceneColorConfig.h"

class SceneColorConfigList : public TableReader<SceneColorConfigList, SceneColorConfig> {
public:
    static constexpr std::string_view kResource = "Table/table/SceneColorConfig";
    static constexpr std::string_view kReaderName = "SceneColorConfigList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t ID(std::int32_t row) const { return At(row, &SceneColorConfig::ID); }
    const std::optional<std::string>& Color1(std::int32_t row) const { return At(row, &SceneColorConfig::Color1); }
    const std::optional<std::string>& Color2(std::int32_t row) const { return At(row, &SceneColorConfig::Color2); }
    const std::optional<std::string>& FogEffectColor(std::int32_t row) const {
        return At(row, &SceneColorConfig::FogEffectColor);
    }
    const std::optional<std::string>& WaterEffectColor(std::int32_t row) const {
        return At(row, &SceneColorConfig::WaterEffectColor);
    }
    const std::optional<std::string>& TowerColor(std::int32_t row) const {
        return At(row, &SceneColorConfig::TowerColor);
    }
};

extern template class TableReader<SceneColorConfigList, SceneColorConfig>;
