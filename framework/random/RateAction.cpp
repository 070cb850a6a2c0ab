/*
 * Builds an entry from its callback and a starting weight, clamped by a comparison that NaN fails
 * too.
 */
#include "framework/random/RateAction.h"

namespace Tsrn {

RateAction::RateAction(float rate, Action<> act_) : act(std::move(act_)) {
    rateLtr.Setval(rate > 0.0f ? rate : 0.0f);
}

}  // namespace Tsrn
