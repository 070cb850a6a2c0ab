#include "state/TimeTool.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/log/Debug.h"
#include "framework/runtime/Singleton.h"
#include "state/GameData.h"

namespace {
constexpr const char* kStampFormat = "yyyy-MM-dd HH:mm:ss";
}  // namespace

TimeTool& TimeTool::Instance() { return Tsrn::Singleton<TimeTool>::Instance(); }

void TimeTool::SetOpenGameData() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    const std::string stored = GameData::OpenGameTime();
    if (!stored.empty()) {
        std::optional<engine::DateTime> stamp = engine::DateTime::ParseExact(stored, kStampFormat);
        if (!stamp) stamp = engine::DateTime::Parse(stored);  // a stamp in another common form still counts
        if (!stamp) {
            // Counted as no stamp: a day is not granted for text we cannot read, and the fresh stamp replaces it.
            engine::Debug::LogError("TimeTool.SetOpenGameData: stored OpenGameTime \"" + stored +
                                    "\" is no stamp; it is renewed");
        } else if (IsOneDay(*stamp, now)) {
            return;
        } else {
            const std::int32_t day = GameData::GameDay();
            // At the int's top the count stays there instead of wrapping.
            if (day < std::numeric_limits<std::int32_t>::max()) GameData::SetGameDay(day + 1);
        }
    }
    GameData::SetOpenGameTime(now.ToString(kStampFormat));
}

bool TimeTool::IsOneDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}
