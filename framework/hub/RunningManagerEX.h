#pragma once
// Hub registration of objects by their own OnRunning ("this object and its OnRunning" is one callback identity).
#include "framework/hub/IOnRunning.h"
#include "framework/hub/UpdateModel.h"

namespace Tsrn {

class IWaitForInitIE;

class RunningManagerEX {
public:
    static void StartRunning(IOnRunning* onRunning, UpdateModel model);
    static void StopRunning(IOnRunning* onRunning, UpdateModel model);
    // The phase is the object's own updateModel.
    static void StartRunning(IWaitForInitIE* initIE);
    static void StopRunning(IWaitForInitIE* initIE);
};

}  // namespace Tsrn
