#pragma once
// The game scene's network clock base, for the process only.
#include <cstdint>

class GameDataModel {
public:
    inline static std::int64_t OnlineNetTime = 0;  // seconds since 1970 UTC, set at game-scene start
    inline static float ScreenRate = 0.0f;
    inline static std::int32_t Ischouka = 0;
    inline static float starTime = 0.0f;
};
