#pragma once
// A scene tool that drops each child of its object onto the surface below it (along the object's own down
// direction), optionally turning the child's up direction to the surface normal.
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

namespace Tsrn {

class ObjCast : public engine::MonoBehaviour {
public:
    engine::RaycastHit hit;               // the last ray-cast hit
    bool nrl = false;                     // also turn each child to the surface
    std::vector<std::int32_t> layerMasks;  // layers parked while a child's ray is cast
    engine::Ref<engine::Transform> t;     // the child being placed

    // While a child is cast, its colliders and those above it sit on the layer that rays ignore, so the ray from
    // its position only finds what lies below. A child without a collider of its own stays on that layer.
    void Cast();

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(t, hit.collider); }
};

}  // namespace Tsrn
