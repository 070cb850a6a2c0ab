#pragma once
// Hub registration of objects by their own OnRunning ("this object and its OnRunning" is one callback identity).
#include "framework/IOnRunning.h"
#include "framework/UpdateModel.h"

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
