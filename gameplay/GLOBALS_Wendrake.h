#pragma once
// The play-state flags and counters the play loop shares with the main page, the chest progress and the level-fail
// view. Process-wide statics: they start with the process and no scene load resets them. Main thread only.
#include <cstdint>

struct GLOBALS_Wendrake {
    inline static std::int32_t GameClearance = 0;
    // The level is won or skipped: the launcher holds fire and a late carousel check does nothing.
    inline static bool isGameLevelPassed = false;
    inline static std::int32_t currentLevelNo = 1;
    // Play is running: the launcher may fire and the fever display shows.
    inline static bool _isCanPlay = false;
    inline static bool _isGameStarted = false;
    inline static bool _isGameReStarted = false;
    inline static bool _isGameContinue = false;
    inline static std::int32_t bonusLevel = 0;
    inline static std::int32_t currentScore = 0;
    // Tower layers not yet broken, and the layer count of the built tower.
    inline static std::int32_t remainStackBlock = 0;
    inline static std::int32_t remainStackBlockTotal = 0;
    inline static std::int32_t currentStackNo = 0;
    inline static bool _isBreakingStackCount = false;
    inline static std::int32_t failCount = 0;
};
