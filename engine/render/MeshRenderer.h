#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object with one material per slot (a second slot draws
// the same mesh again, as an outline material does).
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The sibling filter's mesh, or null.
    const Mesh* mesh() const;
    Bounds localBounds() const override;
    bool HasContent() const override { return mesh() != nullptr; }
};

}  // namespace engine
