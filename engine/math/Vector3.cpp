/*
 * Implements the vector operations that are too large for the header or need Quaternion. Slerp and
 * RotateTowards treat direction and length apart: the direction turns about the cross product of
 * the two vectors, and the length moves linearly.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    // Each axis is smoothed separately with its own velocity component and the full maxSpeed, so
    // the limit is per axis, not on the combined length.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float angle = Angle(na, nb);
    Vector3 axis = Cross(na, nb);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Parallel vectors have no turning axis, and a straight blend already keeps their
        // direction.
        if (Dot(na, nb) > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite directions: turn about any perpendicular.
        axis = Cross(na, std::fabs(na.y) < 0.9f ? up() : right());
    }
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 this turns 45 degrees and gives length 3.
    return (Quaternion::AngleAxis(angle * t, axis) * na) * (la + (lb - la) * t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
    float lc = current.magnitude(), lt = target.magnitude();
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    float len = Mathf::MoveTowards(lc, lt, maxMagnitude);
    if (lc < 1e-6f || lt < 1e-6f || angle < 1e-6f) return MoveTowards(current, target, maxMagnitude);
    // Capping at the remaining angle stops the turn from passing the target.
    float step = Mathf::Min(angle, maxRadians);
    Vector3 axis = Cross(current, target);
    if (axis.sqrMagnitude() < 1e-12f) axis = Cross(current, std::fabs(current.y / lc) < 0.9f ? up() : right());
    return (Quaternion::AngleAxis(step * Mathf::Rad2Deg, axis) * (current / lc)) * len;
}

}  // namespace engine
