#include "framework/hub/TimeSpeed.h"

#include "engine/time/Time.h"

namespace Tsrn {

void TimeSpeed::Set(float scale) {
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(0.02f * scale);
}

}  // namespace Tsrn
