#pragma once
// Callbacks and delayed calls bound to an engine object. Per phase and per object one holder (a MonoRunning on the
// hub) runs all of that object's callbacks; Destroy drops an object's holders (and those below it) before asking the
// engine to destroy it. Holders whose object was destroyed some other way leave the hub at their next step.
// Objects are keyed by their never-reused ids. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/Delegates.h"
#include "framework/hub/IOnRunning.h"
#include "framework/hub/UpdateModel.h"

namespace engine {
class Component;
}

namespace Tsrn {

class ObjectEX {
public:
    static void AddRunning(engine::Object* obj, const Action<>& act, UpdateModel model);
    static void AddRunning(engine::Object* obj, IOnRunning* onRunning, UpdateModel model);
    static void RemoveRunning(engine::Object* obj, const Action<>& act, UpdateModel model);
    static void RemoveRunning(engine::Object* obj, IOnRunning* onRunning, UpdateModel model);
    static void RemoveRunning(engine::Object* obj, UpdateModel model);
    // The object's own OnRunning (it implements IOnRunning).
    template <class T>
    static void StartIRunning(T* obj, UpdateModel model) {
        AddRunning(static_cast<engine::Object*>(obj), static_cast<IOnRunning*>(obj), model);
    }
    template <class T>
    static void StopIRunning(T* obj, UpdateModel model) {
        RemoveRunning(static_cast<engine::Object*>(obj), static_cast<IOnRunning*>(obj), model);
    }

    // Nothing when obj is not alive; a second call before the end of the frame changes nothing more.
    static void Destroy(engine::Object* obj);

    // One pending call per (target, act); asking again while pending restarts the wait with the first delay.
    static void DelayInvoke(engine::Component* target, float delay, const Action<>& act);
    // act runs on every physics step from the one that passes `delay` until `delay + time` is over.
    static void DelayInvoke(engine::Component* target, float delay, const Action<>& act, float time);
    static void StopDelayInvoke(engine::Component* target, const Action<>& act);

    // By id, for runners whose parent may already be destroyed.
    static void RemoveRunningById(engine::ObjectId id, const Action<>& act, UpdateModel model);
    // Whether obj has a holder in that phase (tests, tools).
    static bool HasHolder(engine::ObjectId id, UpdateModel model);
    // Number of callbacks in obj's holder of that phase (0 without one).
    static std::size_t HolderSize(engine::ObjectId id, UpdateModel model);

    template <class T>
    static void AddRunning(const engine::Ref<T>& obj, const Action<>& act, UpdateModel model) {
        AddRunning(static_cast<engine::Object*>(obj.Get()), act, model);
    }
    template <class T>
    static void Destroy(const engine::Ref<T>& obj) {
        Destroy(static_cast<engine::Object*>(obj.Get()));
    }
};

}  // namespace Tsrn
