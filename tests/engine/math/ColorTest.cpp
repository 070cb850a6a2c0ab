/*
 * Covers colour text in both directions and the evaluation of gradients. Parsing cases run as a
 * parameterised suite and are compared as bytes, which avoids float rounding; rejected texts are
 * checked separately, together with the untouched output. Gradient tests set colour and alpha
 * keys, then sample before, between and after them. MinMaxGradient is sampled last, on top of the
 * same gradients.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/math/ColorUtility.h"
#include "engine/math/Gradient.h"
#include "engine/math/MinMaxGradient.h"

namespace engine {
namespace {

struct ParseCase {
    const char* text;
    Color32 want;
};

class HtmlColourParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HtmlColourParse, reads_hex_forms_and_names) {
    // Starts as a colour that most cases do not expect, so an output that was never written would
    // show up.
    Color c = Color::clear();
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(GetParam().text, c)) << GetParam().text;
    EXPECT_EQ(Color32(c), GetParam().want) << GetParam().text;
}

// In the short forms each digit is doubled: #F80 is FF 88 00, or 255, 136, 0, and a fourth digit c
// gives CC, or 204. Without alpha digits the result is opaque. Names ignore case.
INSTANTIATE_TEST_SUITE_P(
    Valid, HtmlColourParse,
    ::testing::Values(ParseCase{"#F80", {255, 136, 0, 255}}, ParseCase{"#f80c", {255, 136, 0, 204}},
                      ParseCase{"#FF8000", {255, 128, 0, 255}}, ParseCase{"#ff800080", {255, 128, 0, 128}},
                      ParseCase{"#00000000", {0, 0, 0, 0}}, ParseCase{"red", {255, 0, 0, 255}},
                      ParseCase{"Cyan", {0, 255, 255, 255}}, ParseCase{"darkblue", {0, 0, 160, 255}},
                      ParseCase{"lightblue", {173, 216, 230, 255}}, ParseCase{"grey", {128, 128, 128, 255}},
                      ParseCase{"orange", {255, 165, 0, 255}}, ParseCase{"brown", {165, 42, 42, 255}},
                      ParseCase{"green", {0, 128, 0, 255}}, ParseCase{"lime", {0, 255, 0, 255}},
                      ParseCase{"magenta", {255, 0, 255, 255}}, ParseCase{"teal", {0, 128, 128, 255}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        // Test names may hold only letters, digits and underscores, so # is spelled out: #F80
        // becomes hash_F80.
        std::string name;
        for (const char* p = info.param.text; *p; ++p) name += *p == '#' ? std::string("hash_") : std::string(1, *p);
        return name;
    });

TEST(HtmlColourParseInvalid, refuses_and_leaves_colour_unchanged) {
    // Covers a missing #, digit counts other than 3, 4, 6 and 8, characters that are not hex, and
    // stray spaces. A name must match as a whole, and gray is not known although grey is.
    for (const char* text : {"", "#", "FF8000", "#FF800", "#FF80000", "#FF8000001", "#GG0000", "#FF 000",
                             " #FF0000", "reddish", "gray", "#-12"}) {
        Color c(0.25f, 0.5f, 0.75f, 1.0f);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, c)) << text;
        EXPECT_EQ(c, Color(0.25f, 0.5f, 0.75f, 1.0f)) << text;
    }
}

TEST(HtmlColourWrite, six_upper_case_digits_with_clamping) {
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    // 2 and -1 are clamped to FF and 00; 0.0392157 * 255 is 10, or 0A.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.0392157f)), "FF000A");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 1, 0.5f)), "0000FF80");
    // Parsing what was written gives the same bytes back.
    Color32 original{18, 52, 171, 255};
    Color c;
    // The RGB form drops alpha and parsing fills in 255, so the round trip holds only for an
    // opaque original.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGB(original), c));
    EXPECT_EQ(Color32(c), original);
}

TEST(GradientTest, blends_colour_and_alpha_keys_separately) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::white());
    // Keys are given out of order on purpose; the samples below expect them sorted by time.
    g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {{1.0f, 0.0f}, {0.6f, 0.5f}, {0.0f, 1.0f}});
    EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
    // Colour is a quarter of the way from red to blue, while alpha is halfway from 1 at time 0 to
    // 0.6 at 0.5, giving 0.8.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.8f));
    EXPECT_EQ(g.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0.3f));
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
    g.mode = GradientMode::Fixed;
    // Fixed mode takes the next key at or after the time instead of blending: blue at 1 and alpha
    // 0.6 at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0.6f));
    // Editing alpha keys leaves the colour keys alone.
    std::vector<GradientAlphaKey> alphas = g.alphaKeys();
    for (auto& k : alphas) k.alpha *= 0.5f;
    g.SetAlphaKeys(alphas);
    // In sorted order the middle key is the 0.6 one, now halved.
    EXPECT_FLOAT_EQ(g.alphaKeys()[1].alpha, 0.3f);
    EXPECT_EQ(g.colorKeys().size(), 2u);
}

// A NaN time (0/0 of an empty lifetime) or a NaN key time reads the first key instead of the slot before the keys.
TEST(GradientTest, not_a_number_reads_the_first_key) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Gradient g;
    g.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{0.5f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_EQ(g.Evaluate(nan), Color(1, 0, 0, 0.5f));
    g.SetKeys({{Color::green(), nan}, {Color::blue(), 1.0f}}, {{0.25f, nan}, {1.0f, 1.0f}});
    EXPECT_EQ(g.Evaluate(0.5f), Color(0, 1, 0, 0.25f));
}

TEST(MinMaxGradientTest, each_mode_evaluates) {
    EXPECT_EQ(MinMaxGradient(Color::red()).Evaluate(0.5f), Color::red());
    // The second argument chooses the point between the two colours; the first is the time.
    EXPECT_EQ(MinMaxGradient(Color::black(), Color::white()).Evaluate(0, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    Gradient fade;
    fade.SetAlphaKeys({{1, 0}, {0, 1}});
    EXPECT_FLOAT_EQ(MinMaxGradient(fade).Evaluate(0.25f).a, 0.75f);
}

}  // namespace
}  // namespace engine
