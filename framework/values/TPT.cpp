/*
 * A transfer runs in a fixed order: the target states its need, the source gives up an amount
 * scaled by ratio and loss, and the target receives what that amount converts to.
 */
#include "framework/values/TPT.h"

#include "engine/log/Debug.h"

namespace Tsrn {

float TPT::Transport(IValueContainer<float>& from, IValueContainer<float>& to, float value, float lossRate) {
    const float need = to.NeedValue(value);
    const float fromRatio = from.ConversionRatio();
    const float toRatio = to.ConversionRatio();
    // A zero ratio would hand a container an infinite or NaN amount.
    if (fromRatio == 0.0f || toRatio == 0.0f) {
        engine::Debug::LogError("TPT.Transport: a conversion ratio is 0; nothing moved");
        return 0.0f;
    }
    float ask = 1.0f + lossRate;
    ask = ask * need;
    ask = ask * fromRatio;
    ask = ask / toRatio;
    // With need 10, lossRate 0.1 and ratios 2 and 1, the source is asked for 22.
    const float taken = from.TakeValue(ask);
    float give = taken * to.ConversionRatio();
    give = give / from.ConversionRatio();
    return to.GiveValue(give);
}

}  // namespace Tsrn
