#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

Vector3& Gravity() {
    static Vector3 g{0.0f, -9.81f, 0.0f};
    return g;
}

bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}

}  // namespace

Vector3 Physics::gravity() { return Gravity(); }

void Physics::SetGravity(Vector3 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Debug::LogError("Gravity must be finite; kept as it was");
        return;
    }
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
    if (!(step > 0.0f) || !std::isfinite(step)) {
        Debug::LogError("Physics::Simulate needs a finite step above 0; nothing simulated");
        return;
    }
    physics_internal::PhysicsScene::Current().Step(step);
}

std::size_t Physics::contactCount() { return physics_internal::PhysicsScene::Current().contactCount(); }

}  // namespace engine
