#pragma once
// Renderer: what makes an object visible. Holds shared materials; material() gives this renderer its own copy of a
// slot the first time it is asked for (later calls return that same copy), while sharedMaterial() never copies, so
// changing it changes every renderer that shares it. Assigning a material (SetMaterial, SetSharedMaterial) puts it
// in as shared: the next material() call copies it again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    Renderer() = default;
    // A clone shares the original's current materials; its own copies are made on its first material() call.
    Renderer(const Renderer& other);

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Slot 0, copied for this renderer on first access; a renderer without materials gets a copy of its default.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Every slot, each copied on first access.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    // True when slot `index` holds this renderer's own copy.
    bool OwnsMaterial(int index) const;

    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";

    // World-space box around what it draws (empty box at the object's position when it draws nothing).
    Bounds bounds() const;
    virtual Bounds localBounds() const { return {}; }
    // Whether a backend has something to draw (a mesh, a sprite, particles).
    virtual bool HasContent() const { return false; }

protected:
    // What material() copies when no material is set.
    virtual std::shared_ptr<Material> DefaultMaterial() const;
    void OnAddedToWorld() override;
    void OnRemovedFromWorld() override;

private:
    std::shared_ptr<Material> InstanceAt(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: this renderer's own copy
};

}  // namespace engine
