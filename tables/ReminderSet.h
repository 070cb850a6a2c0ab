/*
 * Holds one tip's timing, texts and icons, and maps each to its JSON member name for the table
 * reader. Because position identifies a tip, inserting or removing a row renumbers those after it.
 */
#pragma once
// One row of the ReminderSet table: a tip; a row's position is its tip number.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct ReminderSet {
    std::int32_t Tip_timing = 0;
    float Tip_value = 0;
    // Each language text is optional on its own, so one can be absent while the other is present;
    // absent is also distinct from empty.
    std::optional<std::string> Tip_Chinese;
    std::optional<std::string> Tip_English;
    std::int32_t percent_show = 0;
    std::optional<std::string> tip_icon_robux;
    std::optional<std::string> tip_icon_cash;
    std::int32_t tip_type = 0;

    static void DescribeMembers(engine::json::Members<ReminderSet>& m) {
        m.Field("Tip_timing", &ReminderSet::Tip_timing)
            .Field("Tip_value", &ReminderSet::Tip_value)
            .Field("Tip_Chinese", &ReminderSet::Tip_Chinese)
            .Field("Tip_English", &ReminderSet::Tip_English)
            .Field("percent_show", &ReminderSet::percent_show)
            .Field("tip_icon_robux", &ReminderSet::tip_icon_robux)
            .Field("tip_icon_cash", &ReminderSet::tip_icon_cash)
            .Field("tip_type", &ReminderSet::tip_type);
    }
};
