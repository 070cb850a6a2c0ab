#pragma once
// Static vector operations: stepping toward a target, angle wrapping, collision forecast, intercept point and Euler
// angles between a transform's local space and world space. Main thread only (Pre uses shared scratch values).
#include "engine/math/Quaternion.h"
#include "framework/vectors/Vctr2.h"
#include "framework/vectors/Vctr3.h"

namespace engine {
class Transform;
}

namespace Tsrn {

// In-place forms take a pointer (the design's `ref` argument); a null pointer does nothing.
class VctrX {
public:
    inline static float dot = 0.0f, p = 0.0f, d = 0.0f, x = 0.0f;  // scratch of Pre

    static void To(Vctr2* p1, Vctr2 p2, float spd);
    static Vctr2 To(Vctr2 p1, Vctr2 p2, float spd);
    static void To(Vctr3* p1, Vctr3 p2, float spd);
    static Vctr3 To(Vctr3 p1, Vctr3 p2, float spd);
    static void To(Vctr2* p1, Vctr2 p2, Vctr3 spd);
    static Vctr2 To(Vctr2 p1, Vctr2 p2, Vctr3 spd);
    static void To(Vctr3* p1, Vctr3 p2, Vctr3 spd);
    static Vctr3 To(Vctr3 p1, Vctr3 p2, Vctr3 spd);

    static void LimitAng(Vctr2* ang);
    static Vctr2 LimitAng(Vctr2 ang);
    static void LimitAng(Vctr3* ang);
    static Vctr3 LimitAng(Vctr3 ang);

    static bool WillHit(Vctr2 p1, Vctr2 v1, Vctr2 p2, Vctr2 v2, float d);
    static bool WillHit(Vctr3 p1, Vctr3 v1, Vctr3 p2, Vctr3 v2, float d);

    // Where a shot of speed v1 from p1 meets a target at p2 moving with v2, at most n time units ahead.
    static Vctr2 Pre(Vctr2 p2, Vctr2 v2, Vctr2 p1, float v1, float n);
    static Vctr3 Pre(Vctr3 p2, Vctr3 v2, Vctr3 p1, float v1, float n);

    // `rotation` is the transform's world rotation (its local-to-world direction mapping).
    static Vctr3 TransformAngles(const engine::Quaternion& rotation, Vctr3 ang);
    static Vctr3 InverseTransformAngles(const engine::Quaternion& rotation, Vctr3 ang);
    static Vctr3 TransformAngles(const engine::Transform& t, Vctr3 ang);
    static Vctr3 InverseTransformAngles(const engine::Transform& t, Vctr3 ang);
};

}  // namespace Tsrn
