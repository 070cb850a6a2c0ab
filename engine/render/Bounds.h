/*
 * Keeps a box as centre and extents and derives its corners on demand; growing and overlap tests
 * work on those corners.
 */
#pragma once
// Axis-aligned box by centre and half size (extents).
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // `size` is the full edge length on each axis.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        // Corners 1 and 5 on an axis give extent 2 and centre 3. With lo above hi the extent turns
        // negative and Contains rejects every point.
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    // The box only grows, so whatever it covered before stays inside; start from a box placed at
    // the first point.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        // Touching faces count: 0..1 and 1..2 intersect.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
};

}  // namespace engine
