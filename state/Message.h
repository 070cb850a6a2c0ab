#pragma once
// A zone message record; nothing creates it, kept with the other player-state types.
#include <cstdint>
#include <string>

class Message {
public:
    std::string zoneId;
    std::int32_t state = 0;
    std::string mes;
};
