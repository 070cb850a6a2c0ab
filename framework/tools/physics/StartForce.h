#pragma once
// One push each time the component is enabled (the first time included): `f` in world or own axes with forceMode
// (velocity change by default), also when f is zero. Without a body it does nothing (and says so once).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "framework/vectors/Vctr3.h"

namespace Tsrn {

class StartForce : public engine::MonoBehaviour {
public:
    engine::Space forceSpace = engine::Space::Self;
    engine::ForceMode forceMode = engine::ForceMode::VelocityChange;
    Vctr3 f;
    engine::Ref<engine::Rigidbody> r;

    void OnEnable() override;
    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(r);
    }

private:
    bool warned_ = false;
};

// Sets the body up for free, frictionless motion at each enable: gravity off, continuous dynamic detection,
// depenetration and angular speed unlimited, sleep threshold 0, both drags 0. Nothing without a body.
class Phy : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Rigidbody> r;

    void OnEnable() override;
    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(r);
    }
};

// Every physics step, not scaled by its length: turns by rotaSpd (Euler degrees) in rotaSpace, then moves by moveSpd
// in moveSpace.
class TfmAct : public engine::MonoBehaviour {
public:
    engine::Space rotaSpace = engine::Space::Self;
    engine::Vector3 rotaSpd;
    engine::Space moveSpace = engine::Space::Self;
    engine::Vector3 moveSpd;

    void FixedUpdate() override;
};

}  // namespace Tsrn
