/*
 * Runs the dependency wait as a routine started in Awake, and raises the events for initialisation
 * and destruction.
 */
#include "framework/runtime/WaitForInit.h"

#include <algorithm>

namespace Tsrn {

void WaitForInit::Init() {
    if (onInit) onInit();
    // Set after the handlers, which therefore still see init() as false. An override that neither
    // calls this nor Setinit keeps its dependents waiting.
    init_ = true;
}

void WaitForInit::Awake() { StartRoutine(WaitRoutine()); }

void WaitForInit::OnDestroy() {
    if (onDestroy) onDestroy();
    if (onDestroy1) onDestroy1(this);
}

engine::Routine WaitForInit::WaitRoutine() {
    while (true) {
        if (waitForInits.empty()) {
            Init();
            co_return;
        }
        waitForInits.erase(std::remove_if(waitForInits.begin(), waitForInits.end(),
                                          [](const engine::Ref<WaitForInit>& w) { return !w || w->init(); }),
                           waitForInits.end());
        co_await engine::Wait::Frame();
    }
}

}  // namespace Tsrn
