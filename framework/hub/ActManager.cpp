/*
 * Sets up the singleton component and starts delayed calls as routines on a component that is
 * alive at that moment.
 */
#include "framework/hub/ActManager.h"

#include "engine/log/Debug.h"
#include "framework/hub/TimeEvent.h"

namespace Tsrn {

void ActManager::Awake() {
    ToSingle(true, true);
    MonoBehaviourSP<ActManager>::Awake();
}

engine::RoutineHandle ActManager::DelayInvoke(float delay, const Action<>& action, engine::MonoBehaviour* parent) {
    engine::MonoBehaviour* owner = engine::IsAlive(parent) ? parent : static_cast<engine::MonoBehaviour*>(stc.Get());
    if (owner == nullptr) {
        engine::Debug::LogError("ActManager.DelayInvoke: no live parent and no ActManager; the call is dropped");
        return {};
    }
    // The owner is settled here, once: a parent that dies during the delay does not hand the call
    // over to the singleton.
    return owner->StartRoutine(TimeEvent<>::IDelayInvoke(delay, action));
}

}  // namespace Tsrn
