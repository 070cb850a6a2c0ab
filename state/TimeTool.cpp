#include "state/TimeTool.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/log/Debug.h"
#include "framework/runtime/Singleton.h"
#include "state/GameData.h"
#include "state/InfiniteHpHelper.h"

namespace {
constexpr const char* kStampFormat = "yyyy-MM-dd HH:mm:ss";
constexpr std::int64_t kDayTicks = 864'000'000'000;  // 24 hours
}  // namespace

TimeTool& TimeTool::Instance() { return Tsrn::Singleton<TimeTool>::Instance(); }

void TimeTool::SetOpenGameData() { CountNewDay(); }

bool TimeTool::CountNewDay() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    const std::string stored = GameData::OpenGameTime();
    if (!stored.empty()) {
        std::optional<engine::DateTime> stamp = engine::DateTime::ParseExact(stored, kStampFormat);
        if (!stamp) stamp = engine::DateTime::Parse(stored);  // a stamp in another common form still counts
        if (!stamp) {
            // Counted as no stamp: a day is not granted for text we cannot read, and the fresh stamp replaces it.
            engine::Debug::LogError("TimeTool.SetOpenGameData: stored OpenGameTime \"" + stored +
                                    "\" is no stamp; it is renewed");
        } else if (stamp->Ticks() > now.Ticks()) {
            // A clock set back is no new day. The stamp is kept, so the day is not counted again when the clock
            // returns, unless it lies so far ahead that it would hold back the days to come.
            if (stamp->Ticks() - now.Ticks() <= kDayTicks) return false;
            engine::Debug::LogWarning("TimeTool: stored OpenGameTime " + stored +
                                      " lies more than a day ahead of the clock; it is replaced by now");
        } else if (IsOneDay(*stamp, now)) {
            return false;
        } else {
            const std::int32_t day = GameData::GameDay();
            // At the int's top the count stays there instead of wrapping.
            if (day < std::numeric_limits<std::int32_t>::max()) GameData::SetGameDay(day + 1);
            GameData::SetDailyMission(0);
            GameData::SetIsNextDay(0);
            InfiniteHpHelper::getInstance().ResetNewDaySignInData();
            GameData::SetOpenGameTime(now.ToString(kStampFormat));
            return true;
        }
    }
    GameData::SetOpenGameTime(now.ToString(kStampFormat));
    return false;
}

bool TimeTool::IsOneDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}
