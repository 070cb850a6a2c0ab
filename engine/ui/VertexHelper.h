#pragma once
// The vertex stream a UI text hands its mesh modifiers: two triangles (six vertices) per drawn character, in
// drawing order. Modifiers read it, change it and write it back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The shaped glyph a text quad shows, so the backend draws it wherever modifiers moved the quad (face 0: none;
// the fixed metric's quads carry none).
struct GlyphRef {
    std::uint32_t face = 0;
    std::uint32_t id = 0;
    float size = 0.0f;  // em in the quad's local units
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
    GlyphRef glyph;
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
