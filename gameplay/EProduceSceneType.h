#pragma once
// A reward scene; the value minus 1 is its row in the produce-scene table.
#include <cstdint>

enum class EProduceSceneType : std::int32_t {
    LevelSuccess = 1,
    ProgressAward = 2,
    FlyGift = 3,
    CarouselLevel = 5,
    ChipBubble = 8,
};
