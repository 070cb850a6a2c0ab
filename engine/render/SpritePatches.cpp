/*
 * Cuts an area into patches, each pairing a rectangle to draw with the part of the texture it
 * shows. Geometry splits both axes at the sprite's borders, Border emits the eight outer cells,
 * and the two public functions differ in how they fill the middle: one stretched patch or repeated
 * tiles. Positions are in local units, while rects and borders are in texture pixels until Split
 * converts them.
 */
#include "engine/render/SpritePatches.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bounds along one axis: four positions in local units and four in texture coordinates.
struct Axis {
    float at[4];
    float uv[4];
};

// `low` and `high` are the border widths in pixels. When they do not fit, only the positions
// shrink: borders of 8 and 12 units over a length of 10 become 4 and 6, so the middle vanishes and
// the whole border picture is squeezed.
Axis Split(float start, float length, float low, float high, float rectStart, float rectLength, float textureSize,
           float unitsPerPixel) {
    float a = low * unitsPerPixel, b = high * unitsPerPixel;
    if (a + b > length && a + b > 0.0f) {
        const float k = std::max(length, 0.0f) / (a + b);
        a *= k;
        b *= k;
    }
    Axis axis{{start, start + a, start + length - b, start + length},
              {rectStart, rectStart + low, rectStart + rectLength - high, rectStart + rectLength}};
    for (float& u : axis.uv) u /= textureSize;
    return axis;
}

bool Geometry(const Sprite& sprite, const Rect& area, float unitsPerPixel, Axis& x, Axis& y) {
    const auto& t = sprite.texture();
    // Written as negated comparisons so that a NaN size is refused too.
    if (!t || t->width() <= 0 || t->height() <= 0 || !(area.width > 0.0f) || !(area.height > 0.0f)) return false;
    const Rect& r = sprite.rect();
    const Vector4 b = sprite.border();
    x = Split(area.x, area.width, b.x, b.z, r.x, r.width, static_cast<float>(t->width()), unitsPerPixel);
    y = Split(area.y, area.height, b.y, b.w, r.y, r.height, static_cast<float>(t->height()), unitsPerPixel);
    return true;
}

void Add(std::vector<SpritePatch>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
         float v1) {
    // Drops empty cells, such as those of a zero border.
    if (x1 - x0 <= 1e-6f || y1 - y0 <= 1e-6f) return;
    out.push_back({Rect(x0, y0, x1 - x0, y1 - y0), Rect(u0, v0, u1 - u0, v1 - v0)});
}

void Border(std::vector<SpritePatch>& out, const Axis& x, const Axis& y) {
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // The centre cell is left to the callers, which fill it only on request.
            if (i == 1 && j == 1) continue;
            Add(out, x.at[i], y.at[j], x.at[i + 1], y.at[j + 1], x.uv[i], y.uv[j], x.uv[i + 1], y.uv[j + 1]);
        }
    }
}

}  // namespace

std::vector<SpritePatch> SlicedPatches(const Sprite& sprite, const Rect& area, float unitsPerPixel, bool fillCenter) {
    std::vector<SpritePatch> out;
    Axis x, y;
    if (!Geometry(sprite, area, unitsPerPixel, x, y)) return out;
    Border(out, x, y);
    if (fillCenter) Add(out, x.at[1], y.at[1], x.at[2], y.at[2], x.uv[1], y.uv[1], x.uv[2], y.uv[2]);
    return out;
}

std::vector<SpritePatch> TiledPatches(const Sprite& sprite, const Rect& area, float unitsPerPixel, bool fillCenter) {
    std::vector<SpritePatch> out;
    Axis x, y;
    if (!Geometry(sprite, area, unitsPerPixel, x, y)) return out;
    Border(out, x, y);
    if (!fillCenter) return out;
    const Rect& r = sprite.rect();
    const Vector4 b = sprite.border();
    const float tileW = (r.width - b.x - b.z) * unitsPerPixel, tileH = (r.height - b.y - b.w) * unitsPerPixel;
    // Borders that use up the whole rect leave no middle to repeat, and the loops below need a
    // positive step to end.
    if (!(tileW > 0.0f) || !(tileH > 0.0f)) return out;
    // A bounded count, so a tiny picture over a huge area cannot stall a frame.
    constexpr float kMaxTiles = 4096.0f;
    const float spanW = x.at[2] - x.at[1], spanH = y.at[2] - y.at[1];
    // Counts cut tiles as whole ones. Above the limit the middle becomes a single stretched patch;
    // exactly 4096 tiles are still laid out.
    if (std::ceil(spanW / tileW) * std::ceil(spanH / tileH) > kMaxTiles) {
        Add(out, x.at[1], y.at[1], x.at[2], y.at[2], x.uv[1], y.uv[1], x.uv[2], y.uv[2]);
        return out;
    }
    // The small margin keeps rounding in the repeated additions from starting one more sliver of a
    // tile at the far edge.
    for (float ty = y.at[1]; ty < y.at[2] - 1e-4f; ty += tileH) {
        const float y1 = std::min(ty + tileH, y.at[2]);
        const float v1 = y.uv[1] + (y.uv[2] - y.uv[1]) * (y1 - ty) / tileH;
        for (float tx = x.at[1]; tx < x.at[2] - 1e-4f; tx += tileW) {
            const float x1 = std::min(tx + tileW, x.at[2]);
            // A tile cut by the edge shows the same share of the picture, so it is not squashed:
            // with tiles 10 wide over a span of 25, the third is 5 wide and takes half of the u
            // range.
            const float u1 = x.uv[1] + (x.uv[2] - x.uv[1]) * (x1 - tx) / tileW;
            Add(out, tx, ty, x1, y1, x.uv[1], y.uv[1], u1, v1);
        }
    }
    return out;
}

}  // namespace engine
