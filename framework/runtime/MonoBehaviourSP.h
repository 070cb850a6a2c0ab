#pragma once
// The base of the framework's singleton components. Each class T claims the slot MonoBehaviourSP<T>::stc with
// ToSingle; a destroyed component in the slot reads as empty. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/hub/ObjectEX.h"
#include "framework/runtime/WaitForInit.h"

namespace Tsrn {

class IMonoBehaviourSP {
public:
    virtual ~IMonoBehaviourSP() = default;
    // Stops the routine held in `slot` (if any), starts `routine` on this component and keeps its handle in `slot`.
    virtual engine::RoutineHandle StartRoutine(engine::RoutineHandle& slot, engine::Routine routine) = 0;
};

// MonoBehaviourSP<> is the untyped base (the design's MonoBehaviourSP); MonoBehaviourSP<T> adds the slot of T.
template <class T = void>
class MonoBehaviourSP;

template <>
class MonoBehaviourSP<void> : public WaitForInit, public IMonoBehaviourSP {
public:
    using engine::MonoBehaviour::StartRoutine;
    engine::RoutineHandle StartRoutine(engine::RoutineHandle& slot, engine::Routine routine) override {
        if (slot) StopRoutine(slot);
        slot = StartRoutine(std::move(routine));
        return slot;
    }
};

template <class T>
class MonoBehaviourSP : public MonoBehaviourSP<void> {
public:
    inline static engine::Ref<T> stc;

    // With a live instance already claimed and destroyOthers set, this component's whole object goes (at the end of
    // the frame; the rest of the creation step still runs). Otherwise this component takes the slot.
    void ToSingle(bool dontDestroy, bool destroyOthers) {
        if (stc && destroyOthers) {
            ObjectEX::Destroy(gameObject());
            return;
        }
        stc = engine::Ref<T>(static_cast<T*>(this));
        if (dontDestroy) engine::Object::DontDestroyOnLoad(gameObject());
    }
};

template <class T>
void WaitForInit::WaitForInitsAddStn() {
    if (MonoBehaviourSP<T>::stc) {
        waitForInits.emplace_back(MonoBehaviourSP<T>::stc.Get());
        return;
    }
    // Appended even when the search finds none: the wait drops the empty entry after polling, so Init still comes a
    // frame after creation, as it does when a dependency is named.
    waitForInits.emplace_back(engine::FindObjectOfType<T>());
}

}  // namespace Tsrn
