#pragma once
// Sizing UI images to their sprite. Sizes are the rectangle's size delta; every operation first gives the image its
// sprite's native size (nothing changes for an image without a sprite). Main thread only.
#include "engine/math/Vector2.h"

namespace engine {
class Image;
}

namespace Tsrn {

class ImageEX {
public:
    // Native size, shrunk (proportions kept) to fit inside the limits; never larger than native.
    static void SetNativeSize(engine::Image* image, float widthLimit, float heightLimit);
    // sizeLimit = (width limit, height limit).
    static void SetNativeSize(engine::Image* image, engine::Vector2 sizeLimit);
    // Native size scaled to `width` (enlarging when needed), proportions kept.
    static void MatchToWidth(engine::Image* image, float width);
    static void MatchToHeight(engine::Image* image, float height);
};

}  // namespace Tsrn
