/*
 * Keeps each renderer's material slots and works out its world box. The slots live in two parallel
 * lists, the materials and the flags that mark private copies, and every change must keep both the
 * same length. Setters store a material with its flag cleared; material() and materials() go
 * through InstanceAt, which copies a slot and sets its flag.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The flags start cleared even for slots the original owns, so the clone's first material() call
// copies them instead of handing out the original's instance.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), sortingOrder(other.sortingOrder), sortingLayerID(other.sortingLayerID),
      sortingLayerName(other.sortingLayerName), materials_(other.materials_), owned_(other.materials_.size(), false) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    owned_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

// `index` must be below the slot count. A null slot is filled with a copy of the default material,
// which the virtual DefaultMaterial picks per renderer type.
std::shared_ptr<Material> Renderer::InstanceAt(std::size_t index) {
    if (!owned_[index]) {
        const auto& source = materials_[index];
        auto copy = std::make_shared<Material>(source ? *source : *DefaultMaterial());
        // The suffix goes on once: a copy of "Stone (Instance)" keeps that name.
        if (copy->name().find(" (Instance)") == std::string::npos) copy->SetName(copy->name() + " (Instance)");
        materials_[index] = std::move(copy);
        owned_[index] = true;
    }
    return materials_[index];
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        // A null slot gives InstanceAt something to fill; materials() adds none, so it returns an
        // empty list here.
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    return InstanceAt(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) InstanceAt(i);
    return materials_;
}

bool Renderer::OwnsMaterial(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < owned_.size() && owned_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
    // One object shared by all callers, which is why InstanceAt copies it before a renderer may
    // change it.
    static const auto material = [] {
        auto m = std::make_shared<Material>("Standard");
        m->SetName("Default-Material");
        return m;
    }();
    return material;
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    if (t == nullptr) return {};
    const Bounds local = localBounds();
    const Matrix4x4 m = t->localToWorldMatrix();
    if (!HasContent()) return Bounds(m.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    // The world box around the local box's eight corners.
    const Vector3 lo = local.min(), hi = local.max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the high x, y and z: i = 5 gives hi.x, lo.y, hi.z. Corner 0
        // is `lo`, which already started the box.
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

void Renderer::OnAddedToWorld() { RenderPipeline::Add(*this); }
void Renderer::OnRemovedFromWorld() {}

const Mesh* MeshRenderer::mesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* m = mesh();
    return m != nullptr ? m->bounds : Bounds();
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const {
    static const auto material = [] {
        auto m = std::make_shared<Material>("Sprites/Default");
        m->SetName("Sprites-Default");
        return m;
    }();
    return material;
}

}  // namespace engine
