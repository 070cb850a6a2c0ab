/*
 * Reads piece counts and the last refresh time straight from the preferences, keeping no copy, so
 * each call sees the latest write.
 */
#include "state/GiftData.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"

std::int32_t GiftData::GetGiftFragmentCount(std::int32_t id) {
    return engine::Prefs::GetInt("GiftFragment-" + engine::text::ToString(id), 0);
}

std::int64_t GiftData::LastRefreshTime() {
    // Serves both an absent key and text that does not parse. It is not written back, so until a
    // time is set the answer moves along with the clock.
    const std::int64_t fallback = engine::DateTime::Now().AddHours(-2).Ticks();
    const std::string text = engine::Prefs::GetString("LastRefreshTime", engine::text::ToString(fallback));
    if (auto ticks = engine::text::ParseInt64(text)) return *ticks;
    engine::Debug::LogError("GiftData: LastRefreshTime holds \"" + text + "\", which is no tick count; reading " +
                            engine::text::ToString(fallback));
    return fallback;
}

void GiftData::SetLastRefreshTime(std::int64_t ticks) {
    engine::Prefs::SetString("LastRefreshTime", engine::text::ToString(ticks));
}
