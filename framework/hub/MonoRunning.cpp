#include "framework/hub/MonoRunning.h"

#include "framework/hub/RunningManagerEX.h"

namespace Tsrn {

MonoRunning::MonoRunning(UpdateModel model) : updateModel(model) { RunningManagerEX::StartRunning(this, model); }

MonoRunning::~MonoRunning() { RunningManagerEX::StopRunning(this, updateModel); }

void MonoRunning::OnRunning() {
    if (onRunning) onRunning();
}

void MonoRunning::Dispose() { RunningManagerEX::StopRunning(this, updateModel); }

}  // namespace Tsrn
