#pragma once
// Switching a component's object on and off, and hiding it while it stays active. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tsrn {

class ComponentEX {
public:
    // Sets the object's own active flag only when it differs, so no enable or disable callbacks run needlessly.
    static void SetActive(engine::Component* cmp, bool value);
    // false: adds a canvas group with alpha 0, not interactable, not blocking rays (one more on every call).
    // true: destroys the object's first canvas group at the end of the frame (nothing when it has none).
    static void SetVisiable(engine::Component* cmp, bool value);
    // get = the object's component of type T, or null; whether there is one.
    template <class T>
    static bool TryGetComponent(const engine::Component* cmp, T*& get) {
        get = (cmp != nullptr && cmp->IsAlive()) ? cmp->GetComponent<T>() : nullptr;
        return get != nullptr;
    }
};

}  // namespace Tsrn
