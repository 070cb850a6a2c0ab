#pragma once
// Mesh: triangles over shared vertices. Triangles list vertex indices three at a time, clockwise seen from the
// front, so Cross(b - a, c - a) points along the front face's normal (left-handed space).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // one per vertex, or empty
    std::vector<Vector2> uv;       // one per vertex, or empty
    std::vector<Color> colors;     // one per vertex, or empty
    std::vector<int> triangles;
    Bounds bounds;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void RecalculateBounds();
    // Area-weighted face normals summed per vertex.
    void RecalculateNormals();
    void Clear();
    // False when a triangle index is out of range, the index count is not a multiple of three, or a per-vertex list
    // has the wrong length; a backend skips such a mesh.
    bool IsValid() const;

private:
    std::string name_;
};

}  // namespace engine
