/*
 * Turns marked-up text into lines and then into quads, six vertices each. Parse reads the markup
 * into styled characters, and both layout paths start from it: Layout and FixedMesh with the fixed
 * metric, ShapedLayout and ShapedMesh when a shaper is installed. The preferred sizes measure with
 * the same layout and line-height functions as the mesh, so a change to one path's metric has to
 * stay shared between the two. Nothing is cached: each call parses and lays out again from the
 * current fields.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/crypto/Utf8.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // UTF-8 bytes can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ParseInt(std::string_view s, int& out) {
    // Six digits at most keep the sum well inside an int. Signs are refused too, so "<size=-3>" is
    // no known tag and is shown as written.
    if (s.empty() || s.size() > 6) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

// At size 20 a Latin letter advances 12 and a wide one 20. A negative size, possible through
// fontSize, counts as 0.
float Text::CharacterAdvance(char32_t code, int size) {
    const float em = static_cast<float>(size > 0 ? size : 0);
    return IsWide(code) ? em : em * 0.6f;
}

float Text::LineHeight(int size, float spacing) {
    return static_cast<float>(size > 0 ? size : 0) * 1.2f * spacing;
}

std::vector<DrawnCharacter> Text::Parse() const {
    std::vector<DrawnCharacter> out;
    // Colours and sizes are stacks whose bottom entry is the component's own value. The end tags
    // leave that entry in place, so back() is valid even after surplus end tags.
    std::vector<Color> colors{color};
    std::vector<int> sizes{fontSize};
    int bold = (fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    int italic = (fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    const std::string_view s = text;
    std::size_t i = 0;
    while (i < s.size()) {
        if (supportRichText && s[i] == '<') {
            const std::size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string tag = Lower(s.substr(i + 1, close - i - 1));
                // The same slice with its case kept: `tag` is for matching names, `raw` supplies
                // the colour value.
                const std::string_view raw = s.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                int n = 0;
                if (tag.rfind("color=", 0) == 0) {
                    std::string value(raw.substr(6));
                    // Matching quotes around the value are dropped, so "red" in single or double
                    // quotes reads like plain red.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front()) {
                        value = value.substr(1, value.size() - 2);
                    }
                    known = ColorUtility::TryParseHtmlString(value, c);
                    if (known) colors.push_back(c);
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = bold > 0 ? bold - 1 : 0;
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = italic > 0 ? italic - 1 : 0;
                } else if (tag.rfind("size=", 0) == 0 && ParseInt(std::string_view(tag).substr(5), n)) {
                    sizes.push_back(n);
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    known = false;
                }
                // An unknown tag falls through, so just its '<' is drawn and reading goes on right
                // behind it. In "<a<b>" the first try sees "a<b" and fails; '<' and 'a' are drawn,
                // then "<b>" is taken as a tag.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Moves `i` past the code point it reads; the loop relies on this to get on.
        const char32_t code = crypto::NextCodePoint(s, i);
        // Dropping '\r' makes "\r\n" a single line break.
        if (code == '\r') continue;
        out.push_back({code, colors.back(), sizes.back(), bold > 0, italic > 0});
    }
    return out;
}

std::string Text::plainText() const {
    std::string out;
    for (const auto& c : Parse()) crypto::AppendUtf8(out, c.code);
    return out;
}

std::vector<Text::Line> Text::Layout(float wrapWidth) const {
    // Starting with one line gives empty text a line, and so a height.
    std::vector<Line> lines(1);
    const bool wrap = wrapWidth > 0.0f;
    for (const DrawnCharacter& c : Parse()) {
        if (c.code == '\n') {
            lines.emplace_back();
            continue;
        }
        const float adv = CharacterAdvance(c.code, c.size);
        Line* line = &lines.back();
        // A space that overflows stays at the end of its line, where the break drops its room; the next word starts
        // the next line.
        if (wrap && c.code != ' ' && !line->chars.empty() && line->width + adv > wrapWidth + 1e-3f) {
            // Break after the last space when the line has one, so words move whole.
            Line next;
            auto lastSpace = std::find_if(line->chars.rbegin(), line->chars.rend(),
                                          [](const DrawnCharacter& d) { return d.code == ' '; });
            // With wrapWidth 30 and size 10, "ab cde" overflows at 'e' (30 + 6). The line keeps
            // "ab ", and "cd" moves to the next line with width 12 before 'e' joins it. When the
            // line has no space, or its last character is one, nothing moves and the new character
            // starts the next line alone.
            if (lastSpace != line->chars.rend() && lastSpace != line->chars.rbegin()) {
                // base() of a reverse iterator points one past the space, so the space itself
                // stays on the old line.
                auto cut = lastSpace.base();
                next.chars.assign(cut, line->chars.end());
                line->chars.erase(cut, line->chars.end());
                for (const auto& d : next.chars) next.width += CharacterAdvance(d.code, d.size);
            }
            // The breaking spaces at the end take no room: alignment and width ignore them. They stay in the
            // stream (drawn blank), so quads still follow the characters one to one.
            line->width = 0.0f;
            std::size_t used = line->chars.size();
            while (used > 0 && line->chars[used - 1].code == ' ') --used;
            for (std::size_t k = 0; k < used; ++k) line->width += CharacterAdvance(line->chars[k].code, line->chars[k].size);
            lines.push_back(std::move(next));
            // Taken again because push_back may have reallocated `lines`, leaving the old pointer
            // dangling.
            line = &lines.back();
        }
        line->chars.push_back(c);
        line->width += adv;
    }
    for (Line& line : lines) {
        line.size = fontSize;
        // The largest character sets the line's size, with fontSize as the floor: a line wholly in
        // a smaller size keeps the normal height.
        for (const auto& c : line.chars) line.size = std::max(line.size, c.size);
    }
    return lines;
}

// Cuts the parsed characters into paragraphs at '\n', as shaping works on one paragraph at a time,
// and joins neighbours of equal style into one run. Each paragraph may come back as several
// wrapped lines.
std::vector<ShapedLine> Text::ShapedLayout(TextShaper& shaper, float wrapWidth) const {
    std::vector<ShapedLine> lines;
    ParagraphRequest request;
    request.wrapWidth = wrapWidth;
    request.lineSpacing = lineSpacing;
    request.language = language;
    const auto flush = [&] {
        std::vector<ShapedLine> shaped = shaper.Shape(request);
        // An empty paragraph still has to take up a line, so blank lines in the text keep their
        // height.
        if (shaped.empty()) shaped.emplace_back();
        for (ShapedLine& line : shaped) lines.push_back(std::move(line));
        request.runs.clear();
    };
    for (const DrawnCharacter& c : Parse()) {
        if (c.code == '\n') {
            flush();
            continue;
        }
        TextRun* run = request.runs.empty() ? nullptr : &request.runs.back();
        if (run == nullptr || run->size != c.size || run->bold != c.bold || run->italic != c.italic ||
            !(run->color == c.color)) {
            request.runs.push_back({{}, c.color, c.size, c.bold, c.italic});
            run = &request.runs.back();
        }
        run->text.push_back(c.code);
    }
    // Shapes what follows the last '\n', even when that is empty: "a\n" gives two lines here as it
    // does in Layout.
    flush();
    return lines;
}

namespace {
// The top of a block of lines `total` high in `area`, by the anchor's row.
float BlockTop(TextAnchor alignment, const Rect& area, float total) {
    // The anchors are numbered row by row, three to a row, so LowerCenter (7) gives row 2 here and
    // column 1 with % 3 in the mesh functions. The y axis points up: a block 40 high centred in an
    // area from 0 to 100 has its top at 70.
    const int row = static_cast<int>(alignment) / 3;
    if (row == 1) return area.yMax() - (area.height - total) / 2.0f;
    if (row == 2) return area.yMin() + total;
    return area.yMax();
}

float ShapedLineHeight(const ShapedLine& line, int fontSize, float spacing) {
    float size = static_cast<float>(fontSize);
    for (const ShapedGlyph& g : line.glyphs) size = std::max(size, g.size);
    // Fonts taller than 1.2 em stretch the line: at size 20 the floor is 24, while an ascent of 20
    // and a descent of 6 give 26.
    return std::max(size * 1.2f, line.ascent + line.descent) * spacing;
}
}  // namespace

std::vector<UIVertex> Text::ShapedMesh(TextShaper& shaper, const Rect& area) const {
    const float wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? area.width : 0.0f;
    const std::vector<ShapedLine> lines = ShapedLayout(shaper, wrapWidth);
    float total = 0.0f;
    for (const ShapedLine& line : lines) total += ShapedLineHeight(line, fontSize, lineSpacing);
    const int column = static_cast<int>(alignment) % 3;
    float top = BlockTop(alignment, area, total);
    std::vector<UIVertex> stream;
    for (const ShapedLine& line : lines) {
        const float height = ShapedLineHeight(line, fontSize, lineSpacing);
        // Left and right mean the paragraph's start and end.
        int side = column;
        if (line.rightToLeft && column != 1) side = 2 - column;
        float x = area.xMin();
        if (side == 1) x = area.xMin() + (area.width - line.width) / 2.0f;
        if (side == 2) x = area.xMax() - line.width;
        // The room left over by ascent and descent is split evenly above and below. With height
        // 24, ascent 15 and descent 5, 2 units go above and the baseline lies 17 under the top.
        const float baseline = top - (height - line.ascent - line.descent) / 2.0f - line.ascent;
        for (const ShapedGlyph& g : line.glyphs) {
            float x0 = x + g.penX + g.xOffset + g.inkX;
            float y0 = baseline + g.yOffset + g.inkY;
            float w = g.inkWidth, h = g.inkHeight;
            GlyphRef ref{g.face, g.glyph, g.size, g.syntheticBold, g.syntheticItalic};
            if (w <= 0.0f || h <= 0.0f) {
                // Blank glyphs keep their quad (the stream follows the glyphs) over their advance, drawing nothing.
                ref.face = 0;
                x0 = x + g.penX;
                y0 = baseline;
                w = g.advance;
                h = 0.0f;
            }
            UIVertex tl{{x0, y0 + h, 0.0f}, g.color, {0.0f, 1.0f}, ref};
            UIVertex tr{{x0 + w, y0 + h, 0.0f}, g.color, {1.0f, 1.0f}, ref};
            UIVertex br{{x0 + w, y0, 0.0f}, g.color, {1.0f, 0.0f}, ref};
            UIVertex bl{{x0, y0, 0.0f}, g.color, {0.0f, 0.0f}, ref};
            // Two triangles per quad, tl-tr-br and br-bl-tl. FixedMesh uses the same order, so
            // mesh modifiers see one vertex layout from both paths.
            stream.insert(stream.end(), {tl, tr, br, br, bl, tl});
        }
        top -= height;
    }
    return stream;
}

float Text::preferredWidth() const {
    if (TextShaper* shaper = TextShaper::installed()) {
        float w = 0.0f;
        // A wrap width of 0 turns wrapping off, so lines end at the text's own breaks.
        for (const ShapedLine& line : ShapedLayout(*shaper, 0.0f)) w = std::max(w, line.width);
        return w;
    }
    float w = 0.0f;
    for (const Line& line : Layout(0.0f)) w = std::max(w, line.width);
    return w;
}

float Text::preferredHeight() const {
    float wrapWidth = 0.0f;
    // The height depends on the rectangle's current width, so that width has to be settled before
    // this is asked. With Overflow, or without a rectangle, the text is measured unwrapped.
    if (horizontalOverflow == HorizontalWrapMode::Wrap) {
        if (RectTransform* rt = rectTransform()) wrapWidth = rt->rect().width;
    }
    float h = 0.0f;
    if (TextShaper* shaper = TextShaper::installed()) {
        for (const ShapedLine& line : ShapedLayout(*shaper, wrapWidth)) h += ShapedLineHeight(line, fontSize, lineSpacing);
        return h;
    }
    for (const Line& line : Layout(wrapWidth)) h += LineHeight(line.size, lineSpacing);
    return h;
}

std::vector<UIVertex> Text::BuildMesh() const {
    Rect area;
    if (RectTransform* rt = rectTransform()) area = rt->rect();
    std::vector<UIVertex> stream;
    if (TextShaper* shaper = TextShaper::installed()) {
        stream = ShapedMesh(*shaper, area);
    } else {
        stream = FixedMesh(area);
    }
    VertexHelper vh(std::move(stream));
    if (gameObject() != nullptr) {
        // Modifiers run in component order on the same helper, each working on what the one before
        // left behind. Dead components and disabled behaviours are passed over.
        for (const auto& component : gameObject()->components()) {
            auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (modifier == nullptr || !component->IsAlive()) continue;
            if (behaviour != nullptr && !behaviour->isActiveAndEnabled()) continue;
            modifier->ModifyMesh(vh);
        }
    }
    return vh.stream();
}

std::vector<UIVertex> Text::FixedMesh(const Rect& area) const {
    const float wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? area.width : 0.0f;
    const std::vector<Line> lines = Layout(wrapWidth);
    float total = 0.0f;
    for (const Line& line : lines) total += LineHeight(line.size, lineSpacing);
    const int column = static_cast<int>(alignment) % 3;
    float top = BlockTop(alignment, area, total);

    std::vector<UIVertex> stream;
    for (const Line& line : lines) {
        const float height = LineHeight(line.size, lineSpacing);
        float x = area.xMin();
        if (column == 1) x = area.xMin() + (area.width - line.width) / 2.0f;
        if (column == 2) x = area.xMax() - line.width;
        for (const DrawnCharacter& c : line.chars) {
            const float adv = CharacterAdvance(c.code, c.size);
            const float y1 = top - (height - static_cast<float>(c.size)) / 2.0f;
            const float y0 = y1 - static_cast<float>(c.size);
            const Color drawn = c.color;
            UIVertex tl{{x, y1, 0.0f}, drawn, {0.0f, 1.0f}, {}};
            UIVertex tr{{x + adv, y1, 0.0f}, drawn, {1.0f, 1.0f}, {}};
            UIVertex br{{x + adv, y0, 0.0f}, drawn, {1.0f, 0.0f}, {}};
            UIVertex bl{{x, y0, 0.0f}, drawn, {0.0f, 0.0f}, {}};
            // Trailing spaces get quads as well, though line.width leaves them out, so in a
            // right-aligned line they reach past the area's edge.
            stream.insert(stream.end(), {tl, tr, br, br, bl, tl});
            x += adv;
        }
        top -= height;
    }
    return stream;
}

}  // namespace engine
