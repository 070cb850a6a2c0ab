#pragma once
// The sound-table ids the play loop plays (the members of the sound table's effect kinds).
#include <cstdint>

namespace SoundId {
inline constexpr std::int32_t fail = 10001;
inline constexpr std::int32_t hit = 10008;
inline constexpr std::int32_t hitDiamond = 10009;
inline constexpr std::int32_t barrierbreak = 10011;
inline constexpr std::int32_t barrierhit = 10012;
inline constexpr std::int32_t inpower = 10016;
inline constexpr std::int32_t poweron = 10017;
}  // namespace SoundId
