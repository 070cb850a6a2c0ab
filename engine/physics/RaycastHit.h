#pragma once
// What a ray cast found: the first surface point along the ray, its outward normal and the collider.
#include "engine/core/Collider.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
