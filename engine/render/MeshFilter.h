#pragma once
// MeshFilter: the mesh a MeshRenderer on the same object draws. Meshes are shared values; mesh() gives this filter
// its own copy on first access, sharedMesh() never copies.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = false;
    }
    std::shared_ptr<Mesh> mesh() {
        if (mesh_ && !owned_) {
            mesh_ = std::make_shared<Mesh>(*mesh_);
            owned_ = true;
        }
        if (!mesh_) {
            mesh_ = std::make_shared<Mesh>();
            owned_ = true;
        }
        return mesh_;
    }
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace engine
