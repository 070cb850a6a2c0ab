/*
 * Measures gaps, contacts, sweeps and ray hits between spheres, capsules and boxes in world space.
 * Spheres and capsules are both a core segment a-b with a radius, so segment distance serves both,
 * while box pairs use separating axes. Separation gives the signed gap, and Sweep calls it again
 * and again on a moved copy to find the first touch; Contact adds a normal and a point. Raycast
 * solves spheres and boxes directly and sweeps a point against capsules. The functions share no
 * state; shapes should come from the Make functions, which fill in the bounds and keep sizes
 * non-negative.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_internal {
namespace {

constexpr float kTiny = 1e-12f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Closest points of segments [p1, q1] and [p2, q2] as fractions s and t.
void ClosestSegSeg(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, float& s, float& t) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    // Segments of no length are normal input: a sphere's core is one, and so is the ray origin in
    // Raycast. These branches keep the divisions by a and e below from being by zero.
    if (a <= kTiny && e <= kTiny) {
        s = t = 0.0f;
        return;
    }
    if (a <= kTiny) {
        s = 0.0f;
        t = Clamp01(f / e);
        return;
    }
    const float c = Vector3::Dot(d1, r);
    if (e <= kTiny) {
        t = 0.0f;
        s = Clamp01(-c / a);
        return;
    }
    const float b = Vector3::Dot(d1, d2);
    const float denom = a * e - b * b;
    // A near-zero denom means parallel segments, where many pairs are equally close; s = 0 picks
    // one and t follows from it.
    s = denom > kTiny ? Clamp01((b * f - c * e) / denom) : 0.0f;
    t = (b * s + f) / e;
    // Clamping t moves the closest point, so s is solved again for that end. With (0,0,0)-(2,0,0)
    // and (3,1,0)-(3,5,0), s clamps from 1.5 to 1, t comes out as -0.25 and becomes 0, and s is
    // again 1.
    if (t < 0.0f) {
        t = 0.0f;
        s = Clamp01(-c / a);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = Clamp01((b - c) / a);
    }
}

// Plain dot products are enough because the axes are perpendicular and of unit length, which holds
// when MakeBox is given a unit rotation.
Vector3 ToLocal(const WorldShape& box, Vector3 p) {
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

Vector3 FromLocal(const WorldShape& box, Vector3 l) {
    return box.center + box.axis[0] * l.x + box.axis[1] * l.y + box.axis[2] * l.z;
}

Vector3 ClosestOnBox(const WorldShape& box, Vector3 p) {
    Vector3 l = ToLocal(box, p);
    // A point inside the box comes back unchanged, not moved to a face. The clamp needs half >= 0,
    // which MakeBox sees to.
    for (int i = 0; i < 3; ++i) l[i] = std::clamp(l[i], -box.half[i], box.half[i]);
    return FromLocal(box, l);
}

// Squared distance from segment [p, q] to a box, and the segment fraction where it is least. The squared distance
// is a quadratic between the fractions where a coordinate crosses a face plane, so each piece is minimised exactly.
float SegBoxSq(const WorldShape& box, Vector3 p, Vector3 q, float& at) {
    const Vector3 p0 = ToLocal(box, p);
    const Vector3 d = ToLocal(box, q) - p0;
    // Room for both ends plus two face crossings on each of three axes. For half 1 and a segment
    // from x = -3 to x = 3 the cuts are 0, 1/3, 2/3 and 1.
    float cuts[8];
    int n = 0;
    cuts[n++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) <= kTiny) continue;
        for (float side : {-1.0f, 1.0f}) {
            const float c = (side * box.half[i] - p0[i]) / d[i];
            if (c > 0.0f && c < 1.0f) cuts[n++] = c;
        }
    }
    cuts[n++] = 1.0f;
    // At most eight cuts, sorted by insertion: std::sort's unrolled path trips a false -Warray-bounds of GCC 12 at -O2.
    for (int k = 1; k < n; ++k) {
        const float c = cuts[k];
        int j = k;
        for (; j > 0 && cuts[j - 1] > c; --j) cuts[j] = cuts[j - 1];
        cuts[j] = c;
    }
    float best = INFINITY;
    at = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        // No face plane is crossed within a piece, so its middle tells for the whole piece which
        // faces it lies beyond. An axis on which it lies between the faces adds nothing to the
        // distance.
        const float mid = 0.5f * (t0 + t1);
        float A = 0.0f, B = 0.0f, C = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float v = p0[i] + d[i] * mid;
            float off;
            if (v > box.half[i]) {
                off = p0[i] - box.half[i];
            } else if (v < -box.half[i]) {
                off = p0[i] + box.half[i];
            } else {
                continue;
            }
            A += d[i] * d[i];
            B += 2.0f * off * d[i];
            C += off * off;
        }
        float cands[3] = {t0, t1, t0};
        int m = 2;
        // The lowest point of A*t*t + B*t + C, kept within the piece. In the example above the
        // first piece has A = 36, B = -24 and C = 4, so it lies at 1/3 with value 0.
        if (A > kTiny) cands[m++] = std::clamp(-B / (2.0f * A), t0, t1);
        for (int j = 0; j < m; ++j) {
            const float t = cands[j];
            // Rounding can take the value just under zero, which would make the later square root
            // NaN.
            const float f = std::max(0.0f, (A * t + B) * t + C);
            // The strict test keeps the earliest fraction among equals, so a segment running
            // through the box reports where it enters.
            if (f < best) {
                best = f;
                at = t;
            }
        }
    }
    return best;
}

// Zero wherever the segment touches or enters the box, so it tells nothing about depth; RoundBox
// works that out separately.
float SegBoxDistance(const WorldShape& box, Vector3 p, Vector3 q, float& at) { return std::sqrt(SegBoxSq(box, p, q, at)); }

// Half the length of the box's shadow on the axis, which must be of unit length.
float Projected(const WorldShape& box, Vector3 axis) {
    return box.half.x * std::fabs(Vector3::Dot(box.axis[0], axis)) +
           box.half.y * std::fabs(Vector3::Dot(box.axis[1], axis)) +
           box.half.z * std::fabs(Vector3::Dot(box.axis[2], axis));
}

// Separating-axis gap of two boxes: the largest gap over the 15 candidate axes (negative: least overlap).
float BoxBox(const WorldShape& s, const WorldShape& t, Vector3* bestAxis) {
    const Vector3 d = s.center - t.center;
    float best = -INFINITY;
    auto test = [&](Vector3 axis) {
        const float len = axis.magnitude();
        // Parallel edges have a cross product near zero, which cannot be normalised; the face axes
        // already cover that case.
        if (len < 1e-6f) return;
        axis = axis / len;
        const float gap = std::fabs(Vector3::Dot(d, axis)) - Projected(s, axis) - Projected(t, axis);
        if (gap > best) {
            best = gap;
            if (bestAxis != nullptr) *bestAxis = Vector3::Dot(d, axis) < 0.0f ? -axis : axis;
        }
    };
    for (int i = 0; i < 3; ++i) test(s.axis[i]);
    for (int i = 0; i < 3; ++i) test(t.axis[i]);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) test(Vector3::Cross(s.axis[i], t.axis[j]));
    }
    return best;
}

// Round shape s against box t.
ContactInfo RoundBox(const WorldShape& s, const WorldShape& t) {
    float at = 0.0f;
    const float dist = SegBoxDistance(t, s.a, s.b, at);
    const Vector3 core = Vector3::LerpUnclamped(s.a, s.b, at);
    if (dist > 1e-6f) {
        const Vector3 onBox = ClosestOnBox(t, core);
        return {(core - onBox) / dist, onBox, dist - s.radius};
    }
    // The core is inside the box: leave through the face that needs the shortest push.
    const Vector3 la = ToLocal(t, s.a), lb = ToLocal(t, s.b);
    float bestPush = INFINITY;
    Vector3 normal = t.axis[1];
    int bestAxis = 1;
    float bestSide = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(la[i], lb[i]), hi = std::max(la[i], lb[i]);
        // The push that carries the whole segment and its radius past the face, not just the
        // nearest point. A sphere of radius 0.5 at local x = 0.8 in a box of half 1 needs 1 + 0.5
        // - 0.8 = 0.7 through +x, but 2.3 through -x.
        const float up = t.half[i] + s.radius - lo;
        const float down = hi + s.radius + t.half[i];
        if (up < bestPush) {
            bestPush = up;
            normal = t.axis[i];
            bestAxis = i;
            bestSide = 1.0f;
        }
        if (down < bestPush) {
            bestPush = down;
            normal = -t.axis[i];
            bestAxis = i;
            bestSide = -1.0f;
        }
    }
    Vector3 l = ToLocal(t, core);
    l[bestAxis] = bestSide * t.half[bestAxis];
    return {normal, FromLocal(t, l), -bestPush};
}

}  // namespace

// The bounds move along, so Sweep can shift a copy without computing them afresh.
void WorldShape::Translate(Vector3 d) {
    center += d;
    a += d;
    b += d;
    min += d;
    max += d;
}

void WorldShape::ComputeBounds() {
    if (round()) {
        const Vector3 r{radius, radius, radius};
        min = Vector3::Min(a, b) - r;
        max = Vector3::Max(a, b) + r;
        return;
    }
    Vector3 e;
    for (int j = 0; j < 3; ++j) {
        // Each axis adds the size of its share in world direction j. A box of half 1 turned 45
        // degrees about z reaches 0.707 + 0.707 = 1.41 along x.
        e[j] = std::fabs(axis[0][j]) * half.x + std::fabs(axis[1][j]) * half.y + std::fabs(axis[2][j]) * half.z;
    }
    min = center - e;
    max = center + e;
}

bool WorldShape::finite() const {
    return Finite(center) && Finite(a) && Finite(b) && Finite(half) && std::isfinite(radius) && Finite(axis[0]) &&
           Finite(axis[1]) && Finite(axis[2]);
}

WorldShape MakeSphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    // Equal ends make the sphere a capsule of no length, so the segment code needs no case of its
    // own for it.
    s.center = s.a = s.b = center;
    s.radius = std::fabs(radius);
    s.ComputeBounds();
    return s;
}

WorldShape MakeCapsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = std::fabs(radius);
    s.ComputeBounds();
    return s;
}

WorldShape MakeBox(Vector3 center, Quaternion rotation, Vector3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = s.a = s.b = center;
    s.axis[0] = rotation * Vector3::right();
    s.axis[1] = rotation * Vector3::up();
    s.axis[2] = rotation * Vector3::forward();
    s.half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    s.ComputeBounds();
    return s;
}

// Negative means overlap. Against a box a round shape never gets below minus its radius, even with
// its core deep inside, whereas Contact reports the full push needed there.
float Separation(const WorldShape& s, const WorldShape& t) {
    if (s.round() && t.round()) {
        float u = 0.0f, v = 0.0f;
        ClosestSegSeg(s.a, s.b, t.a, t.b, u, v);
        const Vector3 ps = Vector3::LerpUnclamped(s.a, s.b, u), pt = Vector3::LerpUnclamped(t.a, t.b, v);
        return (ps - pt).magnitude() - s.radius - t.radius;
    }
    float at = 0.0f;
    if (s.round()) return SegBoxDistance(t, s.a, s.b, at) - s.radius;
    if (t.round()) return SegBoxDistance(s, t.a, t.b, at) - t.radius;
    return BoxBox(s, t, nullptr);
}

// The normal points from t towards s, and the separation is negative on overlap.
ContactInfo Contact(const WorldShape& s, const WorldShape& t) {
    if (s.round() && t.round()) {
        float u = 0.0f, v = 0.0f;
        ClosestSegSeg(s.a, s.b, t.a, t.b, u, v);
        const Vector3 ps = Vector3::LerpUnclamped(s.a, s.b, u), pt = Vector3::LerpUnclamped(t.a, t.b, v);
        const Vector3 d = ps - pt;
        const float dist = d.magnitude();
        // Concentric cores have no direction of their own: push along up.
        const Vector3 n = dist > 1e-6f ? d / dist : Vector3::up();
        return {n, pt + n * t.radius, dist - s.radius - t.radius};
    }
    if (s.round()) return RoundBox(s, t);
    if (t.round()) {
        const ContactInfo c = RoundBox(t, s);
        // RoundBox was called with the shapes swapped, so its point lies on s and its normal
        // points to t. Going along the normal by the separation reaches t: a box of half 1 and a
        // sphere of radius 0.5 at x = 3 give 1 + 1.5 = 2.5.
        return {-c.normal, c.point + c.normal * c.separation, c.separation};
    }
    Vector3 axis = Vector3::up();
    const float gap = BoxBox(s, t, &axis);
    // An approximation: the point of t nearest to the centre of s, or that centre itself when it
    // lies inside t.
    return {axis, ClosestOnBox(t, s.center), gap};
}

SweepHit Sweep(const WorldShape& s, Vector3 delta, const WorldShape& t, float tolerance) {
    SweepHit out;
    auto gap = [&](double u) {
        WorldShape m = s;
        m.Translate(delta * static_cast<float>(u));
        return Separation(m, t) - tolerance;
    };
    const float g0 = gap(0.0);
    // Shapes that touch at the start hit at 0 whichever way they move, so the caller has to deal
    // with motion that leads apart.
    if (g0 <= 0.0f) {
        out.hit = true;
        out.enter = 0.0f;
        out.safe = 0.0f;
        return out;
    }
    // The gap shrinks no faster than the motion: far enough away, nothing can touch.
    if (g0 > delta.magnitude()) return out;
    double hi = -1.0;
    // Touching at the end already bounds the crossing; the search is for paths that pass through
    // or graze t and end clear of it.
    if (gap(1.0) <= 0.0f) {
        hi = 1.0;
    } else {
        // Golden-section search for the least gap (the gap is convex in the fraction); stop at the first touch.
        constexpr double kPhi = 0.6180339887498949;
        double lo = 0.0, up = 1.0;
        double x1 = up - kPhi * (up - lo), x2 = lo + kPhi * (up - lo);
        float f1 = gap(x1), f2 = gap(x2);
        for (int i = 0; i < 48 && hi < 0.0; ++i) {
            if (f1 <= 0.0f) {
                hi = x1;
            } else if (f2 <= 0.0f) {
                hi = x2;
            } else if (f1 < f2) {
                up = x2;
                x2 = x1;
                f2 = f1;
                x1 = up - kPhi * (up - lo);
                f1 = gap(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kPhi * (up - lo);
                f2 = gap(x2);
            }
        }
        if (hi < 0.0) return out;
    }
    // Before the first touch the gap is positive, after it (up to hi) it is not: bisect for the crossing.
    double lo = 0.0;
    // Each round keeps lo clear and hi touching, so safe is a place short of contact and enter one
    // at it. Rounding to float can make the two equal.
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (gap(mid) <= 0.0f) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    out.hit = true;
    out.enter = static_cast<float>(hi);
    out.safe = static_cast<float>(lo);
    return out;
}

// A cheap test on the box around the whole path: false rules a touch out, but true may still be a
// miss, as on a diagonal path. Bounds that just meet count as overlapping.
bool BoundsOverlap(const WorldShape& s, Vector3 delta, const WorldShape& t, float margin) {
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(s.min[i], s.min[i] + delta[i]) - margin;
        const float hi = std::max(s.max[i], s.max[i] + delta[i]) + margin;
        if (hi < t.min[i] || lo > t.max[i]) return false;
    }
    return true;
}

// The direction must be of unit length, as the sphere formula and the returned distance rely on
// it. On a miss, distance and normal are left untouched.
bool Raycast(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
             Vector3& normal) {
    if (!(maxDistance > 0.0f)) return false;
    if (s.kind == ShapeKind::Sphere) {
        const Vector3 m = origin - s.center;
        const float b = Vector3::Dot(m, direction);
        const float c = Vector3::Dot(m, m) - s.radius * s.radius;
        // Inside misses; on the surface, pointing in, hits at 0.
        if (c < 0.0f || b >= 0.0f) return false;
        const float disc = b * b - c;
        if (disc < 0.0f) return false;
        // The nearer root is the entry point. From x = -5 towards a sphere of radius 1 at the
        // origin, b = -5, c = 24 and disc = 1, so t = 4.
        const float t = -b - std::sqrt(disc);
        if (t > maxDistance) return false;
        distance = std::max(0.0f, t);
        normal = (origin + direction * distance - s.center).normalized();
        return true;
    }
    if (s.kind == ShapeKind::Box) {
        const Vector3 o = ToLocal(s, origin);
        const Vector3 d{Vector3::Dot(direction, s.axis[0]), Vector3::Dot(direction, s.axis[1]),
                        Vector3::Dot(direction, s.axis[2])};
        // A ray starting on a face and pointing in enters at 0; one starting inside enters behind its origin.
        float tmin = -std::numeric_limits<float>::infinity(), tmax = maxDistance;
        int enter = -1;
        float side = 1.0f;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: the ray misses if it starts outside them, otherwise
            // they set no limit. A zero direction passes here on all three axes and is turned down
            // by enter < 0.
            if (std::fabs(d[i]) < 1e-12f) {
                if (std::fabs(o[i]) > s.half[i]) return false;
                continue;
            }
            float t1 = (-s.half[i] - o[i]) / d[i], t2 = (s.half[i] - o[i]) / d[i];
            float faceSide = -1.0f;
            if (t1 > t2) {
                std::swap(t1, t2);
                faceSide = 1.0f;
            }
            // The ray is inside once it has passed the last of its entry faces, so the largest t1
            // gives both distance and normal. For half 1, from (-3, 0.5, 0) along +x, that is 2
            // with normal -x.
            if (t1 > tmin) {
                tmin = t1;
                enter = i;
                side = faceSide;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (enter < 0 || tmin < 0.0f) return false;  // starts inside (or the box lies behind)
        distance = tmin;
        normal = s.axis[enter] * side;
        return true;
    }
    // Capsule: a point swept along the ray.
    float u = 0.0f, v = 0.0f;
    ClosestSegSeg(origin, origin, s.a, s.b, u, v);
    const Vector3 out = origin - Vector3::LerpUnclamped(s.a, s.b, v);
    const float gap = out.magnitude() - s.radius;
    if (gap < 0.0f) return false;
    if (gap == 0.0f) {
        // On the surface: pointing in hits at 0, pointing out or along it misses.
        if (!(Vector3::Dot(direction, out) < 0.0f)) return false;
        distance = 0.0f;
        normal = out.normalized();
        return true;
    }
    // No part of the capsule lies further off than this, so an infinite maxDistance becomes a
    // finite motion. A centre 10 away, a core of 2 and radius 0.5 give 10 + 1 + 0.5 + 1 = 12.5.
    const float reach = (origin - s.center).magnitude() + (s.b - s.a).magnitude() * 0.5f + s.radius + 1.0f;
    const float length = std::min(maxDistance, reach);
    const SweepHit h = Sweep(MakeSphere(origin, 0.0f), direction * length, s, 0.0f);
    if (!h.hit) return false;
    distance = h.enter * length;
    const Vector3 p = origin + direction * distance;
    // The sweep returns no normal, so it is taken from the nearest core point out to the hit
    // point.
    ClosestSegSeg(p, p, s.a, s.b, u, v);
    normal = (p - Vector3::LerpUnclamped(s.a, s.b, v)).normalized();
    return true;
}

}  // namespace engine::physics_internal
