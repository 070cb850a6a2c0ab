#pragma once
// Decimal helpers for the score texts.
#include <cstdint>

#include "engine/text/Decimal.h"

class DecimalExtension {
public:
    // `num` cut (toward zero, not rounded) to at most `scale` digits after the point: 2.789, 2 -> 2.78;
    // -2.789, 2 -> -2.78. A scale of 0 or below keeps the whole part.
    static engine::Decimal DecimalToString(const engine::Decimal& num, std::int32_t scale);
};
