/*
 * Draws icons and short labels onto a Canvas by painting flat shapes over one another. DrawGlyph
 * wraps the canvas and a square box in a Pen, picks a case by Glyph and either calls a helper or
 * paints in place, with coordinates given as fractions of the box. Later shapes cover earlier
 * ones, so the order of calls is part of the picture. DrawText works apart from Pen: it takes
 * polylines from Strokes and draws them in pixels. Nothing is kept between calls but the pixels on
 * the canvas.
 */
#include "Glyphs.h"

#include <cmath>
#include <utility>
#include <vector>

namespace resgen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Draws in box units: (0, 0) is the box's top-left corner and (1, 1) its bottom-right one.
struct Pen {
    // Held by reference, so the canvas must outlive the Pen, and a Pen made by Sub paints on the
    // same pixels.
    Canvas& c;
    Box b;
    // Positions get the box offset, while lengths go through S and are only scaled. With b = {10,
    // 20, 40}, X(0.5) is 30, Y(0.5) is 40 and S(0.5) is 20. Nothing here clamps to the box, so
    // values outside 0..1 land beside it.
    float X(float u) const { return b.x + u * b.s; }
    float Y(float v) const { return b.y + v * b.s; }
    float S(float k) const { return k * b.s; }
    void Circle(float u, float v, float r, Rgba col) const { c.Circle(X(u), Y(v), S(r), col); }
    void Ellipse(float u, float v, float ru, float rv, Rgba col) const { c.Ellipse(X(u), Y(v), S(ru), S(rv), col); }
    void Ring(float u, float v, float r0, float r1, Rgba col) const { c.Ring(X(u), Y(v), S(r0), S(r1), col); }
    void Arc(float u, float v, float r0, float r1, float a0, float a1, Rgba col) const {
        // Angles pass through unscaled and stay in degrees, unlike the radians given to cos and
        // sin below.
        c.Arc(X(u), Y(v), S(r0), S(r1), a0, a1, col);
    }
    void Rect(float u0, float v0, float u1, float v1, float r, Rgba col) const {
        c.RoundRect(X(u0), Y(v0), X(u1), Y(v1), S(r), col);
    }
    void Line(float u0, float v0, float u1, float v1, float w, Rgba col) const {
        c.Line(X(u0), Y(v0), X(u1), Y(v1), S(w), col);
    }
    void Poly(std::initializer_list<std::pair<float, float>> pts, Rgba col) const {
        std::vector<Pt> p;
        for (auto& q : pts) p.push_back({X(q.first), Y(q.second)});
        c.Polygon(p, col);
    }
    void PolyV(const std::vector<std::pair<float, float>>& pts, Rgba col) const {
        std::vector<Pt> p;
        for (auto& q : pts) p.push_back({X(q.first), Y(q.second)});
        c.Polygon(p, col);
    }
    // Gives a Pen for a smaller square, which lets a pile reuse one drawing. In a 100 pixel box at
    // the origin, Sub(0.3, 0.02, 0.55) covers x 30..85 and y 2..57.
    Pen Sub(float u, float v, float k) const { return {c, {X(u), Y(v), S(k)}}; }
};

const Rgba kInk{40, 44, 60, 255};

// Walks round the centre in half-point steps, with the outer radius on even steps and the inner
// one on odd steps. The start at -90 degrees is straight up because y grows downwards. With 5
// points that makes 10 vertices 36 degrees apart, the first at (cu, cv - outer).
std::vector<std::pair<float, float>> StarPoints(float cu, float cv, float outer, float inner, int points) {
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i < points * 2; ++i) {
        float a = -kPi / 2 + i * kPi / points;
        float r = i % 2 == 0 ? outer : inner;
        p.push_back({cu + r * std::cos(a), cv + r * std::sin(a)});
    }
    return p;
}

void Coin(const Pen& p, Rgba m) {
    // The dark disc ends at v = 0.96 and the face, set 0.03 higher, at 0.89, so the rim is 0.07
    // thick below but only 0.01 above.
    p.Circle(0.5f, 0.5f, 0.46f, Shade(m, 0.72f));
    p.Circle(0.5f, 0.47f, 0.42f, m);
    p.Ring(0.5f, 0.47f, 0.3f, 0.34f, Shade(m, 0.82f));
    p.PolyV(StarPoints(0.5f, 0.47f, 0.2f, 0.09f, 5), Shade(m, 1.35f));
}

void Cash(const Pen& p, Rgba m) {
    p.Rect(0.04f, 0.24f, 0.96f, 0.76f, 0.06f, Shade(m, 0.75f));
    p.Rect(0.06f, 0.26f, 0.94f, 0.72f, 0.05f, m);
    // The frame line is a light rectangle with a plain one painted 0.03 inside it, so these two
    // must stay in this order.
    p.Rect(0.12f, 0.31f, 0.88f, 0.67f, 0.04f, Shade(m, 1.25f));
    p.Rect(0.15f, 0.34f, 0.85f, 0.64f, 0.03f, m);
    p.Circle(0.5f, 0.49f, 0.11f, Shade(m, 1.4f));
    p.Circle(0.5f, 0.49f, 0.06f, m);
    p.Circle(0.24f, 0.49f, 0.035f, Shade(m, 1.4f));
    p.Circle(0.76f, 0.49f, 0.035f, Shade(m, 1.4f));
}

void Diamond(const Pen& p, Rgba m) {
    // Dark silhouette first: the upper facets end at v = 0.4 and the lower ones start at 0.41, so
    // it shows between them as a thin line.
    p.Poly({{0.25f, 0.18f}, {0.75f, 0.18f}, {0.96f, 0.4f}, {0.5f, 0.92f}, {0.04f, 0.4f}}, Shade(m, 0.7f));
    p.Poly({{0.27f, 0.21f}, {0.73f, 0.21f}, {0.5f, 0.4f}}, Shade(m, 1.25f));
    p.Poly({{0.27f, 0.21f}, {0.5f, 0.4f}, {0.09f, 0.4f}}, Shade(m, 1.45f));
    p.Poly({{0.73f, 0.21f}, {0.91f, 0.4f}, {0.5f, 0.4f}}, Shade(m, 0.95f));
    p.Poly({{0.09f, 0.41f}, {0.5f, 0.41f}, {0.5f, 0.87f}}, m);
    p.Poly({{0.5f, 0.41f}, {0.91f, 0.41f}, {0.5f, 0.87f}}, Shade(m, 0.82f));
}

void Chest(const Pen& p, Rgba m, Rgba a, bool open) {
    if (open) {
        // The translucent glow goes down first, so the lid and body painted after it cover parts
        // of it and it seems to come from inside.
        p.Ellipse(0.5f, 0.42f, 0.42f, 0.2f, WithAlpha(Shade(a, 1.5f), 170));
        p.Poly({{0.1f, 0.28f}, {0.12f, 0.08f}, {0.9f, 0.02f}, {0.9f, 0.2f}}, Shade(m, 1.15f));
        p.Line(0.16f, 0.2f, 0.86f, 0.13f, 0.05f, a);
    } else {
        p.Rect(0.1f, 0.18f, 0.9f, 0.52f, 0.16f, Shade(m, 1.15f));
    }
    p.Rect(0.1f, 0.45f, 0.9f, 0.88f, 0.05f, m);
    // The straps start at the body's top edge (0.45) when open, and at the closed lid's top (0.18)
    // otherwise, to cross both parts.
    p.Rect(0.22f, open ? 0.45f : 0.18f, 0.3f, 0.88f, 0.0f, a);
    p.Rect(0.7f, open ? 0.45f : 0.18f, 0.78f, 0.88f, 0.0f, a);
    p.Rect(0.1f, 0.45f, 0.9f, 0.51f, 0.0f, Shade(a, 0.85f));
    p.Rect(0.41f, 0.4f, 0.59f, 0.62f, 0.03f, a);
    p.Circle(0.5f, 0.49f, 0.035f, kInk);
    p.Rect(0.49f, 0.5f, 0.51f, 0.57f, 0.0f, kInk);
}

void Gift(const Pen& p, Rgba m, Rgba a) {
    p.Rect(0.13f, 0.42f, 0.87f, 0.9f, 0.04f, m);
    p.Rect(0.08f, 0.3f, 0.92f, 0.46f, 0.04f, Shade(m, 1.15f));
    p.Rect(0.44f, 0.3f, 0.56f, 0.9f, 0.0f, a);
    p.Ellipse(0.36f, 0.23f, 0.13f, 0.08f, a);
    p.Ellipse(0.64f, 0.23f, 0.13f, 0.08f, a);
    // The loops leave a gap at 0.49..0.51, which the knot covers.
    p.Circle(0.5f, 0.27f, 0.055f, Shade(a, 0.85f));
}

void Gear(const Pen& p, Rgba m, Rgba a) {
    for (int k = 0; k < 8; ++k) {
        float t = k * kPi / 4, c = std::cos(t), s = std::sin(t);
        float w = 0.08f;
        // (c, s) points outwards and (-s, c) across the tooth, so each corner is a distance along
        // the first, plus or minus w along the second. For k = 0 the tooth covers 0.78..0.96 by
        // 0.42..0.58.
        p.Poly({{0.5f + c * 0.28f - s * w, 0.5f + s * 0.28f + c * w},
                {0.5f + c * 0.46f - s * w, 0.5f + s * 0.46f + c * w},
                {0.5f + c * 0.46f + s * w, 0.5f + s * 0.46f - c * w},
                {0.5f + c * 0.28f + s * w, 0.5f + s * 0.28f - c * w}},
               m);
    }
    // A radius of 0.34 buries the inner ends of the teeth, which start at 0.28. The hub that
    // follows is accent paint, not a hole.
    p.Circle(0.5f, 0.5f, 0.34f, m);
    p.Circle(0.5f, 0.5f, 0.14f, a);
}

void Speaker(const Pen& p, Rgba m, Rgba a, bool on) {
    p.Poly({{0.12f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.12f, 0.62f}}, m);
    if (on) {
        p.Arc(0.5f, 0.5f, 0.14f, 0.21f, -50, 50, m);
        p.Arc(0.5f, 0.5f, 0.27f, 0.34f, -50, 50, m);
    } else {
        p.Line(0.64f, 0.36f, 0.88f, 0.64f, 0.08f, a);
        p.Line(0.88f, 0.36f, 0.64f, 0.64f, 0.08f, a);
    }
}

void Phone(const Pen& p, Rgba m, Rgba a, bool on) {
    p.Rect(0.34f, 0.14f, 0.66f, 0.86f, 0.07f, m);
    p.Rect(0.38f, 0.21f, 0.62f, 0.72f, 0.02f, Shade(m, 1.6f));
    p.Circle(0.5f, 0.79f, 0.03f, Shade(m, 1.6f));
    if (on) {
        p.Line(0.24f, 0.34f, 0.24f, 0.66f, 0.05f, m);
        p.Line(0.76f, 0.34f, 0.76f, 0.66f, 0.05f, m);
        p.Line(0.13f, 0.41f, 0.13f, 0.59f, 0.05f, m);
        p.Line(0.87f, 0.41f, 0.87f, 0.59f, 0.05f, m);
    } else {
        p.Line(0.18f, 0.16f, 0.82f, 0.84f, 0.08f, a);
    }
}

void Trophy(const Pen& p, Rgba m) {
    // Angles run clockwise on screen, so 90..270 goes from the bottom through the left, and
    // -90..90 from the top through the right.
    p.Arc(0.28f, 0.33f, 0.08f, 0.13f, 90, 270, Shade(m, 0.85f));
    p.Arc(0.72f, 0.33f, 0.08f, 0.13f, -90, 90, Shade(m, 0.85f));
    p.Poly({{0.26f, 0.15f}, {0.74f, 0.15f}, {0.68f, 0.48f}, {0.32f, 0.48f}}, m);
    // Rounds off the cup's flat bottom and reaches v = 0.62, so the stem starting at 0.55 joins it
    // without a gap.
    p.Circle(0.5f, 0.44f, 0.18f, m);
    p.Rect(0.45f, 0.55f, 0.55f, 0.74f, 0.0f, Shade(m, 0.8f));
    p.Rect(0.3f, 0.72f, 0.7f, 0.86f, 0.03f, Shade(m, 0.7f));
    p.PolyV(StarPoints(0.5f, 0.34f, 0.1f, 0.045f, 5), Shade(m, 1.4f));
}

void Launcher(const Pen& p, Rgba m, Rgba a, int variant) {
    // Eight looks: barrel length and width, muzzle and stripes change with the variant.
    float len = 0.34f + 0.04f * (variant % 3), width = 0.16f + 0.03f * ((variant / 3) % 3);
    // Negative angles tilt the barrel up, as y grows downwards. Variant 5 gives length 0.42, width
    // 0.19 and angle -40, since 5 % 3 = 2, 5 / 3 = 1 and 5 % 4 = 1.
    float angle = -35.0f - 5.0f * (variant % 4);
    float rad = angle * kPi / 180, cu = 0.45f, cv = 0.58f;
    float eu = cu + std::cos(rad) * len, ev = cv + std::sin(rad) * len;
    p.Line(cu, cv, eu, ev, width, m);
    p.Circle(eu, ev, width * 0.62f, Shade(m, 0.8f));
    // The <= gives variant % 3 + 1 dots, so there is at least one, at 0.35, 0.55 and 0.75 of the
    // way to the muzzle.
    for (int i = 0; i <= variant % 3; ++i) {
        float t = 0.35f + 0.2f * i;
        p.Circle(cu + (eu - cu) * t, cv + (ev - cv) * t, width * 0.3f, Shade(m, 1.35f));
    }
    p.Rect(0.16f, 0.62f, 0.84f, 0.8f, 0.06f, Shade(m, 0.75f));
    p.Circle(0.3f, 0.8f, 0.1f, kInk);
    p.Circle(0.7f, 0.8f, 0.1f, kInk);
    p.Circle(0.3f, 0.8f, 0.04f, a);
    p.Circle(0.7f, 0.8f, 0.04f, a);
}

void Face(const Pen& p, Rgba m, Rgba a, int variant) {
    const Rgba skin[] = {Hex("#F5C9A6"), Hex("#D9A37E"), Hex("#A8714F"), Hex("#FFE0BD"), Hex("#C68642")};
    // The same remainder picks the skin and the headwear below, so each skin comes with one hat.
    // It is also the table index, so the variant has to be 0 or more.
    Rgba s = skin[variant % 5];
    // The shoulders span v 0.66..1.3 and so run below the box. The head comes next and covers
    // their top.
    p.Ellipse(0.5f, 0.98f, 0.38f, 0.32f, a);
    p.Circle(0.5f, 0.46f, 0.25f, s);
    switch (variant % 5) {
        case 0:
            // An inner radius of 0 turns the ring into a solid sector, here the upper half of a
            // disc. The brim then reaches 0.9, past the head's right edge at 0.75.
            p.Arc(0.5f, 0.46f, 0.0f, 0.27f, 180, 360, m);
            p.Rect(0.2f, 0.4f, 0.9f, 0.46f, 0.02f, m);
            break;
        case 1:
            p.Poly(
                {{0.24f, 0.4f}, {0.3f, 0.1f}, {0.42f, 0.3f}, {0.5f, 0.06f}, {0.58f, 0.3f}, {0.7f, 0.1f}, {0.76f, 0.4f}},
                m);
            break;
        case 2:
            p.Rect(0.24f, 0.36f, 0.76f, 0.44f, 0.02f, m);
            p.Poly({{0.72f, 0.38f}, {0.92f, 0.3f}, {0.9f, 0.46f}}, m);
            break;
        case 3:
            // The end angle goes past 360 to cross the top in one sweep: 160 to 380 is 220
            // degrees, ending 20 below the horizontal on both sides.
            p.Arc(0.5f, 0.46f, 0.24f, 0.31f, 160, 380, m);
            p.Rect(0.44f, 0.12f, 0.56f, 0.22f, 0.03f, a);
            break;
        default:
            p.Circle(0.3f, 0.24f, 0.08f, m);
            p.Circle(0.7f, 0.24f, 0.08f, m);
            p.Arc(0.5f, 0.46f, 0.0f, 0.26f, 190, 350, m);
            break;
    }
    // The features come after the headwear so that it cannot cover them. The mouth passes through
    // 90 degrees, its lowest point, which makes it a smile.
    p.Circle(0.41f, 0.5f, 0.035f, kInk);
    p.Circle(0.59f, 0.5f, 0.035f, kInk);
    p.Arc(0.5f, 0.55f, 0.08f, 0.105f, 20, 160, kInk);
}

}  // namespace

// Paints one glyph over whatever the canvas already holds. `variant` matters only to Launcher and
// Face. A new enumerator needs a case here, because a value without one draws nothing.
void DrawGlyph(Canvas& canvas, Glyph glyph, Box box, Rgba m, Rgba a, int variant) {
    Pen p{canvas, box};
    switch (glyph) {
        case Glyph::None:
            break;
        case Glyph::Coin:
            Coin(p, m);
            break;
        case Glyph::Coins:
            // The upper coin goes first, so the two lower ones overlap it and it looks furthest
            // back.
            Coin(p.Sub(0.3f, 0.02f, 0.55f), m);
            Coin(p.Sub(0.02f, 0.38f, 0.55f), m);
            Coin(p.Sub(0.43f, 0.42f, 0.55f), m);
            break;
        case Glyph::Cash:
            Cash(p, m);
            break;
        case Glyph::CashPile:
            // The note's top edge lies at 0.24 of its own box, so the negative offset still lands
            // inside: -0.06 + 0.75 * 0.24 = 0.12.
            Cash(p.Sub(0.16f, -0.06f, 0.75f), Shade(m, 0.85f));
            Cash(p.Sub(0.02f, 0.14f, 0.75f), m);
            Cash(p.Sub(0.22f, 0.34f, 0.75f), Shade(m, 1.1f));
            break;
        case Glyph::Diamond:
            Diamond(p, m);
            break;
        case Glyph::DiamondPile:
            Diamond(p.Sub(0.25f, 0.0f, 0.5f), Shade(m, 0.9f));
            Diamond(p.Sub(0.02f, 0.42f, 0.5f), m);
            Diamond(p.Sub(0.48f, 0.42f, 0.5f), Shade(m, 1.1f));
            break;
        case Glyph::Chest:
            Chest(p, m, a, false);
            break;
        case Glyph::ChestOpen:
            Chest(p, m, a, true);
            break;
        case Glyph::Gift:
            Gift(p, m, a);
            break;
        case Glyph::Lock:
            p.Arc(0.5f, 0.44f, 0.17f, 0.25f, 180, 360, Shade(m, 0.7f));
            // The legs are as wide as the shackle's ring: 0.5 - 0.25 = 0.25 to 0.5 - 0.17 = 0.33.
            // They overlap the arc above, and the body painted next hides their lower ends.
            p.Rect(0.25f, 0.42f, 0.33f, 0.5f, 0.0f, Shade(m, 0.7f));
            p.Rect(0.67f, 0.42f, 0.75f, 0.5f, 0.0f, Shade(m, 0.7f));
            p.Rect(0.18f, 0.46f, 0.82f, 0.9f, 0.08f, m);
            p.Circle(0.5f, 0.62f, 0.06f, a);
            p.Poly({{0.47f, 0.63f}, {0.53f, 0.63f}, {0.56f, 0.78f}, {0.44f, 0.78f}}, a);
            break;
        case Glyph::ArrowLeft:
            // Starts at the tip and goes round the head and shaft. ArrowRight is the same outline
            // with u replaced by 1 - u, so change both together.
            p.Poly({{0.12f, 0.5f},
                    {0.5f, 0.14f},
                    {0.5f, 0.35f},
                    {0.88f, 0.35f},
                    {0.88f, 0.65f},
                    {0.5f, 0.65f},
                    {0.5f, 0.86f}},
                   m);
            break;
        case Glyph::ArrowRight:
            p.Poly({{0.88f, 0.5f},
                    {0.5f, 0.14f},
                    {0.5f, 0.35f},
                    {0.12f, 0.35f},
                    {0.12f, 0.65f},
                    {0.5f, 0.65f},
                    {0.5f, 0.86f}},
                   m);
            break;
        case Glyph::Gear:
            Gear(p, m, a);
            break;
        case Glyph::Check:
            // Both strokes share the point (0.42, 0.74), where the round caps fill the corner.
            p.Line(0.2f, 0.52f, 0.42f, 0.74f, 0.13f, m);
            p.Line(0.42f, 0.74f, 0.82f, 0.3f, 0.13f, m);
            break;
        case Glyph::Cross:
            p.Line(0.24f, 0.24f, 0.76f, 0.76f, 0.13f, m);
            p.Line(0.76f, 0.24f, 0.24f, 0.76f, 0.13f, m);
            break;
        case Glyph::Play:
            p.Rect(0.08f, 0.2f, 0.92f, 0.8f, 0.14f, m);
            // The triangle is centred by its centroid, (0.41 + 0.41 + 0.67) / 3 = 0.497, rather
            // than by its extent.
            p.Poly({{0.41f, 0.34f}, {0.41f, 0.66f}, {0.67f, 0.5f}}, a);
            break;
        case Glyph::SpeakerOn:
            Speaker(p, m, a, true);
            break;
        case Glyph::SpeakerOff:
            Speaker(p, m, a, false);
            break;
        case Glyph::VibrateOn:
            Phone(p, m, a, true);
            break;
        case Glyph::VibrateOff:
            Phone(p, m, a, false);
            break;
        case Glyph::Star:
            // The centre sits below the middle because the top point reaches up 0.46, but the
            // lowest ones reach down only 0.46 * cos(36 degrees) = 0.37.
            p.PolyV(StarPoints(0.5f, 0.53f, 0.46f, 0.2f, 5), m);
            break;
        case Glyph::Heart:
            p.Circle(0.34f, 0.38f, 0.19f, m);
            p.Circle(0.66f, 0.38f, 0.19f, m);
            p.Poly({{0.16f, 0.45f}, {0.84f, 0.45f}, {0.5f, 0.86f}}, m);
            p.Circle(0.3f, 0.33f, 0.06f, Shade(m, 1.5f));
            break;
        case Glyph::Bulb:
            p.Circle(0.5f, 0.4f, 0.27f, m);
            p.Poly({{0.36f, 0.55f}, {0.64f, 0.55f}, {0.6f, 0.68f}, {0.4f, 0.68f}}, m);
            p.Rect(0.38f, 0.67f, 0.62f, 0.84f, 0.04f, a);
            p.Line(0.4f, 0.73f, 0.6f, 0.73f, 0.025f, Shade(a, 0.7f));
            p.Line(0.4f, 0.79f, 0.6f, 0.79f, 0.025f, Shade(a, 0.7f));
            p.Arc(0.5f, 0.4f, 0.14f, 0.19f, 200, 260, Shade(m, 1.6f));
            break;
        case Glyph::Undo:
            // Sweeps 220 degrees from the left over the top to 400, which is 40, at the lower
            // right. The arrowhead covers the starting end and points down.
            p.Arc(0.52f, 0.56f, 0.2f, 0.3f, 180, 400, m);
            p.Poly({{0.08f, 0.5f}, {0.42f, 0.5f}, {0.25f, 0.74f}}, m);
            break;
        case Glyph::Refresh:
            // The second arc and arrowhead are the first pair turned by 180 degrees: 200..330
            // becomes 20..150, and each (u, v) becomes (1 - u, 1 - v).
            p.Arc(0.5f, 0.5f, 0.22f, 0.31f, 200, 330, m);
            p.Arc(0.5f, 0.5f, 0.22f, 0.31f, 20, 150, m);
            p.Poly({{0.66f, 0.16f}, {0.9f, 0.3f}, {0.66f, 0.44f}}, m);
            p.Poly({{0.34f, 0.84f}, {0.1f, 0.7f}, {0.34f, 0.56f}}, m);
            break;
        case Glyph::Snowflake:
            for (int k = 0; k < 6; ++k) {
                float t = k * kPi / 3, c = std::cos(t), s = std::sin(t);
                p.Line(0.5f, 0.5f, 0.5f + c * 0.42f, 0.5f + s * 0.42f, 0.07f, m);
                float bu = 0.5f + c * 0.28f, bv = 0.5f + s * 0.28f;
                // Two twigs leave each arm at 0.28 of its 0.42 length units, turned 0.6 radians
                // (about 34 degrees) to either side of the arm's direction.
                for (float d : {-0.6f, 0.6f}) {
                    p.Line(bu, bv, bu + std::cos(t + d) * 0.13f, bv + std::sin(t + d) * 0.13f, 0.05f, m);
                }
            }
            p.Circle(0.5f, 0.5f, 0.08f, a);
            break;
        case Glyph::Trophy:
            Trophy(p, m);
            break;
        case Glyph::Crown:
            p.Poly({{0.1f, 0.76f},
                    {0.1f, 0.3f},
                    {0.31f, 0.52f},
                    {0.5f, 0.18f},
                    {0.69f, 0.52f},
                    {0.9f, 0.3f},
                    {0.9f, 0.76f}},
                   m);
            p.Rect(0.1f, 0.7f, 0.9f, 0.84f, 0.03f, Shade(m, 0.8f));
            // The first three jewels sit on the outline's tips, so they must move along with those
            // points.
            p.Circle(0.1f, 0.3f, 0.05f, a);
            p.Circle(0.5f, 0.18f, 0.06f, a);
            p.Circle(0.9f, 0.3f, 0.05f, a);
            p.Circle(0.5f, 0.6f, 0.06f, a);
            break;
        case Glyph::Kite:
            // The string goes first so that the kite covers its upper end, at 0.72, just above the
            // bottom corner at 0.74.
            p.Line(0.5f, 0.72f, 0.4f, 0.95f, 0.03f, kInk);
            p.Poly({{0.5f, 0.06f}, {0.82f, 0.38f}, {0.5f, 0.74f}, {0.18f, 0.38f}}, m);
            p.Poly({{0.5f, 0.06f}, {0.82f, 0.38f}, {0.5f, 0.38f}}, Shade(m, 1.25f));
            p.Poly({{0.18f, 0.38f}, {0.5f, 0.38f}, {0.5f, 0.74f}}, Shade(m, 0.85f));
            p.Poly({{0.42f, 0.82f}, {0.5f, 0.78f}, {0.48f, 0.88f}}, a);
            p.Poly({{0.38f, 0.9f}, {0.46f, 0.88f}, {0.42f, 0.97f}}, a);
            break;
        case Glyph::Cat:
            // The lower corners of both ears lie inside the head's circle, which is painted over
            // them, so only the tips stick out.
            p.Poly({{0.22f, 0.42f}, {0.26f, 0.1f}, {0.46f, 0.3f}}, m);
            p.Poly({{0.78f, 0.42f}, {0.74f, 0.1f}, {0.54f, 0.3f}}, m);
            p.Circle(0.5f, 0.55f, 0.32f, m);
            p.Ellipse(0.38f, 0.52f, 0.05f, 0.07f, kInk);
            p.Ellipse(0.62f, 0.52f, 0.05f, 0.07f, kInk);
            p.Poly({{0.46f, 0.64f}, {0.54f, 0.64f}, {0.5f, 0.69f}}, a);
            p.Line(0.12f, 0.64f, 0.34f, 0.67f, 0.02f, kInk);
            p.Line(0.88f, 0.64f, 0.66f, 0.67f, 0.02f, kInk);
            break;
        case Glyph::Map:
            p.Rect(0.1f, 0.18f, 0.9f, 0.82f, 0.04f, m);
            p.Line(0.37f, 0.2f, 0.37f, 0.8f, 0.02f, Shade(m, 0.8f));
            p.Line(0.63f, 0.2f, 0.63f, 0.8f, 0.02f, Shade(m, 0.8f));
            // Each dash covers half of its step, leaving equal gaps. The trail falls 0.6 in v per
            // unit of u, and that line leads to the cross centred at (0.7, 0.4).
            for (int i = 0; i < 4; ++i)
                p.Line(0.2f + 0.1f * i, 0.7f - 0.06f * i, 0.25f + 0.1f * i, 0.67f - 0.06f * i, 0.03f, a);
            p.Line(0.64f, 0.34f, 0.76f, 0.46f, 0.05f, a);
            p.Line(0.76f, 0.34f, 0.64f, 0.46f, 0.05f, a);
            break;
        case Glyph::Lamp:
            p.Arc(0.22f, 0.58f, 0.06f, 0.11f, 90, 270, Shade(m, 0.8f));
            // The spout's two root corners lie within the body ellipse, which is painted next and
            // hides them.
            p.Poly({{0.68f, 0.56f}, {0.94f, 0.42f}, {0.92f, 0.5f}, {0.72f, 0.68f}}, m);
            p.Ellipse(0.5f, 0.6f, 0.28f, 0.14f, m);
            p.Ellipse(0.5f, 0.46f, 0.13f, 0.06f, Shade(m, 1.2f));
            p.Circle(0.5f, 0.38f, 0.04f, a);
            p.Ellipse(0.5f, 0.76f, 0.15f, 0.045f, Shade(m, 0.75f));
            break;
        case Glyph::Egg:
            p.Ellipse(0.5f, 0.55f, 0.29f, 0.37f, m);
            p.Circle(0.4f, 0.42f, 0.06f, a);
            p.Circle(0.6f, 0.6f, 0.08f, a);
            p.Circle(0.42f, 0.72f, 0.05f, a);
            break;
        case Glyph::MusicBox:
            p.Rect(0.14f, 0.52f, 0.86f, 0.88f, 0.04f, m);
            p.Rect(0.1f, 0.46f, 0.9f, 0.56f, 0.03f, Shade(m, 1.2f));
            p.Circle(0.44f, 0.36f, 0.07f, a);
            p.Line(0.5f, 0.36f, 0.5f, 0.08f, 0.035f, a);
            p.Line(0.5f, 0.09f, 0.66f, 0.18f, 0.05f, a);
            break;
        case Glyph::Skip:
            p.Poly({{0.14f, 0.24f}, {0.14f, 0.76f}, {0.46f, 0.5f}}, m);
            p.Poly({{0.44f, 0.24f}, {0.44f, 0.76f}, {0.76f, 0.5f}}, m);
            p.Rect(0.77f, 0.24f, 0.87f, 0.76f, 0.02f, m);
            break;
        case Glyph::Launcher:
            Launcher(p, m, a, variant);
            break;
        case Glyph::Puzzle:
            p.Rect(0.18f, 0.22f, 0.78f, 0.82f, 0.04f, m);
            p.Circle(0.48f, 0.18f, 0.1f, m);
            p.Circle(0.82f, 0.52f, 0.1f, m);
            // This circle is accent paint on the bottom edge, not a cut-out, so it looks like a
            // notch only if the accent matches the backdrop.
            p.Circle(0.48f, 0.82f, 0.09f, a);
            break;
        case Glyph::Face:
            Face(p, m, a, variant);
            break;
        case Glyph::Planet:
            p.Circle(0.5f, 0.5f, 0.3f, m);
            p.Ellipse(0.5f, 0.52f, 0.46f, 0.1f, a);
            p.Ellipse(0.5f, 0.5f, 0.36f, 0.05f, m);
            // Repaints the planet's upper half over the ring, so the ring seems to pass behind it.
            // At u = 0.5 the accent stays visible only from v = 0.55 to 0.62.
            p.Arc(0.5f, 0.5f, 0.0f, 0.3f, 180, 360, m);
            break;
    }
}

namespace {

using Stroke = std::vector<std::pair<float, float>>;

// Glyph strokes on a box 1 wide and 1.6 high, y down.
std::vector<Stroke> Strokes(char ch) {
    // Each inner list is one polyline, and a new list lifts the pen. DrawText does not close
    // outlines, so a closed one such as '0' repeats its first point.
    switch (ch) {
        case '0':
            return {{{0, 0}, {1, 0}, {1, 1.6f}, {0, 1.6f}, {0, 0}}};
        case '1':
            return {{{0.5f, 0}, {0.5f, 1.6f}}, {{0.2f, 0.3f}, {0.5f, 0}}};
        case '2':
            return {{{0, 0}, {1, 0}, {1, 0.8f}, {0, 0.8f}, {0, 1.6f}, {1, 1.6f}}};
        case '3':
            return {{{0, 0}, {1, 0}, {1, 1.6f}, {0, 1.6f}}, {{0.2f, 0.8f}, {1, 0.8f}}};
        case '4':
            return {{{0, 0}, {0, 0.8f}, {1, 0.8f}}, {{1, 0}, {1, 1.6f}}};
        case '5':
        case 'S':
            return {{{1, 0}, {0, 0}, {0, 0.8f}, {1, 0.8f}, {1, 1.6f}, {0, 1.6f}}};
        case '6':
            return {{{1, 0}, {0, 0}, {0, 1.6f}, {1, 1.6f}, {1, 0.8f}, {0, 0.8f}}};
        case '7':
            return {{{0, 0}, {1, 0}, {0.4f, 1.6f}}};
        case '8':
            return {{{0, 0}, {1, 0}, {1, 1.6f}, {0, 1.6f}, {0, 0}}, {{0, 0.8f}, {1, 0.8f}}};
        case '9':
            return {{{1, 0.8f}, {0, 0.8f}, {0, 0}, {1, 0}, {1, 1.6f}, {0, 1.6f}}};
        case 'A':
            return {{{0, 1.6f}, {0.5f, 0}, {1, 1.6f}}, {{0.2f, 1.0f}, {0.8f, 1.0f}}};
        case 'B':
            return {{{0, 0}, {0, 1.6f}, {0.8f, 1.6f}, {1, 1.4f}, {1, 1.0f}, {0.8f, 0.8f}, {0, 0.8f}},
                    {{0, 0}, {0.75f, 0}, {0.95f, 0.2f}, {0.95f, 0.6f}, {0.75f, 0.8f}}};
        case 'C':
            return {{{1, 0}, {0, 0}, {0, 1.6f}, {1, 1.6f}}};
        case 'P':
            return {{{0, 1.6f}, {0, 0}, {1, 0}, {1, 0.8f}, {0, 0.8f}}};
        case 'M':
            return {{{0, 1.6f}, {0, 0}, {0.5f, 0.8f}, {1, 0}, {1, 1.6f}}};
        default:
            // Other characters, including spaces and lower case, have no strokes: they draw
            // nothing but still take up a column in DrawText.
            return {};
    }
}

}  // namespace

// Centres the text on (cx, cy). Each column is 1.5 units, a glyph plus a 0.5 gap, and the last gap
// is left out of the total. With height 16 the unit is 10, so two characters are 2 * 15 - 5 = 25
// wide and start at cx - 12.5. Columns are counted per byte of the string.
void DrawText(Canvas& canvas, const std::string& text, float cx, float cy, float height, Rgba c) {
    float unit = height / 1.6f, advance = unit * 1.5f, width = unit * 0.28f;
    float x0 = cx - (advance * static_cast<float>(text.size()) - unit * 0.5f) / 2, y0 = cy - height / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        float ox = x0 + advance * static_cast<float>(i);
        for (const Stroke& s : Strokes(text[i])) {
            // Starts at 1 because each segment joins a point to the one before it. Round caps
            // close the corners and reach half a line width outside the glyph's box.
            for (std::size_t k = 1; k < s.size(); ++k) {
                canvas.Line(ox + s[k - 1].first * unit, y0 + s[k - 1].second * unit, ox + s[k].first * unit,
                            y0 + s[k].second * unit, width, c);
            }
        }
    }
}

}  // namespace resgen
