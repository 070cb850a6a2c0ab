#pragma once
// One redeem order. It lives on this device only: nothing is sent or paid. State 0: levels still to play; 1: the
// approval wait, counted from `SaveTime`; 2: a queue position counted down on the device.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/DateTime.h"

class OrderBean {
public:
    std::optional<std::string> Icon;  // the redeemed row's icon path; null when the shop had none
    std::int32_t Stall = 0;           // whole units of the user's currency
    std::int32_t State = 0;
    engine::DateTime SaveTime = engine::DateTime::MinValue();  // local; the minimum date until state 1
    std::int32_t Level = 0;                                    // CompleteLevel when placed
    std::int32_t WaiteNumber = 0;                              // queue position

    OrderBean() = default;
    // Nothing calls it; kept as the record's second constructor.
    OrderBean(std::optional<std::string> icon, std::int32_t stall, std::int32_t state, engine::DateTime saveTime,
              std::int32_t level)
        : Icon(std::move(icon)), Stall(stall), State(state), SaveTime(saveTime), Level(level) {}

    friend bool operator==(const OrderBean&, const OrderBean&) = default;
};
