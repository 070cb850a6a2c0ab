/*
 * Draws triangles into an RGBA byte buffer and a matching float depth buffer, both stored row by
 * row from the top. Resize must come first, because it allocates the two buffers that clearing and
 * drawing index by width_. DrawTriangle finds the covered pixels with edge functions, then takes
 * each one through the depth test, colour and texture, fog, and blending or overwriting.
 * SampleBilinear and RasterFog::Visibility keep no state and serve that pixel loop.
 */
#include "engine/desktop/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::desktop {
namespace {

// Compares greater than any finite depth, so the first surface drawn on a cleared pixel passes the
// "nearer than" test.
constexpr float kNoDepth = std::numeric_limits<float>::infinity();

// Clamps to 0..1 and rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The range tests
// come before the cast because converting an out-of-range float or NaN to an integer is undefined.
std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

struct Rgba {
    float r, g, b, a;
};

// Gives the multiplier for one channel (0 red, 1 green, 2 blue, otherwise alpha). Colour factors
// depend on the channel, while alpha factors are the same for red, green and blue.
float Factor(BlendFactor f, const Rgba& src, const Rgba& dst, int channel) {
    const float s = channel == 0 ? src.r : channel == 1 ? src.g : channel == 2 ? src.b : src.a;
    const float d = channel == 0 ? dst.r : channel == 1 ? dst.g : channel == 2 ? dst.b : dst.a;
    switch (f) {
        case BlendFactor::Zero: return 0.0f;
        case BlendFactor::One: return 1.0f;
        case BlendFactor::DstColor: return d;
        case BlendFactor::SrcColor: return s;
        case BlendFactor::OneMinusDstColor: return 1.0f - d;
        case BlendFactor::SrcAlpha: return src.a;
        case BlendFactor::OneMinusSrcColor: return 1.0f - s;
        case BlendFactor::DstAlpha: return dst.a;
        case BlendFactor::OneMinusDstAlpha: return 1.0f - dst.a;
        // The colour channels are limited by the room left in the destination's alpha. With the
        // destination alpha of 1 that DrawTriangle passes, this is 0.
        case BlendFactor::SrcAlphaSaturate: return channel == 3 ? 1.0f : std::min(src.a, 1.0f - dst.a);
        case BlendFactor::OneMinusSrcAlpha: return 1.0f - src.a;
    }
    return 0.0f;
}

// Edge function of p against the edge from a to b (positive inside a triangle of positive area).
double Edge(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Pixels exactly on an edge belong to the triangle whose top or left edge it is, so a shared edge is drawn once.
bool TopLeft(double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    return (dy == 0.0 && dx > 0.0) || dy < 0.0;
}

Rgba Texel(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Maps any texel index into 0..n-1; n must be positive. With n = 4, index -1 becomes 3 when
// repeating and 0 when clamping.
int Wrap(int i, int n, bool repeat) {
    if (repeat) {
        i %= n;
        // The remainder of a negative index is negative or zero in C++, so it is lifted back into
        // range.
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}

}  // namespace

float RasterFog::Visibility(float z) const {
    if (!enabled) return 1.0f;
    // Points behind the camera count as distance 0, so they get no exponential fog.
    const float d = std::max(z, 0.0f);
    float f = 1.0f;
    switch (mode) {
        case FogMode::Linear:
            // With start 10 and end 30, depth 15 keeps (30 - 15) / 20 = 0.75 of the surface
            // colour. If end is not beyond start the division is avoided and fog becomes a hard
            // switch at end.
            f = end > start ? (end - d) / (end - start) : (d < end ? 1.0f : 0.0f);
            break;
        case FogMode::Exponential:
            f = std::exp(-density * d);
            break;
        case FogMode::ExponentialSquared: {
            const float x = density * d;
            f = std::exp(-x * x);
            break;
        }
    }
    return std::clamp(f, 0.0f, 1.0f);
}

Color SampleBilinear(const RgbaImage& image, Vector2 uv, bool repeat) {
    // White is the neutral value here, since DrawTriangle multiplies the sample into the vertex
    // colour.
    if (image.empty()) return Color::white();
    // Texel centres lie at half positions, hence the shift by 0.5. For width 4 and u = 0.5, fx is
    // 1.5, so texels 1 and 2 are mixed half and half.
    const float fx = uv.x * static_cast<float>(image.width) - 0.5f;
    const float fy = uv.y * static_cast<float>(image.height) - 0.5f;
    if (!std::isfinite(fx) || !std::isfinite(fy)) return Color::white();
    // Far outside the picture the fraction is all that matters; keep the integer part small.
    const float bx = std::floor(fx);
    const float by = std::floor(fy);
    const float tx = fx - bx;
    const float ty = fy - by;
    const auto reduce = [](float base, int n) {
        // Taking off multiples of 64 n leaves a repeated index on the same texel, because n
        // divides the amount removed. The fractions tx and ty were taken before this and are not
        // affected.
        const double m = std::fmod(static_cast<double>(base), static_cast<double>(n) * 64.0);
        return static_cast<int>(m);
    };
    const int x0 = reduce(bx, image.width);
    const int y0 = reduce(by, image.height);
    const int xa = Wrap(x0, image.width, repeat), xb = Wrap(x0 + 1, image.width, repeat);
    const int ya = Wrap(y0, image.height, repeat), yb = Wrap(y0 + 1, image.height, repeat);
    const Rgba p00 = Texel(image, xa, ya), p10 = Texel(image, xb, ya);
    const Rgba p01 = Texel(image, xa, yb), p11 = Texel(image, xb, yb);
    // Blends along x in the upper and lower rows, then along y between the two results. Arguments
    // run upper left, upper right, lower left, lower right.
    auto mix = [&](float a, float b, float c, float d) {
        const float top = a + (b - a) * tx;
        const float bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    };
    return Color(mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
                 mix(p00.a, p10.a, p01.a, p11.a));
}

void SoftwareRasterizer::Resize(int width, int height) {
    // Neither side is ever below 1 after this call, so the buffers hold at least one pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // A real size change discards the picture: everything becomes opaque black with no depth.
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    depth_.assign(static_cast<std::size_t>(width) * height, kNoDepth);
}

void SoftwareRasterizer::Clear(int x0, int y0, int x1, int y1, Color color) {
    // The rectangle is half-open and cut to the picture. An empty or reversed one changes nothing,
    // because the loops do not run.
    x0 = std::clamp(x0, 0, width_);
    x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, 0, height_);
    const std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b);
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x0) * 4];
        for (int x = x0; x < x1; ++x, p += 4) {
            p[0] = r;
            p[1] = g;
            p[2] = b;
            // The alpha of the given colour is ignored; the picture stays opaque.
            p[3] = 255;
        }
    }
    ClearDepth(x0, y0, x1, y1);
}

void SoftwareRasterizer::ClearDepth(int x0, int y0, int x1, int y1) {
    x0 = std::clamp(x0, 0, width_);
    x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, 0, height_);
    for (int y = y0; y < y1; ++y) {
        std::fill_n(depth_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0, kNoDepth);
    }
}

void SoftwareRasterizer::DrawTriangle(const RasterVertex& a0, const RasterVertex& b0, const RasterVertex& c0,
                                      const RasterState& state) {
    const RasterVertex* v[3] = {&a0, &b0, &c0};
    for (const RasterVertex* p : v) {
        // One bad vertex rejects the whole triangle. Nothing is clipped here, so geometry crossing
        // the camera plane has to be cut by the caller before projection.
        if (!std::isfinite(p->x) || !std::isfinite(p->y) || !std::isfinite(p->invW) || !(p->invW > 0.0f)) return;
    }
    // This is twice the triangle's area: (0,0), (4,0), (0,4) gives 16. A negative value means the
    // opposite winding, and swapping two vertices makes it positive so that the inside test works
    // for both faces.
    double area = Edge(v[0]->x, v[0]->y, v[1]->x, v[1]->y, v[2]->x, v[2]->y);
    if (area < 0.0) {
        std::swap(v[1], v[2]);
        area = -area;
    }
    // Slivers without usable area stop here, before 1 / area is taken.
    if (!(area > 1e-12)) return;

    const int clipX0 = std::max(state.clipX0, 0), clipY0 = std::max(state.clipY0, 0);
    const int clipX1 = std::min(state.clipX1, width_), clipY1 = std::min(state.clipY1, height_);
    const auto lo = [](float a, float b, float c) { return std::min({a, b, c}); };
    const auto hi = [](float a, float b, float c) { return std::max({a, b, c}); };
    const float minX = lo(v[0]->x, v[1]->x, v[2]->x), maxX = hi(v[0]->x, v[1]->x, v[2]->x);
    const float minY = lo(v[0]->y, v[1]->y, v[2]->y), maxY = hi(v[0]->y, v[1]->y, v[2]->y);
    // The bounds are half-open and rounded outwards: x from 2.3 to 5.1 visits columns 2 to 5. The
    // edge test then decides which of those pixels are covered.
    const int x0 = std::max(clipX0, static_cast<int>(std::floor(std::max(minX, -1.0f))));
    const int x1 = std::min(clipX1, static_cast<int>(std::ceil(std::min(maxX, static_cast<float>(width_) + 1.0f))));
    const int y0 = std::max(clipY0, static_cast<int>(std::floor(std::max(minY, -1.0f))));
    const int y1 = std::min(clipY1, static_cast<int>(std::ceil(std::min(maxY, static_cast<float>(height_) + 1.0f))));
    if (x0 >= x1 || y0 >= y1) return;

    // Edge i is the one opposite vertex i.
    const double ex[3][2] = {{v[1]->x, v[1]->y}, {v[2]->x, v[2]->y}, {v[0]->x, v[0]->y}};
    // ex holds the start and fx the end of each edge. Edge 0 runs from vertex 1 to vertex 2, so
    // its value divided by the area is the weight of vertex 0.
    const double fx[3][2] = {{v[2]->x, v[2]->y}, {v[0]->x, v[0]->y}, {v[1]->x, v[1]->y}};
    bool topLeft[3];
    double stepX[3];
    for (int i = 0; i < 3; ++i) {
        topLeft[i] = TopLeft(ex[i][0], ex[i][1], fx[i][0], fx[i][1]);
        // How much the edge function changes when x grows by one pixel, which lets the inner loop
        // add instead of multiply.
        stepX[i] = -(fx[i][1] - ex[i][1]);
    }
    // Attributes over w, so the interpolation is perspective-correct.
    struct Over {
        float invW, z, r, g, b, a, u, vv;
    } o[3];
    // Must follow the winding swap, so that o[i] belongs to the same vertex as edge value i.
    for (int i = 0; i < 3; ++i) {
        const float w = v[i]->invW;
        o[i] = {w, v[i]->viewZ * w, v[i]->color.r * w, v[i]->color.g * w, v[i]->color.b * w, v[i]->color.a * w,
                v[i]->uv.x * w, v[i]->uv.y * w};
    }
    const bool opaqueWrite = state.src == BlendFactor::One && state.dst == BlendFactor::Zero;
    const bool alphaBlended = state.src == BlendFactor::SrcAlpha;
    const double invArea = 1.0 / area;

    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5;
        double e[3];
        // Evaluated afresh at the first pixel centre of each row, so rounding from the repeated
        // additions does not build up down the triangle.
        for (int i = 0; i < 3; ++i) e[i] = Edge(ex[i][0], ex[i][1], fx[i][0], fx[i][1], x0 + 0.5, py);
        std::uint8_t* pixel = &pixels_[(static_cast<std::size_t>(y) * width_ + x0) * 4];
        float* depth = &depth_[static_cast<std::size_t>(y) * width_ + x0];
        for (int x = x0; x < x1; ++x, pixel += 4, ++depth) {
            // The values are copied and stepped before any continue, so a skipped pixel still
            // moves the edge functions on.
            const double e0 = e[0], e1 = e[1], e2 = e[2];
            for (int i = 0; i < 3; ++i) e[i] += stepX[i];
            const bool inside = (e0 > 0.0 || (e0 == 0.0 && topLeft[0])) && (e1 > 0.0 || (e1 == 0.0 && topLeft[1])) &&
                                (e2 > 0.0 || (e2 == 0.0 && topLeft[2]));
            if (!inside) continue;
            const float l0 = static_cast<float>(e0 * invArea);
            const float l1 = static_cast<float>(e1 * invArea);
            // Derived from the other two so that the weights add up to 1.
            const float l2 = 1.0f - l0 - l1;
            const float invW = l0 * o[0].invW + l1 * o[1].invW + l2 * o[2].invW;
            if (!(invW > 0.0f)) continue;
            // Undoes the division by w. Halfway between u = 0 at w = 1 and u = 1 at w = 2, u/w is
            // 0.25 and 1/w is 0.75, so u is 1/3 rather than 1/2.
            const float w = 1.0f / invW;
            const float z = (l0 * o[0].z + l1 * o[1].z + l2 * o[2].z) * w;
            // Equal depth fails, so of two surfaces at the same distance the one drawn first
            // stays.
            if (state.depthTest && !(z < *depth)) continue;
            Rgba s{(l0 * o[0].r + l1 * o[1].r + l2 * o[2].r) * w, (l0 * o[0].g + l1 * o[1].g + l2 * o[2].g) * w,
                   (l0 * o[0].b + l1 * o[1].b + l2 * o[2].b) * w, (l0 * o[0].a + l1 * o[1].a + l2 * o[2].a) * w};
            if (state.texture != nullptr) {
                const Vector2 uv((l0 * o[0].u + l1 * o[1].u + l2 * o[2].u) * w,
                                 (l0 * o[0].vv + l1 * o[1].vv + l2 * o[2].vv) * w);
                const Color t = SampleBilinear(*state.texture, uv, state.repeat);
                s = {s.r * t.r, s.g * t.g, s.b * t.b, s.a * t.a};
            }
            // A fully transparent texel of a blended surface neither shows nor hides what is behind it.
            if (alphaBlended && s.a <= 1.0f / 512.0f) continue;
            // Fog comes after texturing and before blending, and leaves alpha alone.
            if (state.fog.enabled) {
                const float f = state.fog.Visibility(z);
                const Color& fc = state.fog.color;
                s.r = fc.r + (s.r - fc.r) * f;
                s.g = fc.g + (s.g - fc.g) * f;
                s.b = fc.b + (s.b - fc.b) * f;
            }
            // One and Zero would give the same bytes through Factor; this path skips reading the
            // destination.
            if (opaqueWrite) {
                pixel[0] = ToByte(s.r);
                pixel[1] = ToByte(s.g);
                pixel[2] = ToByte(s.b);
            } else {
                s.a = std::clamp(s.a, 0.0f, 1.0f);
                // Destination alpha is taken as 1 because the drawing code leaves the alpha byte
                // alone. With SrcAlpha and OneMinusSrcAlpha, red 1 at alpha 0.25 over black gives
                // 0.25, stored as 64.
                const Rgba d{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1.0f};
                pixel[0] = ToByte(s.r * Factor(state.src, s, d, 0) + d.r * Factor(state.dst, s, d, 0));
                pixel[1] = ToByte(s.g * Factor(state.src, s, d, 1) + d.g * Factor(state.dst, s, d, 1));
                pixel[2] = ToByte(s.b * Factor(state.src, s, d, 2) + d.b * Factor(state.dst, s, d, 2));
            }
            // Happens even with the depth test off, so a farther surface can then replace a nearer
            // depth.
            if (state.depthWrite) *depth = z;
        }
    }
}

}  // namespace engine::desktop
