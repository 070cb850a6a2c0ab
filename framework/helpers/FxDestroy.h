#pragma once
// Removes its own object (through ObjectEX.Destroy) in the first frame in which the object's particle system is
// stopped: emission over and no particle alive. For one-shot effects made from templates.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

namespace Tsrn {

class FxDestroy : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> f;

    // Without a particle system on the object it logs an error and never removes the object.
    void Awake() override;
    void Update() override;

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(f); }
};

}  // namespace Tsrn
