/*
 * Builds sprites whose rect lies within their texture, and derives their local box and border
 * limits from that rect.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        // For a texture 64 wide, a rect from -10 to 80 becomes 0 to 64; one wholly outside
        // collapses to zero size.
        const float x0 = std::clamp(rect.xMin(), 0.0f, w), x1 = std::clamp(rect.xMax(), 0.0f, w);
        const float y0 = std::clamp(rect.yMin(), 0.0f, h), y1 = std::clamp(rect.yMax(), 0.0f, h);
        rect = Rect::MinMaxRect(x0, y0, x1, y1);
        sprite->name_ = texture->name();
    }
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // Keeps the divisions in bounds() away from zero.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

Bounds Sprite::bounds() const {
    const float w = rect_.width / pixelsPerUnit_;
    const float h = rect_.height / pixelsPerUnit_;
    // A 200 by 100 rect at 100 pixels per unit with pivot (0, 0) has its centre at (1, 0.5).
    const Vector3 center{(0.5f - pivot_.x) * w, (0.5f - pivot_.y) * h, 0.0f};
    return Bounds(center, Vector3{w, h, 0.0f});
}

void Sprite::SetBorder(Vector4 border) {
    const auto fit = [](float& a, float& b, float room) {
        a = std::max(a, 0.0f);
        b = std::max(b, 0.0f);
        // Borders of 30 and 50 in a rect 40 wide are scaled by 0.5 to 15 and 25, keeping their
        // proportion.
        if (a + b > room && a + b > 0.0f) {
            const float k = room / (a + b);
            a *= k;
            b *= k;
        }
    };
    fit(border.x, border.z, rect_.width);
    fit(border.y, border.w, rect_.height);
    border_ = border;
}

}  // namespace engine
