/*
 * Reads and writes two counters per skin id directly in Prefs, with no copy in memory, so each
 * call sees the last stored value. The two key helpers keep the counters apart: for id 3 they are
 * "P3" and "P_3".
 */
#include "state/SkinData.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"

namespace {

std::string FragmentKey(std::int32_t id) { return "P" + engine::text::ToString(id); }
std::string ClaimKey(std::int32_t id) { return "P_" + engine::text::ToString(id); }

}  // namespace

std::int32_t SkinData::GetSkinCount(std::int32_t id) { return engine::Prefs::GetInt(FragmentKey(id), 0); }

void SkinData::RewardGiftFragment(std::int32_t id, std::int32_t count) {
    // Summed in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647 instead of
    // overflowing.
    const std::int64_t sum = std::int64_t{GetSkinCount(id)} + count;
    const std::int64_t kept = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    engine::Prefs::SetInt(FragmentKey(id), static_cast<std::int32_t>(kept));
}

// A skin with no stored count starts at 5, so five RewardSkin calls succeed and the sixth is
// refused.
std::int32_t SkinData::GetSkin(std::int32_t id) { return engine::Prefs::GetInt(ClaimKey(id), 5); }

void SkinData::RewardSkin(std::int32_t id) {
    const std::int32_t left = GetSkin(id);
    if (left <= 0) {
        // A negative count would hand out claims that were never there once something raised it again.
        engine::Debug::LogWarning("SkinData.RewardSkin: skin " + engine::text::ToString(id) +
                                  " has no video claims left; kept at " + engine::text::ToString(left));
        return;
    }
    engine::Prefs::SetInt(ClaimKey(id), left - 1);
}

std::string SkinData::CDData() { return engine::Prefs::GetString("CDData", ""); }
void SkinData::SetCDData(std::string_view v) { engine::Prefs::SetString("CDData", v); }
