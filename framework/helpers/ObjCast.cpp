#include "framework/helpers/ObjCast.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "framework/vectors/Vctr3.h"

namespace Tsrn {
namespace {

constexpr std::int32_t kIgnoreRaycast = 2;

// The child's colliders first, then each ancestor's, in component order.
std::vector<engine::Collider*> CollidersUp(const engine::Transform& child) {
    std::vector<engine::Collider*> out;
    for (const engine::GameObject* o = child.gameObject(); o != nullptr; o = o->parentObject()) {
        for (engine::Collider* c : o->GetComponents<engine::Collider>()) out.push_back(c);
    }
    return out;
}

}  // namespace

void ObjCast::Cast() {
    engine::Transform* self = transform();
    if (self == nullptr) return;
    std::vector<engine::Ref<engine::Transform>> children;
    for (int i = 0; i < self->childCount(); ++i) children.emplace_back(self->GetChild(i));

    for (const auto& ref : children) {
        engine::Transform* child = ref.Get();
        if (child == nullptr) continue;
        t = child;
        const std::vector<engine::Collider*> colliders = CollidersUp(*child);
        for (engine::Collider* c : colliders) {
            layerMasks.push_back(c->gameObject()->layer());
            c->gameObject()->SetLayer(kIgnoreRaycast);
        }
        child->gameObject()->SetLayer(kIgnoreRaycast);

        if (engine::Physics::Raycast(engine::Ray(child->position(), -self->up()), hit)) {
            child->SetPosition(hit.point);
            if (nrl) {
                const engine::Vector3 up = child->up();
                const engine::Vector3 axis = Vctr3::Nrl(up, hit.normal);
                // Up already along the normal (or straight against it): no axis to turn about.
                if (axis.sqrMagnitude() > 0.0f) {
                    child->Rotate(axis, engine::Vector3::SignedAngle(up, hit.normal, axis), engine::Space::World);
                }
            }
        }

        // Latest first, so an object with two colliders ends on the layer it had before, not on the parked one
        // recorded for its second collider.
        for (auto it = colliders.rbegin(); it != colliders.rend() && !layerMasks.empty(); ++it) {
            (*it)->gameObject()->SetLayer(layerMasks.back());
            layerMasks.pop_back();
        }
    }
}

}  // namespace Tsrn
