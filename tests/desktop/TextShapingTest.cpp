#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/crypto/Utf8.h"
#include "engine/desktop/FontShaper.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::desktoptest {
namespace {

using desktop::FontShaper;

std::u32string U32(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) out.push_back(crypto::NextCodePoint(utf8, i));
    return out;
}

ParagraphRequest Request(const std::string& text, const std::string& language, float wrap = 0.0f) {
    ParagraphRequest r;
    r.runs.push_back({U32(text), Color::white(), 40, false, false});
    r.language = language;
    r.wrapWidth = wrap;
    return r;
}

// Glyphs of one unwrapped line, left to right.
std::vector<ShapedGlyph> Line(FontShaper& shaper, const std::string& text, const std::string& language) {
    const auto lines = shaper.Shape(Request(text, language));
    return lines.empty() ? std::vector<ShapedGlyph>{} : lines.front().glyphs;
}

// The left edge of the glyphs whose cluster starts within [from, to) code points.
float LeftOf(const std::vector<ShapedGlyph>& glyphs, std::uint32_t from, std::uint32_t to) {
    float x = 1e9f;
    for (const ShapedGlyph& g : glyphs) {
        if (g.clusterBegin >= from && g.clusterBegin < to) x = std::min(x, g.penX);
    }
    return x;
}

class ShapingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (FontShaper("en").Shape(Request("a", "en")).empty()) GTEST_SKIP() << "no font library";
    }
    FontShaper shaper{"en"};
};

TEST_F(ShapingTest, RightToLeftAndJoining) {
    // The level number stays left of the Arabic words; the amount reads left to right.
    {
        const auto g = Line(shaper, "المستوى 12", "ar");
        EXPECT_LT(LeftOf(g, 8, 10), LeftOf(g, 0, 7));
        EXPECT_LT(LeftOf(g, 8, 9), LeftOf(g, 9, 10)) << "1 left of 2";
    }
    {
        // (The bidi algorithm puts "$" after the digits that follow Arabic letters: they are Arabic numbers.)
        const auto g = Line(shaper, "ربحت $1.50 اليوم", "ar");
        EXPECT_LT(LeftOf(g, 6, 7), LeftOf(g, 8, 9)) << "1 left of 5";
        EXPECT_LT(LeftOf(g, 8, 9), LeftOf(g, 9, 10)) << "5 left of 0";
        EXPECT_GT(LeftOf(g, 0, 4), LeftOf(g, 6, 10)) << "the first word at the right";
    }
    // A joining letter's medial form is not its isolated one.
    {
        const auto isolated = Line(shaper, "ب", "ar");
        const auto word = Line(shaper, "ببب", "ar");
        ASSERT_EQ(isolated.size(), 1u);
        ASSERT_EQ(word.size(), 3u);
        EXPECT_NE(word[1].glyph, isolated[0].glyph);
    }
    // Lam-alef: one glyph for a two-character cluster.
    {
        const auto g = Line(shaper, "لا", "ar");
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].clusterBegin, 0u);
        EXPECT_EQ(g[0].clusterEnd, 2u);
    }
    // Before a non-joiner a Persian letter takes its word-end form; the non-joiner draws nothing.
    {
        const auto joined = Line(shaper, "می", "fa");
        const auto broken = Line(shaper, "م\u200Cی", "fa");
        const auto alone = Line(shaper, "م", "fa");
        ASSERT_FALSE(alone.empty());
        const auto first = [](const std::vector<ShapedGlyph>& g) {
            return *std::find_if(g.begin(), g.end(), [](const ShapedGlyph& x) { return x.clusterBegin == 0; });
        };
        EXPECT_EQ(first(broken).glyph, alone[0].glyph);
        EXPECT_NE(first(joined).glyph, alone[0].glyph);
        for (const ShapedGlyph& g : broken) {
            if (g.clusterBegin == 1) {
                EXPECT_EQ(g.face, 0u) << "the non-joiner has no ink";
            }
        }
    }
    // Brackets mirror in a right-to-left paragraph: "(5)" shows the glyph of ")" at the left.
    {
        const auto ltr = Line(shaper, "(5)", "en");
        const auto rtl = Line(shaper, "(5)", "ar");
        ASSERT_EQ(rtl.size(), 3u);
        ASSERT_EQ(ltr.size(), 3u);
        EXPECT_EQ(rtl[0].clusterBegin, 2u);
        EXPECT_EQ(rtl[0].glyph, ltr[0].glyph) << "the closing bracket drawn as an opening one";
    }
    // A colour tag inside an Arabic word changes no glyph.
    {
        ParagraphRequest r = Request("سل", "ar");
        r.runs = {{U"س", Color::white(), 40, false, false}, {U"ل", Color(1, 0, 0, 1), 40, false, false}};
        const auto plain = Line(shaper, "سل", "ar");
        const auto coloured = shaper.Shape(r).front().glyphs;
        ASSERT_EQ(plain.size(), coloured.size());
        for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(plain[i].glyph, coloured[i].glyph);
    }
}

TEST_F(ShapingTest, ComplexScripts) {
    // The pre-base vowel sign is drawn left of its consonant.
    struct Case {
        const char* text;
        const char* consonant;
        const char* language;
    };
    for (const Case c : {Case{"कि", "क", "hi"}, Case{"কি", "ক", "bn"}, Case{"ကေ", "က", "my"}}) {
        const auto g = Line(shaper, c.text, c.language);
        const auto k = Line(shaper, c.consonant, c.language);
        ASSERT_GE(g.size(), 2u) << c.text;
        ASSERT_EQ(k.size(), 1u) << c.text;
        EXPECT_NE(g.front().glyph, k[0].glyph) << c.text;
        EXPECT_EQ(g.back().glyph, k[0].glyph) << c.text;
    }
    // Thai marks above take no advance.
    {
        const auto g = Line(shaper, "ที่", "th");
        const auto base = Line(shaper, "ท", "th");
        ASSERT_EQ(g.size(), 3u);
        float width = 0;
        for (const auto& x : g) width += x.advance;
        EXPECT_NEAR(width, base[0].advance, 0.01f);
    }
    // Nastaliq moves glyphs vertically.
    {
        const auto g = Line(shaper, "خوش آمدید", "ur");
        EXPECT_TRUE(std::any_of(g.begin(), g.end(), [](const ShapedGlyph& x) { return x.yOffset != 0.0f; }));
        EXPECT_NE(shaper.FaceFamily(g.front().face).find("Nastaliq"), std::string::npos);
    }
}

TEST_F(ShapingTest, Wrapping) {
    const auto lineStarts = [](const std::vector<ShapedLine>& lines, const std::u32string& text) {
        std::vector<char32_t> starts;
        for (const ShapedLine& line : lines) {
            std::uint32_t first = UINT32_MAX;
            for (const auto& g : line.glyphs) first = std::min(first, g.clusterBegin);
            if (first < text.size()) starts.push_back(text[first]);
        }
        return starts;
    };
    // Japanese: between characters, never before "。" or "、".
    {
        const std::string jp = "きょうは、いいてんきです。あしたもはれるでしょう。";
        for (float width : {80.0f, 120.0f, 200.0f, 240.0f, 330.0f}) {
            const auto lines = shaper.Shape(Request(jp, "jp", width));
            EXPECT_GT(lines.size(), 1u);
            for (char32_t c : lineStarts(lines, U32(jp))) {
                EXPECT_NE(c, U'。') << width;
                EXPECT_NE(c, U'、') << width;
            }
        }
    }
    // Thai breaks at word boundaries: each line starts a dictionary word.
    {
        const std::string th = "ยินดีต้อนรับสู่เกมของเรา";
        const auto lines = shaper.Shape(Request(th, "th", 150.0f));
        EXPECT_GT(lines.size(), 1u);
        const std::u32string t = U32(th);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::uint32_t first = UINT32_MAX;
            for (const auto& g : lines[i].glyphs) first = std::min(first, g.clusterBegin);
            const std::u32string rest = t.substr(first);
            EXPECT_TRUE(rest.rfind(U"ต้อนรับ", 0) == 0 || rest.rfind(U"สู่", 0) == 0 || rest.rfind(U"เกม", 0) == 0 ||
                        rest.rfind(U"ของ", 0) == 0 || rest.rfind(U"เรา", 0) == 0 || rest.rfind(U"รับ", 0) == 0)
                << "line " << i;
        }
    }
    // Myanmar has no spaces: lines break between clusters only.
    {
        const std::string my = "ကြိုဆိုပါတယ်ကြိုဆိုပါတယ်ကြိုဆိုပါတယ်";
        const auto lines = shaper.Shape(Request(my, "my", 100.0f));
        EXPECT_GT(lines.size(), 1u);
        const auto whole = Line(shaper, my, "my");
        std::set<std::uint32_t> clusters;
        for (const auto& g : whole) clusters.insert(g.clusterBegin);
        for (const ShapedLine& line : lines) {
            std::uint32_t first = UINT32_MAX;
            for (const auto& g : line.glyphs) first = std::min(first, g.clusterBegin);
            EXPECT_TRUE(clusters.count(first));
        }
    }
    // A wrapped right-to-left paragraph: the first word at the right of the first line; quads left to right.
    {
        const auto lines = shaper.Shape(Request("أهلًا بك في اللعبة الجديدة اليوم", "ar", 200.0f));
        ASSERT_GT(lines.size(), 1u);
        const auto& first = lines.front().glyphs;
        EXPECT_GT(LeftOf(first, 0, 5), LeftOf(first, 6, 8));
        for (const ShapedLine& line : lines) {
            for (std::size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GE(line.glyphs[i].penX, line.glyphs[i - 1].penX);
        }
    }
}

// Every text of the language table in its column's language: no notdef after fallback, ink for every visible one.
TEST_F(ShapingTest, LanguageTableDrawsWithoutMissingGlyphs) {
    std::ifstream in(std::string(WK_SOURCE_DIR) + "/resources/Table/table/LangRescous.json");
    ASSERT_TRUE(in) << "language table";
    const auto table = nlohmann::json::parse(in);
    std::map<std::string, FontShaper> shapers;
    int checked = 0;
    for (const auto& row : table["list"]) {
        for (const auto& [column, value] : row.items()) {
            if (column == "index" || column == "des" || !value.is_string()) continue;
            auto [it, added] = shapers.try_emplace(column, column);
            // Through the text's own markup reader, as the views show them (colour tags around numbers).
            Text text;
            text.text = "<color=#D7342D><b>12</b></color> " + value.get<std::string>();
            text.fontSize = 30;
            std::vector<TextRun> runs;
            for (const DrawnCharacter& c : text.Parse()) {
                if (c.code == U'\n') continue;
                if (runs.empty() || runs.back().bold != c.bold) runs.push_back({{}, c.color, c.size, c.bold, c.italic});
                runs.back().text.push_back(c.code);
            }
            ParagraphRequest r;
            r.runs = runs;
            r.wrapWidth = 300;
            for (const ShapedLine& line : it->second.Shape(r)) {
                for (const ShapedGlyph& g : line.glyphs) {
                    EXPECT_FALSE(g.missing) << column << " row " << row["index"] << " at " << g.clusterBegin;
                    if (g.face == 0) continue;
                    EXPECT_NE(g.glyph, 0u) << column << " row " << row["index"];
                    const auto bitmap = it->second.Rasterise({g.face, g.glyph, g.size, false, false}, 24);
                    EXPECT_TRUE(bitmap.has_value()) << column << " row " << row["index"];
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 21 * 100);
}

TEST_F(ShapingTest, BrokenInputAndFaces) {
    // A face file that does not load: one line, the next face is used.
    const std::string broken = ::testing::TempDir() + "/broken.ttf";
    std::ofstream(broken) << "not a font";
    FontShaper bad("en");
    bad.OverrideFaceFile("Noto Sans", broken);
    const auto g = Line(bad, "Hello", "en");
    ASSERT_EQ(g.size(), 5u);
    for (const auto& x : g) EXPECT_NE(bad.FaceFamily(x.face), "Noto Sans");
    // A long text and broken UTF-8 do not crash.
    Text text;
    text.text = std::string(100000, 'a') + "\xff\xfe" + "\xe2\x82";
    EXPECT_FALSE(shaper.Shape(Request(text.plainText(), "en", 500.0f)).empty());
    EXPECT_FALSE(shaper.Shape(Request("abc", "en", 0.001f)).empty());
}

}  // namespace
}  // namespace engine::desktoptest

#endif
