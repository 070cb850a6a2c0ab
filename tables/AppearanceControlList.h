#pragma once
// Reader of the AppearanceControl table, resource "Table/table/AppearanceControl" (see TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/AppearanceControl.h"

class AppearanceControlList : public TableReader<AppearanceControlList, AppearanceControl> {
public:
    static constexpr std::string_view kResource = "Table/table/AppearanceControl";
    static constexpr std::string_view kReaderName = "AppearanceControlList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t ID(std::int32_t row) const { return At(row, &AppearanceControl::ID); }
    const std::optional<std::string>& Color1(std::int32_t row) const { return At(row, &AppearanceControl::Color1); }
    const std::optional<std::string>& Color2(std::int32_t row) const { return At(row, &AppearanceControl::Color2); }
    const std::optional<std::string>& FogEffectColor(std::int32_t row) const {
        return At(row, &AppearanceControl::FogEffectColor);
    }
    const std::optional<std::string>& WaterEffectColor(std::int32_t row) const {
        return At(row, &AppearanceControl::WaterEffectColor);
    }
    std::int32_t Water_Diaphaneity(std::int32_t row) const { return At(row, &AppearanceControl::Water_Diaphaneity); }
    const std::optional<std::string>& Tower_TopColor(std::int32_t row) const {
        return At(row, &AppearanceControl::Tower_TopColor);
    }
    const std::optional<std::string>& Tower_BottomColor(std::int32_t row) const {
        return At(row, &AppearanceControl::Tower_BottomColor);
    }
    std::int32_t Scene_Prefab(std::int32_t row) const { return At(row, &AppearanceControl::Scene_Prefab); }
    const std::optional<std::string>& Prefab_color(std::int32_t row) const {
        return At(row, &AppearanceControl::Prefab_color);
    }
    const std::optional<std::string>& Foundation_Color(std::int32_t row) const {
        return At(row, &AppearanceControl::Foundation_Color);
    }
    const std::optional<std::string>& Pillar_Color(std::int32_t row) const {
        return At(row, &AppearanceControl::Pillar_Color);
    }
    const std::optional<std::string>& Rail_color(std::int32_t row) const {
        return At(row, &AppearanceControl::Rail_color);
    }
    std::int32_t Rail_Diaphaneity(std::int32_t row) const { return At(row, &AppearanceControl::Rail_Diaphaneity); }
};

extern template class TableReader<AppearanceControlList, AppearanceControl>;
