/*
 * Connects runners to the hub or to their parent's holder, and steps the untyped runner.
 */
#include "framework/hub/ActRunner.h"

#include "framework/hub/ObjectEX.h"
#include "framework/hub/RunningManagerEX.h"

namespace Tsrn {

namespace detail {
void RegisterRunner(IOnRunning& runner, const engine::Ref<engine::Component>& parent, UpdateModel model) {
    if (engine::Component* p = parent.Get()) {
        ObjectEX::AddRunning(p, runner.RunningCallback(), model);
    } else {
        RunningManagerEX::StartRunning(&runner, model);
    }
}

void UnregisterRunner(IOnRunning& runner, const engine::Ref<engine::Component>& parent, UpdateModel model) {
    if (parent.id() != 0) ObjectEX::RemoveRunningById(parent.id(), runner.RunningCallback(), model);
    RunningManagerEX::StopRunning(&runner, model);
}
}  // namespace detail

void ActRunner<void>::OnRunning() {
    if (StopByClock()) return;
    time.cur += StepDelta();
    ActBase<void>::OnRunning();
    // Zero turns sub-steps off and would otherwise be the divisor in SubStepDue().
    if (fixedDeltaTime == 0.0f) return;
    // From frame 0, a clock at 0.05 with an interval of 0.02 gives offsets of about 0.05, 0.03 and
    // 0.01, leaving frame at 3.
    while (SubStepDue()) {
        if (onRunningOffset) onRunningOffset(Offset());
        ++frame;
    }
}

}  // namespace Tsrn
