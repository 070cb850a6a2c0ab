#pragma once
// Text: a UI text with rich-text colour markup, laid out with a fixed, font-free metric so that sizes are the same on
// every machine: a character is 0.6 em wide (1 em for wide scripts: CJK, kana, Hangul, full-width forms), a line is
// 1.2 em times the line spacing high. Every character but a line break is drawn as one quad (six vertices); the mesh
// goes through the IMeshModifier components of the object each time it is built. With a shaper installed
// (TextShaper.h) the layout follows real fonts instead: one quad per drawn glyph, visual order left to right within
// a line, lines top to bottom.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

enum class TextAnchor : unsigned char {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode : unsigned char { Wrap, Overflow };
enum class VerticalWrapMode : unsigned char { Truncate, Overflow };
enum class FontStyle : unsigned char { Normal, Bold, Italic, BoldAndItalic };

// One character as drawn, after the markup was read.
struct DrawnCharacter {
    char32_t code = 0;
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Tags: <color=#RRGGBB[AA]> or <color=name> ... </color>, <b>, <i>, <size=N>, each closed by its end tag; names
    // and tags in any case. Anything else in angle brackets is shown as written.
    bool supportRichText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    std::string font;  // a font name for the drawing backend
    std::string language;  // for an installed shaper; empty: the device language

    // The characters to draw with their colours (line breaks included, as '\n').
    std::vector<DrawnCharacter> Parse() const;
    // The text without its markup.
    std::string plainText() const;
    // Unwrapped: the widest line; wrapped at the rectangle's width for the height.
    float preferredWidth() const;
    float preferredHeight() const;
    // Laid out in the rectangle (local space), then passed through the object's mesh modifiers.
    std::vector<UIVertex> BuildMesh() const;

    static float CharacterAdvance(char32_t code, int size);
    static float LineHeight(int size, float lineSpacing);

private:
    struct Line {
        std::vector<DrawnCharacter> chars;
        float width = 0.0f;
        int size = 0;
    };
    std::vector<Line> Layout(float wrapWidth) const;
    std::vector<ShapedLine> ShapedLayout(TextShaper& shaper, float wrapWidth) const;
    std::vector<UIVertex> FixedMesh(const Rect& area) const;
    std::vector<UIVertex> ShapedMesh(TextShaper& shaper, const Rect& area) const;
};

}  // namespace engine
