#pragma once
// Scene-wide physics: gravity, ray casts with layer masks, and a step on demand. Main thread only.
#include <cstddef>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast"; a mask given explicitly is taken as it is.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    // Pairs closer than this count as touching (so a body resting against a wall stays in contact).
    static constexpr float defaultContactOffset = 0.01f;

    // Units per second squared; (0, -9.81, 0) at start. A non-finite value is refused.
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // Whether ray casts see trigger colliders when the call says UseGlobal.
    inline static bool queriesHitTriggers = true;

    // The nearest hit along the ray within maxDistance; rays starting inside a collider do not hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first (equal distances: older collider first).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: colliders on two ignored layers never touch (no contact, no blocking). Layers
    // outside 0..31 are refused with an error line. Ray casts keep choosing layers by their masks.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // One pair of colliders that never touch each other, in the running world.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // One step of `step` seconds now, outside the frame loop (tools, benchmarks); refused inside a step.
    static void Simulate(float step);
    // Pairs in contact after the last step.
    static std::size_t contactCount();
};

}  // namespace engine
