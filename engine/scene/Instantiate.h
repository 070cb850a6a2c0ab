#pragma once
// Cloning live objects and template prototypes. The clone copies names, tags, layers, active flags, local poses and
// every copyable component; references (Ref fields listed by VisitRefs, delegate targets) that point inside the
// original tree point at the matching object of the copy. Creation and enable callbacks of an active clone run
// before these return.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A new root at the original's world pose.
GameObject* Instantiate(const GameObject* original);
// Under `parent`: keeping the original's local layout, or its world pose when worldPositionStays.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
// At a world pose, optionally under a parent.
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace detail {
Component* CloneForComponent(const Component* original, Transform* parent, bool worldPositionStays,
                             const Vector3* position, const Quaternion* rotation);
}

// Clones the component's whole object and returns the copy's matching component.
template <class T>
    requires(std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>)
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return static_cast<T*>(detail::CloneForComponent(original, parent, worldPositionStays, nullptr, nullptr));
}
template <class T>
    requires(std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>)
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return static_cast<T*>(detail::CloneForComponent(original, parent, false, &position, &rotation));
}

}  // namespace engine
