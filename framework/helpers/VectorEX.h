#pragma once
// Unclamped interpolation and jump arcs of 3D vectors, and repeated pairwise interpolation of point, rotation and
// pose arrays (the point at t of the Bezier curve over them). Main thread only: the scratch statics are shared.
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/helpers/TransformSt.h"

namespace Tsrn {

class VectorEX {
public:
    inline static engine::Vector3 v3;                 // the last result of Lerp and Jump
    inline static std::vector<engine::Vector3> vtr3s;  // the array of the latest reduction step
    inline static std::vector<engine::Quaternion> quas;
    inline static std::vector<TransformSt> trns;

    // a + (b - a) * t per component; t is not clamped.
    static engine::Vector3 Lerp(engine::Vector3 v1, engine::Vector3 v2, float t);
    // Lerp plus an arc of height h (at t = 0.5) added to all three components.
    static engine::Vector3 Jump(engine::Vector3 v1, engine::Vector3 v2, float h, float t);

    // Reduced to one element by pairwise interpolation; zero or one element comes back as it is.
    static std::vector<engine::Vector3> Lerps(float t, std::span<const engine::Vector3> v3s);
    // One point per inner array. An empty inner array is an error: logged, and its point is zero.
    static std::vector<engine::Vector3> Lerps(float t, std::span<const std::vector<engine::Vector3>> v3s);
    static std::vector<engine::Quaternion> Lerps(float t, std::span<const engine::Quaternion> qus);
    static std::vector<TransformSt> Lerps(float t, std::span<const TransformSt> ts);
};

}  // namespace Tsrn
