/*
 * Clones objects through the current world after checking that the original exists and is alive; a
 * failed check logs an error and returns null. The overloads differ in the pose they hand to
 * World::Clone: an explicit one, or null pointers that leave placement to the parent and
 * worldPositionStays. CloneForComponent clones the component's whole object, then finds the copied
 * component in the mapping that Clone fills.
 */
#include "engine/scene/Instantiate.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

GameObject* Instantiate(const GameObject* original) {
    if (original == nullptr || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to clone is empty or destroyed");
        return nullptr;
    }
    Vector3 position = original->transform()->position();
    Quaternion rotation = original->transform()->rotation();
    return World::Current().Clone(*original, nullptr, false, &position, &rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (original == nullptr || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to clone is empty or destroyed");
        return nullptr;
    }
    // Without a parent worldPositionStays has no effect: the clone becomes a root at the
    // original's world pose.
    if (parent == nullptr) return Instantiate(original);
    return World::Current().Clone(*original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (original == nullptr || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to clone is empty or destroyed");
        return nullptr;
    }
    return World::Current().Clone(*original, parent, false, &position, &rotation);
}

namespace detail {
Component* CloneForComponent(const Component* original, Transform* parent, bool worldPositionStays,
                             const Vector3* position, const Quaternion* rotation) {
    if (original == nullptr || !original->IsAlive() || original->gameObject() == nullptr) {
        Debug::LogError("Instantiate: the component to clone is empty or destroyed");
        return nullptr;
    }
    const GameObject& source = *original->gameObject();
    Vector3 p;
    Quaternion r;
    // No parent and no pose means a new root at the source's world pose; p and r are declared
    // outside this block so the pointers stay valid for the Clone call.
    if (parent == nullptr && position == nullptr) {
        p = source.transform()->position();
        r = source.transform()->rotation();
        position = &p;
        rotation = &r;
    }
    std::vector<std::pair<ObjectId, Object*>> mapping;
    GameObject* clone = World::Current().Clone(source, parent, worldPositionStays, position, rotation, &mapping);
    if (clone == nullptr) return nullptr;
    for (const auto& [id, copy] : mapping) {
        if (id == original->GetInstanceID()) {
            auto* component = dynamic_cast<Component*>(copy);
            // Callbacks of the clone run before Clone returns and may already have destroyed the
            // copy, so it is tested again here.
            return component != nullptr && component->IsAlive() ? component : nullptr;
        }
    }
    return nullptr;
}
}  // namespace detail

}  // namespace engine
