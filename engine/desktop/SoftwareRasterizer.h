#pragma once
// The 3D pass's own rasteriser: triangles in screen pixels with a per-pixel depth buffer, perspective-correct
// colours and texture coordinates, bilinear sampling, per-pixel fog and the blend factors of a material. The same
// pixels on every machine and with no display or GPU; SDL only receives the finished picture.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSettings.h"
#include "engine/res/RgbaImage.h"

namespace engine::desktop {

// A vertex after projection: x, y in screen pixels (origin top-left), `invW` 1 / clip w (1 for orthographic
// cameras), `viewZ` the distance along the view axis (depth and fog), colour and texture coordinates (v downwards).
struct RasterVertex {
    float x = 0.0f;
    float y = 0.0f;
    float invW = 1.0f;
    float viewZ = 0.0f;
    Color color;
    Vector2 uv;
};

// The blend factors of a material's "_SrcBlend" / "_DstBlend" (the engine's numbering).
enum class BlendFactor : unsigned char {
    Zero = 0, One = 1, DstColor = 2, SrcColor = 3, OneMinusDstColor = 4, SrcAlpha = 5, OneMinusSrcColor = 6,
    DstAlpha = 7, OneMinusDstAlpha = 8, SrcAlphaSaturate = 9, OneMinusSrcAlpha = 10,
};

struct RasterFog {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color;
    float density = 0.0f;
    float start = 0.0f;
    float end = 0.0f;
    // How much of the surface's own colour is left at view depth `z` (1 = no fog).
    float Visibility(float z) const;
};

struct RasterState {
    const RgbaImage* texture = nullptr;  // rows from the top; null: white
    bool repeat = true;                  // wrap mode: repeat, else clamp
    bool depthTest = true;
    bool depthWrite = true;
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::Zero;
    RasterFog fog;
    // Pixels outside [clipX0, clipX1) x [clipY0, clipY1) are left alone.
    int clipX0 = 0, clipY0 = 0, clipX1 = 1 << 30, clipY1 = 1 << 30;
};

class SoftwareRasterizer {
  public:
    // Keeps the pixels when the size is unchanged.
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Colour (and the depth buffer to "nothing drawn") inside the rectangle.
    void Clear(int x0, int y0, int x1, int y1, Color color);
    void ClearDepth(int x0, int y0, int x1, int y1);
    // Front and back faces alike: culling is the caller's business.
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state);

    // RGBA, rows from the top, alpha 255.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint8_t* mutablePixels() { return pixels_.data(); }
    // Infinity where nothing wrote depth.
    float DepthAt(int x, int y) const { return depth_[static_cast<std::size_t>(y) * width_ + x]; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<float> depth_;
};

// Bilinear, with repeat or clamp at the edges; `uv` with v downwards over the picture.
Color SampleBilinear(const RgbaImage& image, Vector2 uv, bool repeat);

}  // namespace engine::desktop
