/*
 * Two components act on their object's rigid body once per enable, one pushing it and one setting
 * its limits; the third moves the transform itself at every physics step and uses no body.
 */
#include "framework/tools/physics/StartForce.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace Tsrn {

void StartForce::OnEnable() {
    // Looked up again at each enable, so a body replaced in between is found.
    r = gameObject()->GetComponent<engine::Rigidbody>();
    if (!r) {
        if (!warned_) engine::Debug::LogWarning(gameObject()->name() + ": StartForce without a rigid body does nothing");
        warned_ = true;
        return;
    }
    if (forceSpace == engine::Space::World) r->AddForce(f, forceMode);
    else if (forceSpace == engine::Space::Self) r->AddRelativeForce(f, forceMode);
}

void Phy::OnEnable() {
    r = gameObject()->GetComponent<engine::Rigidbody>();
    if (!r) return;
    r->useGravity = false;
    r->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousDynamic;
    r->maxDepenetrationVelocity = engine::Mathf::Infinity;
    r->maxAngularVelocity = engine::Mathf::Infinity;
    r->sleepThreshold = 0.0f;
    r->angularDrag = 0.0f;
    r->drag = 0.0f;
}

void TfmAct::FixedUpdate() {
    // Turning first matters when moveSpace is Self: the move then follows the axes as already
    // turned in this step.
    transform()->Rotate(rotaSpd, rotaSpace);
    transform()->Translate(moveSpd, moveSpace);
}

}  // namespace Tsrn
