#pragma once
// The colliders inside this object's trigger, in the order they entered: a collider counts once, when its object's
// layer passes `layer` and (unless observeTrigger) it is no trigger itself. Disabling empties the list. A collider
// destroyed inside (the engine sends no exit then) is dropped at the next physics step.
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/Names.h"
#include "framework/values/Filter.h"

namespace Tsrn {

class TriggerObj : public engine::MonoBehaviour {
public:
    bool observeTrigger = false;
    IntFilter layer;
    std::vector<engine::Ref<engine::Collider>> objs;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override { objs.clear(); }
    void FixedUpdate() override;

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(objs);
    }

private:
    bool Counts(const engine::Collider& other) const;
};

}  // namespace Tsrn
