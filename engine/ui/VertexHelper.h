#pragma once
// The vertex stream a UI text hands its mesh modifiers: two triangles (six vertices) per drawn character, in
// drawing order. Modifiers read it, change it and write it back.
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

class VertexHelper {
public:
    VertexHelper() = default;
    explicit VertexHelper(std::vector<UIVertex> stream) : stream_(std::move(stream)) {}

    int currentVertCount() const { return static_cast<int>(stream_.size()); }
    void Clear() { stream_.clear(); }
    // Copies the triangle stream out (six vertices per quad).
    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = stream_; }
    // Replaces the mesh with `stream`, three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) { stream_.insert(stream_.end(), stream.begin(), stream.end()); }
    void AddVert(const UIVertex& v) { stream_.push_back(v); }
    const std::vector<UIVertex>& stream() const { return stream_; }

private:
    std::vector<UIVertex> stream_;
};

// A component that rewrites the mesh of a UI text on its object each time the text is rebuilt.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
