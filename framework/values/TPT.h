#pragma once
// Moves value between two value containers, converting through their ratios and charging a loss on the source.
#include "framework/values/IValueContainer.h"

namespace Tsrn {

class TPT {
public:
    // need = to.NeedValue(value); taken = from.TakeValue((1 + lossRate) * need * from.ratio / to.ratio);
    // returns to.GiveValue(taken * to.ratio / from.ratio). Single precision, left to right. The containers' own
    // clamps bound what moves; a zero ratio logs an error and moves nothing.
    static float Transport(IValueContainer<float>& from, IValueContainer<float>& to, float value, float lossRate);
};

}  // namespace Tsrn
