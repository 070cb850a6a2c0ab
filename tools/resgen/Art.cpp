/*
 * Turns one list entry into pixels. Paint makes a clear canvas of the entry's size, resolves the
 * two colours and lets the art kind choose which shapes to stack from back to front, so the order
 * of the calls is part of the picture. Sizes are shares of the width, height or shorter side,
 * apart from a few fixed pixel insets, which lets one recipe serve several resolutions. Border
 * reports the edges that must not stretch, and its shares have to match the corner radii Paint
 * uses.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace resgen {

namespace {

const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{40, 44, 60, 255};

// Gives a square measured from the shorter side, so a glyph keeps its proportions on a wide
// canvas. On 200 by 80 a share of 0.5 gives a side of 40 at (80, 20).
Box Centered(const Canvas& c, float share) {
    float side = std::min(c.Width(), c.Height()) * share;
    return {(c.Width() - side) / 2, (c.Height() - side) / 2, side};
}

// The fallback covers empty text only; text that is present but malformed gets the magenta of Hex.
Rgba Color(const std::string& text, Rgba fallback) {
    return text.empty() ? fallback : Hex(text.c_str());
}

// Deterministic scatter for background dots: a fixed integer hash, no random source.
std::uint32_t Hash(std::uint32_t v) {
    v ^= v >> 16;
    // Unsigned multiplication wraps, so a given input yields the same dots on every run.
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

void Frame(Canvas& c, float width, Rgba col) {
    // The inset is half the line width plus one pixel, which keeps the outer edge of the stroke
    // inside the canvas. A width of 5 puts the centre line at 3.5 and the edge at 1.
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height()), i = width / 2 + 1;
    c.Line(i, i, w - i, i, width, col);
    c.Line(w - i, i, w - i, h - i, width, col);
    c.Line(w - i, h - i, i, h - i, width, col);
    c.Line(i, h - i, i, i, width, col);
}

}  // namespace

Canvas Paint(const ImageAsset& a) {
    Canvas c(a.width, a.height);
    float w = static_cast<float>(a.width), h = static_cast<float>(a.height), m = std::min(w, h);
    Rgba main = Color(a.main, kWhite), accent = Color(a.accent, kWhite);
    switch (a.art) {
        case Art::Icon:
            DrawGlyph(c, a.glyph, Centered(c, 0.92f), main, accent, a.variant);
            break;
        case Art::Disc:
            c.Circle(w / 2, h / 2, m * 0.48f, Shade(accent, 0.8f));
            // The plate is smaller than the dark disc and sits slightly higher, so the rim shows
            // 0.015 of the size at the top and 0.045 at the bottom.
            c.Circle(w / 2, h / 2 - m * 0.015f, m * 0.45f, accent);
            // White details on a coloured glyph; a white glyph gets details in a darker plate colour.
            DrawGlyph(c, a.glyph, Centered(c, 0.62f), main,
                      main.r + main.g + main.b >= 740 ? Shade(accent, 0.6f) : kWhite, a.variant);
            break;
        case Art::Button: {
            // Border repeats this 0.35 for plain buttons; change both together, or the sliced
            // corners lose their shape.
            float r = h * 0.35f;
            c.RoundRect(0, 0, w, h, r, Shade(main, 0.72f));
            // The face stops a tenth of the height above the bottom, and the darker shape below it
            // shows there as a lip. The glyph is therefore centred in 0.9 of the height, not in
            // all of it.
            c.RoundRect(0, 0, w, h - h * 0.1f, r, main);
            c.RoundRect(w * 0.06f, h * 0.08f, w * 0.94f, h * 0.4f, r * 0.6f, WithAlpha(kWhite, 55));
            if (a.glyph != Glyph::None) {
                float side = h * 0.62f;
                DrawGlyph(c, a.glyph, {(w - side) / 2, (h * 0.9f - side) / 2, side}, accent, Shade(main, 0.6f),
                          a.variant);
            }
            if (!a.label.empty()) DrawText(c, a.label, w / 2, h * 0.45f, h * 0.4f, accent);
            break;
        }
        case Art::Bar:
            if (a.variant == 0) {
                c.RoundRect(0, 0, w, h, h / 2, Shade(main, 0.7f));
                // The radius shrinks by the same 3 pixels as the edges, so the rim has an even
                // width. At a height of 40 the radii are 20 and 17.
                c.RoundRect(3, 3, w - 3, h - 3, h / 2 - 3, main);
            } else {
                c.RoundRect(0, 0, w, h, h / 2, main);
                c.RoundRect(h * 0.3f, h * 0.12f, w - h * 0.3f, h * 0.42f, h * 0.15f, WithAlpha(kWhite, 80));
            }
            break;
        case Art::Frame:
            Frame(c, a.variant == 0 ? m * 0.05f : m * 0.09f, main);
            break;
        case Art::Backdrop:
            c.VerticalGradient(main, accent);
            for (int i = 0; i < 14; ++i) {
                // The variant shifts the hash input, which gives backdrops with different variants
                // different dots.
                std::uint32_t k = Hash(static_cast<std::uint32_t>(i * 7919 + a.variant * 104729 + 17));
                // One hash supplies three values: the last three decimal digits place x, the next
                // three place y, and the high bits pick the radius. For k = 1234567, x is 0.567 of
                // the width, y is 0.234 of the height and the radius is 0.05 of the shorter side.
                float x = static_cast<float>(k % 1000) / 1000 * w, y = static_cast<float>((k / 1000) % 1000) / 1000 * h;
                c.Circle(x, y, m * (0.04f + static_cast<float>((k >> 20) % 8) / 100), WithAlpha(kWhite, 45));
            }
            if (a.glyph != Glyph::None) {
                float side = m * 0.85f;
                DrawGlyph(c, a.glyph, {w - side - m * 0.08f, (h - side) / 2, side}, WithAlpha(kWhite, 110),
                          WithAlpha(kWhite, 70), a.variant);
            }
            break;
        case Art::Card: {
            c.RoundRect(0, 0, w, h, h * 0.16f, Shade(main, 0.8f));
            c.RoundRect(2, 2, w - 2, h - 2, h * 0.14f, main);
            // Gives one to three stripes in turn: variants 1, 2 and 3 get 2, 3 and 1.
            int stripes = a.variant % 3 + 1;
            for (int i = 0; i < stripes; ++i) {
                float x0 = w * (0.3f + 0.12f * i);
                c.Polygon({{x0, h - 2}, {x0 + h * 0.35f, 2}, {x0 + h * 0.5f, 2}, {x0 + h * 0.15f, h - 2}},
                          WithAlpha(kWhite, 50));
            }
            c.RoundRect(w * 0.07f, h * 0.3f, w * 0.2f, h * 0.62f, h * 0.05f, Hex("#FFD166"));
            c.Line(w * 0.07f, h * 0.46f, w * 0.2f, h * 0.46f, h * 0.03f, Shade(Hex("#FFD166"), 0.7f));
            DrawText(c, a.label, w * 0.76f, h * 0.5f, h * 0.42f, accent);
            break;
        }
        case Art::Badge:
            c.Circle(w / 2, h / 2, m * 0.47f, Shade(main, 0.75f));
            c.Circle(w / 2, h / 2, m * 0.42f, main);
            c.Ring(w / 2, h / 2, m * 0.34f, m * 0.37f, WithAlpha(accent, 120));
            DrawText(c, a.label, w / 2, h / 2, m * 0.4f, accent);
            break;
        case Art::Panel:
            // Border uses the same 0.08 of the width for panels.
            c.RoundRect(0, 0, w, h, w * 0.08f, Shade(main, 0.6f));
            c.RoundRect(w * 0.03f, w * 0.03f, w * 0.97f, h - w * 0.03f, w * 0.06f, main);
            c.Ellipse(w / 2, h * 0.15f, w * 0.4f, h * 0.1f, WithAlpha(kWhite, 45));
            for (int i = 0; i < 3; ++i) {
                float side = w * (0.16f - 0.03f * i);
                DrawGlyph(c, a.glyph, {w * (0.12f + 0.3f * i), h * (0.78f - 0.05f * i), side}, WithAlpha(accent, 90),
                          accent, 0);
            }
            break;
        case Art::Portrait:
            // A shade factor above 1 lightens: 1.75 moves the accent three quarters of the way to
            // white.
            c.RoundRect(0, 0, w, h, m * 0.12f, Shade(accent, 1.75f));
            DrawGlyph(c, Glyph::Face, {w * 0.08f, h * 0.06f, m * 0.86f}, main, accent, a.variant);
            break;
        case Art::Piece:
            DrawGlyph(c, Glyph::Puzzle, Centered(c, 1.0f), Shade(accent, 1.7f), Shade(accent, 1.3f), 0);
            DrawGlyph(c, Glyph::Face, {w * 0.2f, h * 0.24f, m * 0.52f}, main, accent, a.variant);
            c.Circle(w * 0.72f, h * 0.76f, m * 0.15f, kWhite);
            c.Ring(w * 0.72f, h * 0.76f, m * 0.13f, m * 0.15f, Shade(accent, 0.9f));
            DrawText(c, a.label, w * 0.72f, h * 0.76f, m * 0.12f, kInk);
            break;
        case Art::Fragment:
            DrawGlyph(c, Glyph::Puzzle, Centered(c, 1.0f), main, Shade(main, 0.75f), 0);
            c.Circle(w * 0.48f, h * 0.52f, m * 0.25f, Shade(main, 1.75f));
            DrawGlyph(c, a.glyph, {w * 0.31f, h * 0.35f, m * 0.34f}, main, accent, a.variant);
            break;
        case Art::Banner: {
            Rgba dark = Shade(main, 0.65f);
            // The fifth point lies inside the outer edge and cuts the notch of the ribbon tail.
            // Both tails are drawn before the body, which covers their inner ends.
            c.Polygon(
                {{0, h * 0.3f}, {w * 0.16f, h * 0.3f}, {w * 0.16f, h * 0.85f}, {0, h * 0.85f}, {w * 0.06f, h * 0.58f}},
                dark);
            c.Polygon(
                {{w, h * 0.3f}, {w * 0.84f, h * 0.3f}, {w * 0.84f, h * 0.85f}, {w, h * 0.85f}, {w * 0.94f, h * 0.58f}},
                dark);
            c.RoundRect(w * 0.1f, h * 0.15f, w * 0.9f, h * 0.75f, h * 0.08f, main);
            c.RoundRect(w * 0.12f, h * 0.2f, w * 0.88f, h * 0.36f, h * 0.05f, WithAlpha(kWhite, 50));
            float big = h * 0.56f, small = h * 0.32f;
            DrawGlyph(c, a.glyph, {(w - big) / 2, h * 0.17f, big}, accent, accent, 0);
            DrawGlyph(c, a.glyph, {w * 0.3f - small / 2, h * 0.29f, small}, accent, accent, 0);
            DrawGlyph(c, a.glyph, {w * 0.7f - small / 2, h * 0.29f, small}, accent, accent, 0);
            break;
        }
        case Art::Flat:
            c.Clear(main);
            break;
        case Art::Ring:
            c.Ring(w / 2, h / 2, m * (a.variant == 0 ? 0.36f : 0.46f), m * 0.49f, main);
            break;
        case Art::AlphaRamp:
            for (int x = 0; x < a.width; ++x) {
                // The first column is opaque and the last is clear; at a width of 64, column 31
                // gets 255 - 125 = 130. A single column stays opaque, and the test avoids a
                // division by zero.
                auto alpha = static_cast<std::uint8_t>(255 - (a.width > 1 ? x * 255 / (a.width - 1) : 0));
                // Strip edges fall on whole pixels, so neighbouring strips never blend into the
                // same column.
                c.RoundRect(static_cast<float>(x), 0, static_cast<float>(x + 1), h, 0, WithAlpha(main, alpha));
            }
            break;
    }
    return c;
}

std::array<int, 4> Border(const ImageAsset& a) {
    const float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
    // A glyph or label would be distorted by slicing, so such buttons report no border.
    if (a.art == Art::Button && a.glyph == Glyph::None && a.label.empty()) {
        // The corner radius, and the darker lip along the bottom.
        const int side = static_cast<int>(std::ceil(h * 0.35f)) + 1;
        return {side, side, side, side};
    }
    if (a.art == Art::Panel) {
        // Rounding up and adding a pixel keeps the whole curve inside the unscaled edge: a width
        // of 300 gives 24 + 1 = 25.
        const int side = static_cast<int>(std::ceil(w * 0.08f)) + 1;
        return {side, side, side, side};
    }
    return {0, 0, 0, 0};
}

}  // namespace resgen
