#pragma once
// Removes its own object (through ObjectEX.Destroy) in the first frame in which the object's audio source is not
// playing; a sound not started by the object's first frame ends it in that frame. For one-shot sounds.
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Tsrn {

class AuDestroy : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> a;

    // Without an audio source on the object it logs an error and never removes the object.
    void Awake() override;
    void Update() override;

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(a); }
};

}  // namespace Tsrn
