#pragma once
// Counts the UTC days on which the game was opened (GameData::GameDay) against the OpenGameTime stamp, and resets the
// daily values once per new day. Stateless; main thread only.
#include "engine/text/DateTime.h"

class TimeTool {
public:
    // Created on first use.
    static TimeTool& Instance();

    // Run when the loading scene starts: CountNewDay.
    void SetOpenGameData();
    // The one day rule, for the launch and for the main page's check while the game runs. A stamp of an earlier UTC
    // date than now is a new day: GameDay + 1, DailyMission and IsNextDay 0, the sign-in values reset, the stamp
    // renewed; true. A stamp later than now (the clock set back) counts nothing and is kept, unless it lies more
    // than 24 hours ahead: then now replaces it, still without a reset. The stamp is written only on the first
    // launch and on a new date, so it keeps the first time of each day.
    bool CountNewDay();
    // Same year, month and day; times and kinds are not looked at.
    static bool IsOneDay(const engine::DateTime& a, const engine::DateTime& b);
};
