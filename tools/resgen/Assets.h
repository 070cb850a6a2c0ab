#pragma once

// The list of every picture and sound the game loads by path, and how each one is drawn or synthesised.

#include <string>
#include <vector>

#include "Glyphs.h"

namespace resgen {

// How a picture is laid out around its glyph.
enum class Art {
    Icon,       // the glyph alone on a clear background
    Disc,       // the glyph in white-accented form on a round plate of the accent colour
    Button,     // a raised rounded button in the main colour, glyph or label in the accent colour
    Bar,        // a progress bar: variant 0 the track, 1 the fill
    Frame,      // a rounded outline
    Backdrop,   // a vertical gradient with soft dots and, when given, a large faint glyph
    Card,       // a gift card with a stripe and its number
    Badge,      // a grade letter on a round badge
    Panel,      // a tall card in a grade colour
    Portrait,   // a skin picture: a character on a light tile
    Piece,      // a puzzle piece showing a skin and its number
    Fragment,   // a puzzle piece tinted for a gift, with the gift's glyph
    Banner,     // a ribbon with stars
    Flat,       // one colour
    AlphaRamp,  // white fading out from left to right
    Ring,       // a ring round the centre: variant 0 thick (a meter), 1 thin (a track)
};

struct ImageAsset {
    std::string path;  // resource path without extension; written as path + ".png"
    Art art;
    Glyph glyph;
    std::string main, accent;  // "#RRGGBB" or "#RRGGBBAA"
    int width, height;
    int variant = 0;
    std::string label;  // text drawn on cards, pieces, badges and buttons (digits and a few capitals)
    std::string use;    // the screen that shows it, for the listing
};

enum class Tone {
    Blip,   // one short decaying tone
    Sweep,  // a glide from f0 to f1
    Notes,  // a quick run of notes, semitones above f0
    Noise,  // a filtered noise burst with a falling tone under it
    Ticks,  // evenly spaced clicks; loops without a seam
    Music,  // the looping background music
};

struct SoundAsset {
    std::string name;  // written as "Audios/" + name + ".wav"
    Tone tone;
    float f0, f1;  // Hz
    float seconds;
    std::vector<int> notes;  // Notes: semitone offsets; Ticks: the click count in notes[0]
    std::string use;
};

std::vector<ImageAsset> Images();
std::vector<SoundAsset> Sounds();

}  // namespace resgen
