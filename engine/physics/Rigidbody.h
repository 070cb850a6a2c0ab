#pragma once
// A simulated body. Forces and torques added between steps are kept (and logged) until the next physics step,
// which turns them into velocity by their mode, adds gravity, damps, moves the object with a sweep and bounces it
// once off the first solid collider in its way. The body's origin is its centre of mass. Formulas and defaults:
// docs/engine-physics.md.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

namespace physics_internal {
class PhysicsScene;
}

// One AddForce-family call as it was made (the value in the axes it was given in).
struct AppliedForce {
    enum class Kind : unsigned char { Force, RelativeForce, Torque, RelativeTorque, ForceAtPosition };
    Kind kind = Kind::Force;
    Vector3 value;
    Vector3 position;  // ForceAtPosition only
    ForceMode mode = ForceMode::Force;
};

class Rigidbody final : public Component {
public:
    float mass = 1.0f;          // zero, negative or NaN counts as 1
    float drag = 0.0f;          // per second: v *= 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;  // the same for angular velocity
    bool useGravity = true;
    bool isKinematic = false;   // moved by its transform only; forces are dropped
    Vector3 velocity;           // units per second, world axes
    Vector3 angularVelocity;    // radians per second, world axes
    float maxAngularVelocity = 7.0f;                         // radians per second
    float maxDepenetrationVelocity = Mathf::Infinity;        // units per second a push-out may move the body
    float sleepThreshold = 0.005f;                           // kept; bodies never sleep
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    // In the body's own axes (its rotation now).
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddTorque({x, y, z}, mode); }
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // The force plus the torque (position - body position) x force.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // Principal moments in own axes: set explicitly, or derived from the first collider on this object and the mass.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(Vector3 tensor);
    void ResetInertiaTensor() { inertiaSet_ = false; }

    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    bool IsSleeping() const { return false; }

    // Calls since the last step, and the calls the last step consumed (for tests and tools).
    const std::vector<AppliedForce>& pendingForces() const { return pending_; }
    const std::vector<AppliedForce>& lastStepForces() const { return lastStep_; }

protected:
    void OnAddedToWorld() override;
    void OnRemovedFromWorld() override;

private:
    friend class physics_internal::PhysicsScene;
    void AddLinear(Vector3 worldForce, ForceMode mode);
    void AddAngular(Vector3 worldTorque, ForceMode mode);

    // Per mode, in world axes, until the step.
    Vector3 linear_[4];
    Vector3 angular_[4];
    std::vector<AppliedForce> pending_;
    std::vector<AppliedForce> lastStep_;
    Vector3 inertia_ = Vector3::one();
    bool inertiaSet_ = false;
};

}  // namespace engine
