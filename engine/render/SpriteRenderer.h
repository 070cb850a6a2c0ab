#pragma once
// SpriteRenderer: draws a sprite as a textured rectangle in the object's xy plane, tinted by `color`.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX = false;
    bool flipY = false;

    Bounds localBounds() const override { return sprite_ ? sprite_->bounds() : Bounds(); }
    bool HasContent() const override { return sprite_ != nullptr; }

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace engine
