#pragma once
// Internal: the colliders and bodies of the running world, the contact set carried from step to step, and the
// step itself (registered on the world's physics-step stage when the first collider or body joins).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine {
class ShapeCollider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_internal {

class PhysicsScene {
public:
    // The scene of World::Current(), made (and hooked into its frame) on first use.
    static PhysicsScene& Current();

    void Add(ShapeCollider& collider);
    void Remove(ShapeCollider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    // One physics step of `dt` seconds: integrate, sweep, then report contacts. Refused while a step runs.
    void Step(float dt);
    bool stepping() const { return stepping_; }

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, RaycastHit* hit) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) const;

    std::size_t contactCount() const { return contacts_.size(); }

    void IgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool PairIgnored(const Collider& a, const Collider& b) const;

private:
    struct Pair {
        Ref<ShapeCollider> a, b;  // a is the older collider
        bool trigger = false;
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    World* world_ = nullptr;
    SystemHandle handle_;
    std::vector<Ref<ShapeCollider>> colliders_;  // registration order, which is creation order
    std::vector<Ref<Rigidbody>> bodies_;
    std::map<Key, Pair> contacts_;
    std::set<Key> ignoredPairs_;  // by creation order, smaller first
    // Where each collider's shape stood when the last step ended: code that moves a body between steps (MovePosition,
    // its transform) is swept from there.
    std::map<std::uint64_t, Vector3> endCenters_;
    bool stepping_ = false;
};

}  // namespace engine::physics_internal
