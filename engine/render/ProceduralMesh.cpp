/*
 * Builds simple solids and a flat quad as new meshes, with positions, normals, texture coordinates
 * and bounds filled in. Each shape function cleans its sizes, adds vertices to a Builder, joins
 * the returned indices into faces and ends with Done. Winding is settled in one place,
 * Builder::Tri, from the vertex normals, so shapes may list corners either way round but must
 * supply normals that point outward. Round shapes take angles in degrees about the y axis.
 */
#include "engine/render/ProceduralMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine::ProceduralMesh {
namespace {

// Collects one mesh. Vertex extends positions, normals and texture coordinates together, so their
// lengths stay equal. Done gives the mesh away, after which the builder must not be used.
class Builder {
public:
    explicit Builder(const char* name) : mesh_(std::make_shared<Mesh>(name)) {}

    // Returns the new vertex's index for Tri and Quad. The normal may have any non-zero length.
    int Vertex(Vector3 p, Vector3 n, Vector2 uv = {}) {
        mesh_->vertices.push_back(p);
        mesh_->normals.push_back(n.normalized());
        mesh_->uv.push_back(uv);
        return static_cast<int>(mesh_->vertices.size()) - 1;
    }
    // Orders the corners so the triangle's front faces the way its vertex normals point.
    void Tri(int a, int b, int c) {
        const auto& v = mesh_->vertices;
        const auto& n = mesh_->normals;
        auto at = [](int i) { return static_cast<std::size_t>(i); };
        const Vector3 cross = Vector3::Cross(v[at(b)] - v[at(a)], v[at(c)] - v[at(a)]);
        const Vector3 normal = n[at(a)] + n[at(b)] + n[at(c)];
        // Swapping two corners reverses the winding. Corners (0,0,0), (1,0,0), (0,0,1) have a
        // cross product of (0,-1,0); with upward normals the dot product is negative, so b and c
        // trade places. A triangle without area has a zero cross product and is added as given.
        if (Vector3::Dot(cross, normal) < 0.0f) std::swap(b, c);
        mesh_->triangles.insert(mesh_->triangles.end(), {a, b, c});
    }
    // Corners in order around the edge, either way round.
    void Quad(int a, int b, int c, int d) {
        // Splits along the diagonal from a to c, so the corners must form a convex outline.
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A flat polygon face of its own vertices.
    void Face(const std::vector<Vector3>& corners, Vector3 normal) {
        std::vector<int> ids;
        // Fresh vertices keep this face's normal apart from its neighbours', which gives hard
        // edges.
        for (const Vector3& p : corners) ids.push_back(Vertex(p, normal));
        // A fan from the first corner: five corners make three triangles, fewer than three make
        // none. It fits convex outlines only.
        for (std::size_t i = 1; i + 1 < ids.size(); ++i) Tri(ids[0], ids[i], ids[i + 1]);
    }
    std::shared_ptr<Mesh> Done() {
        // Bounds must be computed before the pointer is moved out.
        mesh_->RecalculateBounds();
        return std::move(mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
};

// Angle 0 points along +z and 90 along +x.
Vector3 Around(float degrees, float radius, float y) {
    const float r = degrees * Mathf::Deg2Rad;
    return {radius * std::sin(r), y, radius * std::cos(r)};
}

// The direction of increasing angle at `degrees`.
Vector3 Tangent(float degrees) {
    // This is the derivative of the sine and cosine in Around: at 0 degrees it is +x, the way a
    // point on +z starts to move.
    const float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), 0.0f, -std::sin(r)};
}

// Negative, infinite and NaN sizes become 0, so a bad size flattens the shape and does not spread
// through its vertices.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

// A checked range of angles: the sweep is above 0 and at most 360, and full marks a closed turn,
// which needs no end faces.
struct Sweep {
    float start;
    float sweep;
    int segments;
    bool full;
};

Sweep MakeSweep(float start, float sweep, int segments) {
    if (!std::isfinite(start)) start = 0.0f;
    // A zero, negative or non-finite sweep means a whole turn, not an empty shape.
    if (!std::isfinite(sweep) || sweep <= 0.0f) sweep = 360.0f;
    sweep = std::min(sweep, 360.0f);
    const bool full = sweep >= 360.0f;
    // A closed turn needs three sides to enclose any volume, an open sector only one: a sweep of
    // 360 with 1 segment gets 3, a sweep of 90 with 0 gets 1.
    segments = std::max(segments, full ? 3 : 1);
    return {start, sweep, segments, full};
}

}  // namespace

std::shared_ptr<Mesh> Box(Vector3 size) {
    Builder b("Box");
    const Vector3 h{NonNegative(size.x) * 0.5f, NonNegative(size.y) * 0.5f, NonNegative(size.z) * 0.5f};
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * sign;
            // The next two axes in cyclic order span the face: the x faces use y and z, the y
            // faces z and x.
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = axes[(axis + 2) % 3];
            const Vector3 c = Vector3::Scale(n, h);
            const Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
            // For size (2, 4, 6) the +x face has its centre at (1, 0, 0) and this corner at (1,
            // -2, -3). Four vertices per face make 24 in all, so no normal is shared across an
            // edge.
            const int i0 = b.Vertex(c - du - dv, n, {0, 0});
            const int i1 = b.Vertex(c + du - dv, n, {1, 0});
            const int i2 = b.Vertex(c + du + dv, n, {1, 1});
            const int i3 = b.Vertex(c - du + dv, n, {0, 1});
            b.Quad(i0, i1, i2, i3);
        }
    }
    return b.Done();
}

std::shared_ptr<Mesh> CylinderSector(float radius, float height, float startDegrees, float sweepDegrees,
                                     int segments) {
    Builder b("CylinderSector");
    radius = NonNegative(radius);
    const float hy = NonNegative(height) * 0.5f;
    const Sweep s = MakeSweep(startDegrees, sweepDegrees, segments);
    const int top = b.Vertex({0, hy, 0}, Vector3::up(), {0.5f, 0.5f});
    const int bottom = b.Vertex({0, -hy, 0}, Vector3::down(), {0.5f, 0.5f});
    int prevLo = -1, prevHi = -1, prevTop = -1, prevBottom = -1;
    // One more column than segments. On a full turn the last column repeats the first position
    // with t = 1, so the texture ends there and does not run backwards across the last segment.
    for (int i = 0; i <= s.segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.segments);
        const float a = s.start + s.sweep * t;
        const Vector3 radial = Around(a, 1.0f, 0.0f);
        // The rim positions are stored twice, because the wall needs radial normals and the caps
        // vertical ones.
        const int lo = b.Vertex(Around(a, radius, -hy), radial, {t, 0});
        const int hi = b.Vertex(Around(a, radius, hy), radial, {t, 1});
        // Maps the cap onto a circle of radius 0.5 about the texture's centre: at 90 degrees the
        // rim reads (1, 0.5).
        const int rimTop = b.Vertex(Around(a, radius, hy), Vector3::up(), {0.5f + radial.x * 0.5f, 0.5f + radial.z * 0.5f});
        const int rimBottom =
            b.Vertex(Around(a, radius, -hy), Vector3::down(), {0.5f + radial.x * 0.5f, 0.5f + radial.z * 0.5f});
        if (i > 0) {
            b.Quad(prevLo, lo, hi, prevHi);
            b.Tri(top, prevTop, rimTop);
            b.Tri(bottom, prevBottom, rimBottom);
        }
        prevLo = lo, prevHi = hi, prevTop = rimTop, prevBottom = rimBottom;
    }
    // An open sector shows two flat cuts from the axis to the wall. The start cut faces against
    // the increasing angle and the end cut along it, both away from the solid.
    if (!s.full) {
        const float end = s.start + s.sweep;
        b.Face({{0, -hy, 0}, Around(s.start, radius, -hy), Around(s.start, radius, hy), {0, hy, 0}},
               Tangent(s.start) * -1.0f);
        b.Face({{0, -hy, 0}, Around(end, radius, -hy), Around(end, radius, hy), {0, hy, 0}}, Tangent(end));
    }
    return b.Done();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    auto mesh = CylinderSector(radius, height, 0.0f, 360.0f, segments);
    // Replaces the name that the sector builder gave the mesh.
    mesh->SetName("Cylinder");
    return mesh;
}

std::shared_ptr<Mesh> RingSector(float innerRadius, float outerRadius, float height, float startDegrees,
                                 float sweepDegrees, int segments) {
    Builder b("RingSector");
    float inner = NonNegative(innerRadius), outer = NonNegative(outerRadius);
    // The radii may come in either order.
    if (inner > outer) std::swap(inner, outer);
    const float hy = NonNegative(height) * 0.5f;
    const Sweep s = MakeSweep(startDegrees, sweepDegrees, segments);
    // Vertex indices of one angular step; each pass joins the previous column to the current one.
    struct Column {
        int outLo, outHi, inLo, inHi, topOut, topIn, botOut, botIn;
    } prev{};
    for (int i = 0; i <= s.segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(s.segments);
        const float a = s.start + s.sweep * t;
        const Vector3 radial = Around(a, 1.0f, 0.0f);
        Column c{};
        c.outLo = b.Vertex(Around(a, outer, -hy), radial, {t, 0});
        c.outHi = b.Vertex(Around(a, outer, hy), radial, {t, 1});
        // The inner wall faces the axis, so its normals are the radial direction reversed. With an
        // inner radius of 0 this wall shrinks to triangles without area.
        c.inLo = b.Vertex(Around(a, inner, -hy), radial * -1.0f, {t, 0});
        c.inHi = b.Vertex(Around(a, inner, hy), radial * -1.0f, {t, 1});
        c.topOut = b.Vertex(Around(a, outer, hy), Vector3::up(), {t, 1});
        c.topIn = b.Vertex(Around(a, inner, hy), Vector3::up(), {t, 0});
        c.botOut = b.Vertex(Around(a, outer, -hy), Vector3::down(), {t, 1});
        c.botIn = b.Vertex(Around(a, inner, -hy), Vector3::down(), {t, 0});
        if (i > 0) {
            b.Quad(prev.outLo, c.outLo, c.outHi, prev.outHi);
            b.Quad(prev.inLo, c.inLo, c.inHi, prev.inHi);
            b.Quad(prev.topIn, c.topIn, c.topOut, prev.topOut);
            b.Quad(prev.botIn, c.botIn, c.botOut, prev.botOut);
        }
        prev = c;
    }
    // The end faces span only inner to outer radius, since the middle is open.
    if (!s.full) {
        const float end = s.start + s.sweep;
        b.Face({Around(s.start, inner, -hy), Around(s.start, outer, -hy), Around(s.start, outer, hy),
                Around(s.start, inner, hy)},
               Tangent(s.start) * -1.0f);
        b.Face({Around(end, inner, -hy), Around(end, outer, -hy), Around(end, outer, hy), Around(end, inner, hy)},
               Tangent(end));
    }
    return b.Done();
}

// Lays out rows from the top pole to the bottom one, each with lon + 1 vertices so the seam has
// both u = 0 and u = 1. With 8 by 4 segments the pole bands give 8 triangles each and the two
// middle bands 16 each, 48 in all.
std::shared_ptr<Mesh> Sphere(float radius, int longitudeSegments, int latitudeSegments) {
    Builder b("Sphere");
    radius = NonNegative(radius);
    const int lon = std::max(longitudeSegments, 3);
    const int lat = std::max(latitudeSegments, 2);
    std::vector<int> prevRow;
    for (int j = 0; j <= lat; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(lat);
        const float polar = v * Mathf::PI;  // 0 at the top
        std::vector<int> row;
        for (int i = 0; i <= lon; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(lon);
            const float azimuth = u * 360.0f;
            Vector3 n = Around(azimuth, std::sin(polar), std::cos(polar));
            // The sine of a rounded pi is not exactly 0, so the pole rows are set outright and all
            // their vertices coincide.
            if (j == 0 || j == lat) n = {0.0f, j == 0 ? 1.0f : -1.0f, 0.0f};
            // On a unit sphere the position is also the normal. v is flipped so that the texture's
            // top meets the top pole.
            row.push_back(b.Vertex(n * radius, n, {u, 1.0f - v}));
        }
        if (j > 0) {
            for (int i = 0; i < lon; ++i) {
                const auto k = static_cast<std::size_t>(i);
                // At a pole one edge of the quad has no length, so a single triangle fills each
                // cell there.
                if (j == 1) {
                    b.Tri(prevRow[k], row[k], row[k + 1]);
                } else if (j == lat) {
                    b.Tri(prevRow[k], row[k], prevRow[k + 1]);
                } else {
                    b.Quad(prevRow[k], row[k], row[k + 1], prevRow[k + 1]);
                }
            }
        }
        prevRow = std::move(row);
    }
    return b.Done();
}

// A flat table on top, a ring of crown facets down to the widest edge at y = 0, and a ring of
// triangles from there to the culet. Facets do not share vertices, so each one is shaded flat.
std::shared_ptr<Mesh> Gem(float radius, float crownHeight, float pavilionDepth, int sides, float tableRatio) {
    Builder b("Gem");
    radius = NonNegative(radius);
    const float crown = NonNegative(crownHeight);
    const float depth = NonNegative(pavilionDepth);
    sides = std::max(sides, 3);
    // The table's radius is a fraction of the stone's, limited to 0..1; at 0 the crown ends in a
    // point.
    const float table = radius * std::clamp(std::isfinite(tableRatio) ? tableRatio : 0.55f, 0.0f, 1.0f);
    const Vector3 culet{0.0f, -depth, 0.0f};
    std::vector<Vector3> top;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 360.0f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vector3 t0 = Around(a0, table, crown), t1 = Around(a1, table, crown);
        const Vector3 g0 = Around(a0, radius, 0.0f), g1 = Around(a1, radius, 0.0f);
        top.push_back(t0);
        // Each facet's normal points away from the stone's axis through the facet's middle.
        auto outward = [](Vector3 p, Vector3 q, Vector3 r, Vector3 centre) {
            Vector3 n = Vector3::Cross(q - p, r - p).normalized();
            const Vector3 mid = (p + q + r) * (1.0f / 3.0f);
            // The cross product's sign depends on corner order, so the normal is flipped when it
            // points towards the given centre. Tri later winds the facet to match.
            return Vector3::Dot(n, mid - centre) < 0.0f ? n * -1.0f : n;
        };
        const Vector3 crownCentre{0.0f, crown * 0.5f, 0.0f};
        if (table > 0.0f) {
            // The normal comes from t0, g0 and g1 because those three stay distinct even when the
            // table shrinks to a point.
            b.Face({t0, t1, g1, g0}, outward(t0, g0, g1, crownCentre));
        } else {
            // Here t0 and t1 coincide, so the facet is a triangle.
            b.Face({t0, g1, g0}, outward(t0, g0, g1, crownCentre));
        }
        b.Face({g0, g1, culet}, outward(g0, g1, culet, Vector3{0.0f, -depth * 0.5f, 0.0f}));
    }
    // Without a table the collected corners are all one point, and no top face is added.
    if (table > 0.0f) b.Face(top, Vector3::up());
    return b.Done();
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    Builder b("Quad");
    const float hx = NonNegative(width) * 0.5f, hy = NonNegative(height) * 0.5f;
    // The front faces -z, so a viewer looking along +z sees it with the texture's (0, 0) at the
    // lower left.
    const Vector3 n = Vector3::back();
    const int i0 = b.Vertex({-hx, -hy, 0}, n, {0, 0});
    const int i1 = b.Vertex({hx, -hy, 0}, n, {1, 0});
    const int i2 = b.Vertex({hx, hy, 0}, n, {1, 1});
    const int i3 = b.Vertex({-hx, hy, 0}, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
    return b.Done();
}

}  // namespace engine::ProceduralMesh
