#pragma once
// Sprite: a rectangle of a texture with a pivot, drawn by SpriteRenderer and UI images.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // `rect` in texture pixels, `pivot` normalised within the rect ((0.5, 0.5) is the centre). A rect reaching outside
    // the texture is clipped to it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // In local units, around the pivot.
    Bounds bounds() const;
    // The unscaled edges of a sliced or tiled picture in pixels: x left, y bottom, z right, w top. Zero: none.
    Vector4 border() const { return border_; }
    // Negative values become 0; opposite edges together at most the rect's size.
    void SetBorder(Vector4 border);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    std::string name_;
};

}  // namespace engine
