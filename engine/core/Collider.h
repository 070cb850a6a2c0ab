#pragma once
// Collider and contact declarations. The physics module fills in shapes and simulation; the engine core only needs
// enough to deliver trigger, collision and pointer callbacks (and tests inject contacts through the host).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class Collider : public Behaviour {
public:
    bool isTrigger = false;
};

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
};

// What a collision callback sees of the other side.
struct Collision {
    Ref<Collider> collider;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<std::size_t>(index)] : ContactPoint{};
    }
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
};

struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

enum class ContactPhase : unsigned char { Enter, Stay, Exit };

}  // namespace engine
