#pragma once
// Which weight column of the gift-fragment table a draw uses; any other value weighs 0.
#include <cstdint>

enum class WeightsType : std::int32_t { PuzzleBubble = 0, LuckySpin = 1 };
