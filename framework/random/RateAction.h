#pragma once
// One weighted entry of a RandomAction: the weight as a listened value (its change tells the owner) and a callback.
#include "framework/Delegates.h"
#include "framework/values/LTR.h"

namespace Tsrn {

class RateAction {
public:
    Struct::LTR<float> rateLtr;
    Action<> act;

    // A weight at or below 0 (or NaN) becomes 0.
    RateAction(float rate, Action<> act);
    RateAction(const RateAction&) = delete;
    RateAction& operator=(const RateAction&) = delete;

    float rate() const { return rateLtr.val(); }
    void Setrate(float value) { rateLtr.Setval(value); }
};

}  // namespace Tsrn
