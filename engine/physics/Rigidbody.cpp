/*
 * Gathers forces and torques for the next step and answers for a body's pose and moments. Each
 * force call is logged as given, then turned into world axes and added to one sum per mode, which
 * waits for the step. No pose is stored here: it is read from and written to the transform.
 * Joining or leaving the world passes the body to the current scene.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The mask keeps the index inside the four slots; mode values with equal low two bits share a
// slot, as 4 would with 0.
std::size_t Index(ForceMode mode) { return static_cast<std::size_t>(mode) & 3u; }
}  // namespace

void Rigidbody::AddLinear(Vector3 f, ForceMode mode) {
    // One NaN or infinite component would spoil the whole sum until the step, so such a vector is
    // left out, though the caller has already logged it.
    if (Finite(f)) linear_[Index(mode)] += f;
}

void Rigidbody::AddAngular(Vector3 t, ForceMode mode) {
    if (Finite(t)) angular_[Index(mode)] += t;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    pending_.push_back({AppliedForce::Kind::Force, force, {}, mode});
    AddLinear(force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    pending_.push_back({AppliedForce::Kind::RelativeForce, force, {}, mode});
    // Uses the rotation at the time of the call, so turning the body before the step does not
    // redirect the force.
    AddLinear(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    pending_.push_back({AppliedForce::Kind::Torque, torque, {}, mode});
    AddAngular(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    pending_.push_back({AppliedForce::Kind::RelativeTorque, torque, {}, mode});
    AddAngular(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
    pending_.push_back({AppliedForce::Kind::ForceAtPosition, force, at, mode});
    AddLinear(force, mode);
    // An arm of (1, 0, 0) and a force of (0, 1, 0) give the torque (0, 0, 1). The two parts are
    // checked apart: a non-finite position loses the torque but keeps the push.
    AddAngular(Vector3::Cross(at - position(), force), mode);
}

Vector3 Rigidbody::inertiaTensor() const {
    if (inertiaSet_) return inertia_;
    const float m = std::isfinite(mass) && mass > 0.0f ? mass : 1.0f;
    const GameObject* o = gameObject();
    const Vector3 scale = o != nullptr ? o->transform()->lossyScale() : Vector3::one();
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    Vector3 out = Vector3::one() * (0.4f * m);  // a unit sphere when there is no collider
    if (o != nullptr) {
        // Sphere goes before box and box before capsule, whatever order they were added in. Mass
        // 2, radius 0.5 and scale (1, 3, 1) give r = 1.5 and 0.4 * 2 * 2.25 = 1.8 per axis.
        if (auto* sphere = o->GetComponent<SphereCollider>()) {
            const float r = std::fabs(sphere->radius) * std::max({s.x, s.y, s.z});
            out = Vector3::one() * (0.4f * m * r * r);
        } else if (auto* box = o->GetComponent<BoxCollider>()) {
            const Vector3 e = Vector3::Scale(box->size, s);
            out = {m / 12.0f * (e.y * e.y + e.z * e.z), m / 12.0f * (e.x * e.x + e.z * e.z),
                   m / 12.0f * (e.x * e.x + e.y * e.y)};
        } else if (auto* capsule = o->GetComponent<CapsuleCollider>()) {
            // As a solid cylinder of the capsule's radius and height.
            const int d = capsule->direction == 0 || capsule->direction == 2 ? capsule->direction : 1;
            const float r = std::fabs(capsule->radius) * std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
            const float h = std::fabs(capsule->height) * s[d];
            const float across = m * (3.0f * r * r + h * h) / 12.0f;
            out = Vector3::one() * across;
            out[d] = 0.5f * m * r * r;
        }
    }
    // Written as a negated test so that NaN gets the floor too; a sphere of radius 0 ends up with
    // 1e-7 on each axis.
    for (int i = 0; i < 3; ++i) {
        if (!(out[i] > 1e-7f)) out[i] = 1e-7f;
    }
    return out;
}

void Rigidbody::SetInertiaTensor(Vector3 tensor) {
    // Zero or negative moments would divide by zero; the smallest moment stands in for them.
    for (int i = 0; i < 3; ++i) {
        if (!(tensor[i] > 1e-7f) || !std::isfinite(tensor[i])) tensor[i] = 1e-7f;
    }
    // From here on changes of mass, scale or collider have no effect on the moments until
    // ResetInertiaTensor.
    inertia_ = tensor;
    inertiaSet_ = true;
}

Vector3 Rigidbody::position() const { return transform() != nullptr ? transform()->position() : Vector3::zero(); }

Quaternion Rigidbody::rotation() const {
    return transform() != nullptr ? transform()->rotation() : Quaternion::identity();
}

void Rigidbody::MovePosition(Vector3 p) {
    if (transform() != nullptr && Finite(p)) transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(Quaternion q) {
    if (transform() != nullptr) transform()->SetRotation(q.normalized());
}

void Rigidbody::OnAddedToWorld() { physics_internal::PhysicsScene::Current().Add(*this); }
void Rigidbody::OnRemovedFromWorld() { physics_internal::PhysicsScene::Current().Remove(*this); }

}  // namespace engine
