#include "framework/hub/RunningManagerEX.h"

#include "framework/runtime/IWaitForInit.h"
#include "framework/hub/RunningManager.h"

namespace Tsrn {

void RunningManagerEX::StartRunning(IOnRunning* onRunning, UpdateModel model) {
    if (onRunning == nullptr) return;
    RunningManager::Add(onRunning->RunningCallback(), model);
}

void RunningManagerEX::StopRunning(IOnRunning* onRunning, UpdateModel model) {
    if (onRunning == nullptr) return;
    RunningManager::Remove(onRunning->RunningCallback(), model);
}

void RunningManagerEX::StartRunning(IWaitForInitIE* initIE) {
    if (initIE == nullptr) return;
    StartRunning(static_cast<IOnRunning*>(initIE), initIE->updateModel());
}

void RunningManagerEX::StopRunning(IWaitForInitIE* initIE) {
    if (initIE == nullptr) return;
    StopRunning(static_cast<IOnRunning*>(initIE), initIE->updateModel());
}

}  // namespace Tsrn
