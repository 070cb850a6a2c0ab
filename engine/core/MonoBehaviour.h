#pragma once
// MonoBehaviour: the base of game scripts. Override the callbacks you need; the per-frame ones (Update, FixedUpdate,
// LateUpdate, OnRenderObject, OnGUI) cost nothing for scripts that do not override them, because AddComponent<T>
// sees at compile time which ones T declares. Do not call MonoBehaviour's own empty versions from an override.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ConfigAsset.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

enum CallbackBits : std::uint32_t {
    kCallUpdate = 1u << 0,
    kCallFixedUpdate = 1u << 1,
    kCallLateUpdate = 1u << 2,
    kCallRenderObject = 1u << 3,
    kCallGUI = 1u << 4,
    kCallAllPerFrame = (1u << 5) - 1,
};

class MonoBehaviour : public Behaviour, public SerializationCallbackReceiver {
public:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other), SerializationCallbackReceiver(other) {}

    // Creation: once, when the object is first active in hierarchy (at once for AddComponent on an active object).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // First frame: once, before the first Update or FixedUpdate, after every Awake of the scene it was loaded with.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Once per enabled camera, after it rendered.
    virtual void OnRenderObject() {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts reach every script of an active object, enabled or not (so a script can enable itself on contact).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // The pointer on this object's collider (enabled scripts of active objects).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDrag() {}

    // Runs its first step now. Refused with an error line when the object is inactive in hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    std::uint32_t callbackMask() const { return callbackMask_; }

private:
    friend class World;
    friend class GameObject;
    std::uint32_t callbackMask_ = kCallAllPerFrame;
    std::uint32_t listed_ = 0;  // lists this script is in now
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inBuild_ = false;
};

namespace detail {
// True unless &T::Name is visibly MonoBehaviour's own (a private or overloaded override counts as overriding).
#define WK_OVERRIDES(Name)                                                                                 \
    template <class T>                                                                                     \
    constexpr bool Overrides##Name() {                                                                     \
        if constexpr (requires { &T::Name; }) {                                                            \
            return !std::is_same_v<decltype(&T::Name), decltype(&MonoBehaviour::Name)>;                    \
        } else {                                                                                           \
            return true;                                                                                   \
        }                                                                                                  \
    }
WK_OVERRIDES(Update)
WK_OVERRIDES(FixedUpdate)
WK_OVERRIDES(LateUpdate)
WK_OVERRIDES(OnRenderObject)
WK_OVERRIDES(OnGUI)
#undef WK_OVERRIDES

template <class T>
constexpr std::uint32_t CallbackMaskOf() {
    std::uint32_t mask = 0;
    if (OverridesUpdate<T>()) mask |= kCallUpdate;
    if (OverridesFixedUpdate<T>()) mask |= kCallFixedUpdate;
    if (OverridesLateUpdate<T>()) mask |= kCallLateUpdate;
    if (OverridesOnRenderObject<T>()) mask |= kCallRenderObject;
    if (OverridesOnGUI<T>()) mask |= kCallGUI;
    return mask;
}
}  // namespace detail

}  // namespace engine

#include "engine/core/GameObject.h"
