#pragma once
// The two level events the main page and the level-fail panel send: "level_start" (with the road by which the level
// was reached) and "level_result". Both carry the level, the launcher in use and the level's kind. Main thread only.
#include <cstdint>
#include <string_view>

namespace LevelStatistics {
// "level_start": level_id, use_role, scene, level_type.
void Start(std::int32_t level, std::string_view scene);
// "level_result": level_id, use_role, is_win, duration (whole seconds since the level's start time), level_type.
void Result(std::int32_t level, bool isWin);
}  // namespace LevelStatistics
