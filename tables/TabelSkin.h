/*
 * Holds one skin's values and maps each to its JSON member name for the table reader.
 */
#pragma once
// One row of the TabelSkin table: a launcher skin, grouped by game type.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct TabelSkin {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::optional<std::string> title;
    std::optional<std::string> introduce;
    std::int32_t totalAmount = 0;
    // Double, where fractional columns in the other tables are float; storing it in a float would
    // drop digits.
    double CD = 0;
    // Optional text, unlike the numeric id and type, so check that it is present before parsing
    // it.
    std::optional<std::string> Level;

    static void DescribeMembers(engine::json::Members<TabelSkin>& m) {
        m.Field("id", &TabelSkin::id)
            .Field("type", &TabelSkin::type)
            .Field("title", &TabelSkin::title)
            .Field("introduce", &TabelSkin::introduce)
            .Field("totalAmount", &TabelSkin::totalAmount)
            .Field("CD", &TabelSkin::CD)
            .Field("Level", &TabelSkin::Level);
    }
};
