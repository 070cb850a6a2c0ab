/*
 * Checks and forwards the static physics calls to the scene of the current world, which does the
 * casting and stepping. Gravity and the layer matrix live here as process-wide statics that the
 * scene reads back during a step, while ignored collider pairs are held by the scene itself. The
 * scene is looked up on each call and is created, with its step registered in the world, when the
 * current world has none yet.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

Vector3& Gravity() {
    static Vector3 g{0.0f, -9.81f, 0.0f};
    return g;
}

// Row l holds the layers that layer l ignores.
std::uint32_t (&IgnoredLayers())[32] {
    static std::uint32_t rows[32] = {};
    return rows;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// UseGlobal reads the shared flag at the time of the call; Ignore fails both tests and gives
// false.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}

}  // namespace

Vector3 Physics::gravity() { return Gravity(); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("Layers for IgnoreLayerCollision must be between 0 and 31; ignored");
        return;
    }
    auto& rows = IgnoredLayers();
    const std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    // Both rows are written so the matrix stays symmetric and a lookup needs just one: layers 4
    // and 5 set bit 5 in row 4 and bit 4 in row 5.
    if (ignore) {
        rows[layer1] |= bit2;
        rows[layer2] |= bit1;
    } else {
        rows[layer1] &= ~bit2;
        rows[layer2] &= ~bit1;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A bad layer counts as not ignored, without an error line.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (IgnoredLayers()[layer1] >> layer2) & 1u;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Pairs are keyed by creation order, so a and b can be swapped; the same collider twice does
    // nothing.
    physics_internal::PhysicsScene::Current().IgnorePair(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return physics_internal::PhysicsScene::Current().PairIgnored(a, b);
}

void Physics::SetGravity(Vector3 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Debug::LogError("Gravity must be finite; kept as it was");
        return;
    }
    // A step copies gravity when it starts, so a change made in a contact callback acts from the
    // next step.
    Gravity() = value;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return physics_internal::PhysicsScene::Current().Raycast(ray, maxDistance, layerMask, HitTriggers(triggers),
                                                             nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The scene gathers and sorts every hit, then copies out the first; on a miss hit keeps its
    // old contents.
    return physics_internal::PhysicsScene::Current().Raycast(ray, maxDistance, layerMask, HitTriggers(triggers),
                                                             &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return physics_internal::PhysicsScene::Current().RaycastAll(ray, maxDistance, layerMask, HitTriggers(triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

void Physics::Simulate(float step) {
    // The negated comparison also catches NaN.
    if (!(step > 0.0f) || !std::isfinite(step)) {
        Debug::LogError("Physics::Simulate needs a finite step above 0; nothing simulated");
        return;
    }
    physics_internal::PhysicsScene::Current().Step(step);
}

std::size_t Physics::contactCount() { return physics_internal::PhysicsScene::Current().contactCount(); }

}  // namespace engine
