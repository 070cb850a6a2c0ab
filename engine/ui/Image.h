#pragma once
// Image: a sprite drawn in the rectangle, whole (simple), nine-sliced, tiled or partly filled.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type : unsigned char { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : unsigned char { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    // Drawn instead of `sprite` while set.
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    // Kept in [0, 1] (a non-number reads as 0).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // The sprite's size in pixels (0, 0 without a sprite).
    Vector2 nativeSize() const;
    // The rectangle takes the sprite's pixel size; nothing without a sprite.
    void SetNativeSize() override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
