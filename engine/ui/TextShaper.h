#pragma once
// The text-layout seam: `Text` and `TextMesh` lay out through the installed shaper when there is one (the desktop
// host installs one that shapes with real fonts), else through the fixed, font-free metric, so headless runs get
// the same sizes on every machine. Process-wide, main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of a paragraph's text in one style, after the markup was read (tags are never shaped).
struct TextRun {
    std::u32string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

struct ParagraphRequest {
    std::vector<TextRun> runs;  // no line breaks inside: one paragraph
    float wrapWidth = 0.0f;     // 0: no wrapping
    float lineSpacing = 1.0f;
    std::string language;       // "ar", "ja", a table column ("jp", "vn"); empty: the shaper's default
};

// One glyph as placed. Positions in layout units (the text's font size is its em), y up from the baseline.
struct ShapedGlyph {
    std::uint32_t face = 0;   // the shaper's face number; 0: nothing to draw (spaces, joiners)
    std::uint32_t glyph = 0;  // glyph id in that face
    std::uint32_t clusterBegin = 0, clusterEnd = 0;  // code points of the paragraph, logical order
    float penX = 0.0f;        // from the line's left edge
    float xOffset = 0.0f, yOffset = 0.0f, advance = 0.0f;
    // The ink box relative to the pen (left, bottom, width, height); empty for blank glyphs.
    float inkX = 0.0f, inkY = 0.0f, inkWidth = 0.0f, inkHeight = 0.0f;
    float size = 0.0f;        // em the glyph was shaped at
    bool syntheticBold = false, syntheticItalic = false;
    bool missing = false;  // no face has the character: left out
    Color color;
};

// Glyphs in visual order, left to right.
struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0.0f;  // without the spaces the break dropped
    float ascent = 0.0f;
    float descent = 0.0f;  // positive, below the baseline
    bool rightToLeft = false;  // the paragraph's direction
};

class TextShaper {
  public:
    virtual ~TextShaper() = default;
    virtual std::vector<ShapedLine> Shape(const ParagraphRequest& request) = 0;

    // The one installed (null: the fixed metric).
    static TextShaper* installed();
    static void Install(std::shared_ptr<TextShaper> shaper);
};

}  // namespace engine
