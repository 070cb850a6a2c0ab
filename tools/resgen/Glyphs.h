#pragma once

// Icon drawings made of flat shapes. Each glyph fills a square box; `main` and `accent` are its two colours and
// `variant` picks among the looks of glyphs that come in several (launchers, faces).

#include <string>

#include "Canvas.h"

namespace resgen {

enum class Glyph {
    None,
    Coin,
    Coins,
    Cash,
    CashPile,
    Diamond,
    DiamondPile,
    Chest,
    ChestOpen,
    Gift,
    Lock,
    ArrowLeft,
    ArrowRight,
    Gear,
    Check,
    Cross,
    Play,
    SpeakerOn,
    SpeakerOff,
    VibrateOn,
    VibrateOff,
    Star,
    Heart,
    Bulb,
    Undo,
    Snowflake,
    Refresh,
    Trophy,
    Crown,
    Kite,
    Cat,
    Map,
    Lamp,
    Egg,
    MusicBox,
    Skip,
    Launcher,
    Puzzle,
    Face,
    Planet,
};

struct Box {
    float x, y, s;  // top-left corner and side, in pixels
};

void DrawGlyph(Canvas& canvas, Glyph glyph, Box box, Rgba main, Rgba accent, int variant);

// Stroke text for the few characters the art needs: digits, "A", "B", "C", "S", "P" and "M".
void DrawText(Canvas& canvas, const std::string& text, float cx, float cy, float height, Rgba c);

}  // namespace resgen
