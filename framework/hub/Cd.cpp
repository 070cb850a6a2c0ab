#include "framework/hub/Cd.h"

#include "engine/time/Time.h"

namespace Tsrn {

void Cd::OnRunning() { OnRunning(engine::Time::deltaTime()); }

}  // namespace Tsrn
