#pragma once
// Internal geometry of the physics module: collider shapes posed in the world, and the separation, contact, sweep
// and ray queries the step is built from. Game code uses the colliders and Physics instead; the benchmark reaches in
// here for its plain pair loop.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::physics_internal {

enum class ShapeKind : unsigned char { Sphere, Capsule, Box };

// Spheres and capsules are a core segment (a == b for a sphere) grown by `radius`; a box is an oriented box.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;
    Vector3 a, b;
    float radius = 0.0f;
    Vector3 min, max;  // world bounds

    bool round() const { return kind != ShapeKind::Box; }
    void Translate(Vector3 d);
    void ComputeBounds();
    // False when a NaN or infinity crept in (such a shape takes part in nothing).
    bool finite() const;
};

WorldShape MakeSphere(Vector3 center, float radius);
WorldShape MakeCapsule(Vector3 a, Vector3 b, float radius);
WorldShape MakeBox(Vector3 center, Quaternion rotation, Vector3 half);

// Signed gap: at most 0 exactly when the shapes overlap. Convex in a translation of either shape and never growing
// faster than that translation, which is what the sweep relies on.
float Separation(const WorldShape& s, const WorldShape& t);

struct ContactInfo {
    Vector3 normal;      // unit, from t toward s
    Vector3 point;       // on t's surface, near the touch
    float separation;    // negative: penetration depth
};
ContactInfo Contact(const WorldShape& s, const WorldShape& t);

struct SweepHit {
    bool hit = false;
    float enter = 1.0f;  // first fraction of the motion at which the gap is within the tolerance
    float safe = 0.0f;   // a fraction just before it where the gap is still above the tolerance
};
// Moves s by delta (fractions 0..1) against a fixed t and finds the first touch within `tolerance`.
SweepHit Sweep(const WorldShape& s, Vector3 delta, const WorldShape& t, float tolerance);

bool BoundsOverlap(const WorldShape& s, Vector3 delta, const WorldShape& t, float margin);

// Hit distance along a unit direction; a ray starting inside the shape does not hit it.
bool Raycast(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
             Vector3& normal);

}  // namespace engine::physics_internal
