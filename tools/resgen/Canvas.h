#pragma once

// A small RGBA raster with anti-aliased flat shapes: enough to draw clean icons without any outside art.

#include <cstdint>
#include <vector>

namespace resgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque magenta so a typo shows at a glance.
Rgba Hex(const char* text);
Rgba WithAlpha(Rgba c, std::uint8_t a);
Rgba Mix(Rgba a, Rgba b, float t);  // t = 0 gives a, 1 gives b
Rgba Shade(Rgba c, float f);        // f < 1 darker, f > 1 lighter

struct Pt {
    float x, y;
};

// A shape answers whether a point (in pixels, y down) is inside it, and bounds the pixels it can touch.
class Shape {
  public:
    virtual ~Shape() = default;
    virtual bool Inside(float x, float y) const = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class Canvas {
  public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    void Clear(Rgba c);
    void VerticalGradient(Rgba top, Rgba bottom);
    // Covers each pixel with 4 x 4 samples of the shape and blends `c` over it by the covered share.
    void Fill(const Shape& shape, Rgba c);

    void Circle(float cx, float cy, float r, Rgba c);
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void Ring(float cx, float cy, float r0, float r1, Rgba c);
    // Ring between r0 and r1 limited to the angles a0..a1 (degrees, 0 = right, clockwise on screen).
    void Arc(float cx, float cy, float r0, float r1, float a0, float a1, Rgba c);
    void RoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c);
    void Polygon(const std::vector<Pt>& points, Rgba c);
    void Line(float ax, float ay, float bx, float by, float width, Rgba c);  // round caps

  private:
    void Blend(int x, int y, Rgba c, float coverage);

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace resgen
