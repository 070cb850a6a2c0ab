/*
 * Derives bounds and normals from the public vertex and index lists and checks that those lists
 * agree. Nothing updates by itself, so callers recalculate after editing.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    // Resizing first means stale normals cannot fail the check below; an invalid mesh is left with
    // zero normals.
    normals.assign(vertices.size(), Vector3::zero());
    if (!IsValid()) return;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        // The cross product's length is twice the triangle's area, which gives larger faces more
        // weight.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] = normals[a] + n;
        normals[b] = normals[b] + n;
        normals[c] = normals[c] + n;
    }
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    bounds = Bounds();
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    const std::size_t n = vertices.size();
    if ((!normals.empty() && normals.size() != n) || (!uv.empty() && uv.size() != n) ||
        (!colors.empty() && colors.size() != n)) {
        return false;
    }
    for (int t : triangles) {
        if (t < 0 || static_cast<std::size_t>(t) >= n) return false;
    }
    return true;
}

}  // namespace engine
