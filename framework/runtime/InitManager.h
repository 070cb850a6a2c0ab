#pragma once
// Initialises IWaitForInit objects after their dependencies: at once and depth first (Init), or by a routine that
// polls once per frame (IE_Init / StartInit). A dependency cycle is logged and its back edge skipped. Main thread only.
#include <type_traits>

#include "engine/core/MonoBehaviour.h"
#include "engine/routine/Routine.h"
#include "framework/runtime/IWaitForInit.h"

namespace Tsrn {

class InitManager {
public:
    static void Init(IWaitForInit* init);
    template <class T>
        requires(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IWaitForInit, T>)
    static void TryInit(T* component) {
        Init(static_cast<IWaitForInit*>(component));
    }

    // The waiting routine, not started: once the list is empty or absent it runs Init, sets init and registers the
    // object's step on the hub in its own phase.
    static engine::Routine IE_Init(IWaitForInitIE* init);
    // On the hub component; logs an error when there is none.
    static engine::RoutineHandle StartInit(IWaitForInitIE* initIE);
    // On the component itself.
    template <class T>
        requires(std::is_base_of_v<engine::MonoBehaviour, T> && std::is_base_of_v<IWaitForInitIE, T>)
    static engine::RoutineHandle StartInit(T* component) {
        if (component == nullptr) return {};
        return component->StartRoutine(IE_Init(static_cast<IWaitForInitIE*>(component)));
    }
};

}  // namespace Tsrn
