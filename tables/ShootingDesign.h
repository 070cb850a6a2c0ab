/*
 * Holds the meter's settings and maps each to its JSON member name for the table reader. If the
 * table has no rows, reading row 0 through the reader logs an error and gives zeros and absent
 * texts.
 */
#pragma once
// One row of the ShootingDesign table: the launcher's fever meter, 0 to 100 (only row 0 is read).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct ShootingDesign {
    std::int32_t Anger_increase = 0;
    std::int32_t Anger_decrease = 0;
    std::int32_t Anger_consume = 0;
    std::int32_t Angergroove_show = 0;
    std::int32_t Anger_remind = 0;
    // This column and the next arrive as raw text, so their user has to handle absence and parse
    // them.
    std::optional<std::string> shoot_accelerate;
    std::optional<std::string> Barrier_HP;

    static void DescribeMembers(engine::json::Members<ShootingDesign>& m) {
        m.Field("Anger_increase", &ShootingDesign::Anger_increase)
            .Field("Anger_decrease", &ShootingDesign::Anger_decrease)
            .Field("Anger_consume", &ShootingDesign::Anger_consume)
            .Field("Angergroove_show", &ShootingDesign::Angergroove_show)
            .Field("Anger_remind", &ShootingDesign::Anger_remind)
            .Field("shoot_accelerate", &ShootingDesign::shoot_accelerate)
            .Field("Barrier_HP", &ShootingDesign::Barrier_HP);
    }
};
