#pragma once
// Counts the UTC days on which the game was opened (GameData::GameDay) against the OpenGameTime stamp. Stateless;
// main thread only.
#include "engine/text/DateTime.h"

class TimeTool {
public:
    // Created on first use.
    static TimeTool& Instance();

    // Run when the loading scene starts: GameDay + 1 when the stored stamp is of another UTC date than now; the stamp
    // is written only on the first launch and on a new date, so it keeps the first time of each day.
    void SetOpenGameData();
    // Same year, month and day; times and kinds are not looked at.
    static bool IsOneDay(const engine::DateTime& a, const engine::DateTime& b);
};
