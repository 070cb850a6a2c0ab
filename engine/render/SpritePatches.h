#pragma once
// The patches a sliced or tiled picture is drawn with: rectangles in the graphic's local units, each with the part
// of the sprite's texture it shows. No drawing here, so headless tests check the geometry.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpritePatch {
    Rect area;  // local units
    Rect uv;    // texture coordinates, origin bottom-left
};

// Nine patches: corners unscaled, edges stretched one way, the centre both (left out without `fillCenter`). When
// the area is smaller than the borders, they shrink in proportion. `unitsPerPixel`: local units per sprite pixel.
std::vector<SpritePatch> SlicedPatches(const Sprite& sprite, const Rect& area, float unitsPerPixel, bool fillCenter);
// The centre repeated at the sprite's size (the last row and column cut), the borders as sliced around it.
std::vector<SpritePatch> TiledPatches(const Sprite& sprite, const Rect& area, float unitsPerPixel, bool fillCenter);

}  // namespace engine
