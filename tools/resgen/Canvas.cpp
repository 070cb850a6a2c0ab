/*
 * Rasterises simple shapes into an RGBA byte buffer with smooth edges. Each drawing method builds
 * a shape that knows its bounding box and can tell whether a point lies inside it. Fill walks the
 * pixels of that box, estimates how much of each one is covered and hands the share to Blend,
 * which lays the colour over what is already there. Clear and VerticalGradient skip this path and
 * overwrite every pixel. Coordinates are in pixels, with y growing downwards.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace resgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Returns -1 for any other character, which Hex takes as a sign of malformed text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping comes before the added half, so 255 becomes 255.5 and is cut back to 255 without
// overflowing the byte; 127.6 rounds to 128.
std::uint8_t Clamp8(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

// Fill visits only pixels in this box, so a box that is too small would cut the shape off.
void Bound(Shape& s, float x0, float y0, float x1, float y1) {
    s.minX = x0;
    s.minY = y0;
    s.maxX = x1;
    s.maxY = y1;
}

struct EllipseShape : Shape {
    float cx, cy, rx, ry;
    EllipseShape(float x, float y, float a, float b) : cx(x), cy(y), rx(a), ry(b) {
        Bound(*this, x - a, y - b, x + a, y + b);
    }
    bool Inside(float x, float y) const override {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    }
};

// Angles are in degrees and, with y pointing down, run clockwise from the right: 90 points to the
// bottom.
struct ArcShape : Shape {
    float cx, cy, r0, r1, a0, a1;
    bool full;
    ArcShape(float x, float y, float in, float out, float from, float to)
        : cx(x), cy(y), r0(in), r1(out), a0(from), a1(to), full(to - from >= 360.0f) {
        Bound(*this, x - out, y - out, x + out, y + out);
    }
    bool Inside(float x, float y) const override {
        float dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
        if (d2 < r0 * r0 || d2 > r1 * r1) return false;
        if (full) return true;
        // The angle from atan2 lies between -180 and 180 and is shifted to start at a0. For an arc
        // from 270 to 450, a point straight to the right moves from 0 to 360 and counts as inside.
        float a = std::atan2(dy, dx) * 180.0f / kPi;
        while (a < a0) a += 360.0f;
        while (a >= a0 + 360.0f) a -= 360.0f;
        return a <= a1;
    }
};

struct RoundRectShape : Shape {
    float x0, y0, x1, y1, r;
    // The radius is limited to half the shorter side, so an oversized one gives round ends instead
    // of overlapping corners.
    RoundRectShape(float a, float b, float c, float d, float rad)
        : x0(a), y0(b), x1(c), y1(d), r(std::min({rad, (c - a) / 2, (d - b) / 2})) {
        Bound(*this, a, b, c, d);
    }
    bool Inside(float x, float y) const override {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Measures how far the point lies beyond the inner rectangle on each axis. Both values are
        // positive only in a corner, so only there does the circle test cut anything away.
        float qx = std::max({x0 + r - x, x - (x1 - r), 0.0f});
        float qy = std::max({y0 + r - y, y - (y1 - r), 0.0f});
        return qx * qx + qy * qy <= r * r;
    }
};

struct PolygonShape : Shape {
    std::vector<Pt> p;
    explicit PolygonShape(const std::vector<Pt>& points) : p(points) {
        minX = minY = 1e9f;
        maxX = maxY = -1e9f;
        for (auto& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
    }
    bool Inside(float x, float y) const override {
        bool in = false;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            // Each edge crossed by a ray to the right flips the result, which also handles notched
            // outlines. A horizontal edge fails the first test, so the division never sees a zero
            // height.
            if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                in = !in;
            }
        }
        return in;
    }
};

struct CapsuleShape : Shape {
    float ax, ay, bx, by, hw;
    CapsuleShape(float a, float b, float c, float d, float w) : ax(a), ay(b), bx(c), by(d), hw(w / 2) {
        Bound(*this, std::min(a, c) - hw, std::min(b, d) - hw, std::max(a, c) + hw, std::max(b, d) + hw);
    }
    bool Inside(float x, float y) const override {
        float vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
        // Finds the nearest point on the segment. Clamping gives the line its round ends, and a
        // segment of zero length becomes a dot.
        float t = len2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0f, 1.0f) : 0.0f;
        float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= hw * hw;
    }
};

}  // namespace

Rgba Hex(const char* text) {
    std::size_t n = std::strlen(text);
    // Malformed text gives a loud magenta instead of an error. Six digits leave alpha at 255;
    // eight set it.
    if (text[0] != '#' || (n != 7 && n != 9)) return {255, 0, 255, 255};
    std::uint8_t v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (n - 1) / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {255, 0, 255, 255};
        v[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return {v[0], v[1], v[2], v[3]};
}

Rgba WithAlpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

// Alpha is mixed along with the colours, and t is not limited here; only the results are.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
            Clamp8(a.a + (b.a - a.a) * t)};
}

// Factors up to 1 darken, and the part above 1 is the share of white mixed in. A channel of 100
// becomes 80 at 0.8 and 216 at 1.75. Alpha is kept either way.
Rgba Shade(Rgba c, float f) {
    if (f <= 1.0f) return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a};
    float t = std::min(f - 1.0f, 1.0f);
    return Mix(c, Rgba{255, 255, 255, c.a}, t);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

void Canvas::Clear(Rgba c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

void Canvas::VerticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height_; ++y) {
        // Dividing by the height less one makes the last row exactly the bottom colour; a single
        // row takes the top colour.
        Rgba c = Mix(top, bottom, height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0.0f);
        for (int x = 0; x < width_; ++x) {
            std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

// Does no bounds check and relies on Fill to clip the coordinates.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    float sa = c.a / 255.0f * coverage;
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    // Avoids dividing by zero when both layers are clear. Dividing by the combined alpha keeps a
    // half-covered white edge on a clear canvas white rather than grey.
    if (oa <= 0) return;
    auto ch = [&](std::uint8_t s, std::uint8_t d) { return Clamp8((s * sa + d * da * (1 - sa)) / oa); };
    p[0] = ch(c.r, p[0]);
    p[1] = ch(c.g, p[1]);
    p[2] = ch(c.b, p[2]);
    p[3] = Clamp8(oa * 255.0f);
}

void Canvas::Fill(const Shape& shape, Rgba c) {
    constexpr int kSamples = 4;
    int x0 = std::max(0, static_cast<int>(std::floor(shape.minX)));
    int y0 = std::max(0, static_cast<int>(std::floor(shape.minY)));
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.maxX)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.maxY)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Corners and centre agree on most pixels: full or empty without the 16 samples. Shapes here are
            // never thinner than a pixel, so this only skips work, not coverage that matters.
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            int probe = shape.Inside(fx, fy) + shape.Inside(fx + 1, fy) + shape.Inside(fx, fy + 1) +
                        shape.Inside(fx + 1, fy + 1) + shape.Inside(fx + 0.5f, fy + 0.5f);
            if (probe == 0) continue;
            if (probe == 5) {
                Blend(x, y, c, 1.0f);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    if (shape.Inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
                }
            }
            // Coverage moves in sixteenths, so 8 hits blend at half strength.
            if (hits > 0) Blend(x, y, c, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Canvas::Circle(float cx, float cy, float r, Rgba c) {
    Fill(EllipseShape(cx, cy, r, r), c);
}
void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgba c) {
    Fill(EllipseShape(cx, cy, rx, ry), c);
}
void Canvas::Ring(float cx, float cy, float r0, float r1, Rgba c) {
    Fill(ArcShape(cx, cy, r0, r1, 0, 360), c);
}
void Canvas::Arc(float cx, float cy, float r0, float r1, float a0, float a1, Rgba c) {
    Fill(ArcShape(cx, cy, r0, r1, a0, a1), c);
}
void Canvas::RoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c) {
    Fill(RoundRectShape(x0, y0, x1, y1, radius), c);
}
void Canvas::Polygon(const std::vector<Pt>& points, Rgba c) {
    // Fewer than three points draw nothing, and this also keeps an empty list away from the
    // polygon code.
    if (points.size() >= 3) Fill(PolygonShape(points), c);
}
void Canvas::Line(float ax, float ay, float bx, float by, float width, Rgba c) {
    Fill(CapsuleShape(ax, ay, bx, by, width), c);
}

}  // namespace resgen
