/*
 * Builds vector blends from NumEX's scalar ones and folds arrays down to one element by blending
 * neighbours. The point, rotation and pose overloads differ only in the mixing function they hand
 * to one shared loop. Pose mixing comes back here through TransformSt::Lerp, so reducing two or
 * more poses also overwrites v3.
 */
#include "framework/helpers/VectorEX.h"

#include <cstdint>
#include <string>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "framework/values/NumEX.h"

namespace Tsrn {
namespace {

// Replaces the array by one element shorter until one is left; each step's array is kept in `scratch`.
template <class T, class Mix>
std::vector<T> Reduce(std::span<const T> in, std::vector<T>& scratch, Mix mix) {
    // Works on its own copy, so the caller's array stays as it was and the input may even be a
    // view of the scratch array.
    std::vector<T> cur(in.begin(), in.end());
    while (cur.size() > 1) {
        std::vector<T> next;
        next.reserve(cur.size() - 1);
        // For 0, 10, 30 at t = 0.5 the first pass gives 5 and 20, the second 12.5.
        for (std::size_t n = 0; n + 1 < cur.size(); ++n) next.push_back(mix(cur[n], cur[n + 1]));
        cur = std::move(next);
        // With fewer than two elements the loop never runs, and the scratch array keeps the
        // content of an earlier reduction.
        scratch = cur;
    }
    return cur;
}

}  // namespace

engine::Vector3 VectorEX::Lerp(engine::Vector3 v1, engine::Vector3 v2, float t) {
    v3 = {NumEX::Lerp(v1.x, v2.x, t), NumEX::Lerp(v1.y, v2.y, t), NumEX::Lerp(v1.z, v2.z, t)};
    return v3;
}

engine::Vector3 VectorEX::Jump(engine::Vector3 v1, engine::Vector3 v2, float h, float t) {
    v3 = {NumEX::Jump(v1.x, v2.x, h, t), NumEX::Jump(v1.y, v2.y, h, t), NumEX::Jump(v1.z, v2.z, h, t)};
    return v3;
}

std::vector<engine::Vector3> VectorEX::Lerps(float t, std::span<const engine::Vector3> v3s) {
    return Reduce(v3s, vtr3s, [t](engine::Vector3 a, engine::Vector3 b) { return Lerp(a, b, t); });
}

std::vector<engine::Vector3> VectorEX::Lerps(float t, std::span<const std::vector<engine::Vector3>> v3s) {
    std::vector<engine::Vector3> out;
    out.reserve(v3s.size());
    for (std::size_t n = 0; n < v3s.size(); ++n) {
        // front() below needs an element. The placeholder pushed here keeps result n lined up with
        // inner array n.
        if (v3s[n].empty()) {
            engine::Debug::LogError("VectorEX.Lerps: inner array " + engine::text::ToString(static_cast<std::uint64_t>(n)) + " is empty");
            out.emplace_back();
            continue;
        }
        out.push_back(Lerps(t, std::span<const engine::Vector3>(v3s[n])).front());
    }
    return out;
}

std::vector<engine::Quaternion> VectorEX::Lerps(float t, std::span<const engine::Quaternion> qus) {
    return Reduce(qus, quas, [t](engine::Quaternion a, engine::Quaternion b) {
        return engine::Quaternion::Lerp(a, b, t);
    });
}

std::vector<TransformSt> VectorEX::Lerps(float t, std::span<const TransformSt> ts) {
    return Reduce(ts, trns, [t](const TransformSt& a, const TransformSt& b) { return TransformSt::Lerp(a, b, t); });
}

}  // namespace Tsrn
