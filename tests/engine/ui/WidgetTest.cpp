/*
 * Checks text, image, slider, toggle, input field and skeleton widgets against values that can be
 * worked out by hand. The text tests run strings through parsing, measuring and mesh building,
 * then compare characters, pixels and vertices. The interactive widgets are driven by taps or
 * typed text that pass from the host through the event system, and listeners capture what the
 * widgets report. Several tests carry state from one step to the next, so their steps can't be
 * reordered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/crypto/Utf8.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"

namespace engine::uitest {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xF2851C gives 242/255, 133/255 and
// 28/255.
Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// A tag that isn't understood stays as ordinary characters with a colour entry each:
// "<color=#zz>q" has 11 + 1 = 12 entries, all white, though the closing tag after it is still
// removed. Tag and colour names match in either case, and the named green is 0x008000. An
// eight-digit colour ends in its alpha, so 80 gives 128/255.
TEST_F(UiTest, rich_text_markup_colours_characters_and_unknown_tags_stay_visible) {
    struct Row {
        const char* text;
        const char* plain;
        std::vector<Color> colors;
    };
    const Color w = Color::white();
    const Row rows[] = {
        {"<color=#F2851C>ab</color>c", "abc", {Hex(0xF2851C), Hex(0xF2851C), w}},
        {"<Color=Red>x</Color><COLOR=green>y</color>", "xy", {Color::red(), Hex(0x008000)}},
        {"<b>bold</b>", "bold", {w, w, w, w}},
        {"<color=#zz>q</color>", "<color=#zz>q", std::vector<Color>(12, w)},
        {"a<wave>b", "a<wave>b", std::vector<Color>(8, w)},
        {"<color=#FF000080>h", "h", {Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f)}},
    };
    Text* text = MakeRect(*canvas, "Text", {}, {300, 100})->gameObject()->AddComponent<Text>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        text->text = r.text;
        EXPECT_EQ(text->plainText(), r.plain);
        const auto drawn = text->Parse();
        ASSERT_EQ(drawn.size(), r.colors.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].color.r, r.colors[i].r, 1e-6f);
            EXPECT_NEAR(drawn[i].color.g, r.colors[i].g, 1e-6f);
            EXPECT_NEAR(drawn[i].color.a, r.colors[i].a, 1e-6f);
        }
    }
    text->supportRichText = false;
    text->text = "<b>x</b>";
    EXPECT_EQ(text->plainText(), "<b>x</b>");
}

// Bytes that are not UTF-8 read as the runtime reads them: one U+FFFD per ill-formed sequence.
TEST_F(UiTest, text_characters_decode_like_the_runtime) {
    struct Row { const char* text; std::size_t characters; };
    // The first row is 1 + 2 + 3 + 4 bytes and still four characters. The three bytes of the
    // surrogate's form count as two characters, like the two-byte overlong form.
    const Row rows[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 4},  // one to four bytes each
        {"\xE2\x82", 1},                                      // cut short
        {"\xC0\x80", 2},                                      // overlong
        {"\xED\xA0\x80", 2},                                  // a surrogate's form
        {"x\xFF", 2},
    };
    Text* text = MakeRect(*canvas, "Text", {}, {300, 100})->gameObject()->AddComponent<Text>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        text->text = r.text;
        EXPECT_EQ(text->Parse().size(), r.characters);
        EXPECT_EQ(text->plainText(), engine::crypto::SanitizeUtf8(r.text));
    }
}

// The preferred width ignores wrapping, while the height counts lines after wrapping at the
// rectangle's 120 px. "aaaa bbbb cccc" is 14 x 12 = 168 wide, but just "aaaa bbbb" fits, so it
// takes two lines of 24. Empty text still has one line's height. The Chinese characters take the
// full font size each, 3 x 20 = 60.
TEST_F(UiTest, preferred_height_counts_wrapped_lines_with_the_fixed_metric) {
    Text* text = MakeRect(*canvas, "Text", {}, {120, 10})->gameObject()->AddComponent<Text>();
    text->fontSize = 20;  // 12 px per character, 24 px per line
    struct Row {
        const char* text;
        float width;
        float height;
    };
    for (const Row& r : {Row{"", 0, 24}, Row{"abcde", 60, 24}, Row{"abcde\nfg", 60, 48},
                         Row{"aaaa bbbb cccc", 168, 48},  // 10 characters fit; the third word wraps whole
                         Row{"一二三", 60, 24}}) {
        SCOPED_TRACE(r.text);
        text->text = r.text;
        EXPECT_FLOAT_EQ(text->preferredWidth(), r.width);
        EXPECT_FLOAT_EQ(text->preferredHeight(), r.height);
    }
    // Without wrapping the same 14 characters stay on one line, past the rectangle's edge.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->text = "aaaa bbbb cccc";
    EXPECT_FLOAT_EQ(text->preferredHeight(), 24.0f);
}

// Centring shows whether a space at the wrap was counted, as a line's left edge is minus half its
// width. The "aaa" of "aaa bbbb" is 3 x 6 = 18 wide and starts at -9; with the space counted it
// would start at -12.
TEST_F(UiTest, a_space_at_a_wrap_ends_its_line_and_takes_no_room) {
    Text* text = MakeRect(*canvas, "Text", {}, {24, 10})->gameObject()->AddComponent<Text>();
    text->fontSize = 10;  // 6 per character, 12 per line: four characters fit
    text->alignment = TextAnchor::UpperCenter;
    struct Row {
        const char* text;
        float height;
        std::vector<float> lineStarts;  // left edge of the first character drawn on each line
    };
    for (const Row& r : {Row{"aaaa bbbb", 24, {-12, -12}}, Row{"aaa bbbb", 24, {-9, -12}},
                         Row{"aa  bb", 24, {-6, -6}}, Row{"aaaa  bb", 24, {-12, -6}}}) {
        SCOPED_TRACE(r.text);
        text->text = r.text;
        EXPECT_FLOAT_EQ(text->preferredHeight(), r.height);
        const std::vector<UIVertex> mesh = text->BuildMesh();
        const std::vector<DrawnCharacter> chars = text->Parse();
        // Spaces keep their six vertices too, so vertex i * 6 belongs to character i.
        ASSERT_EQ(mesh.size(), chars.size() * 6);
        std::vector<float> starts;
        float lastTop = 1e9f;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const UIVertex& tl = mesh[i * 6];
            // A space is skipped before lastTop changes, so it can't be taken for the start of a
            // line. After the first visible character, a lower top means a new line.
            if (chars[i].code == U' ') continue;
            if (tl.position.y < lastTop) starts.push_back(tl.position.x);
            lastTop = tl.position.y;
        }
        EXPECT_EQ(starts, r.lineStarts);
    }
}

// Moves each character right by 5 times its index. i / 6 is whole-number division, so the six
// vertices of one character move together, and character 0, which the loop leaves out, stays put.
struct Shift : MonoBehaviour, IMeshModifier {
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        for (std::size_t i = 6; i < stream.size(); ++i) stream[i].position.x += 5.0f * static_cast<float>(i / 6);
        // The changed vertices are in a separate list; without Clear the helper would still hold
        // the unshifted triangles.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};

TEST_F(UiTest, text_mesh_has_six_vertices_per_drawn_character_and_modifiers_rewrite_it) {
    RectTransform* rt = MakeRect(*canvas, "Text", {}, {200, 100});
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "<color=red>ab</color>\nc d";
    std::vector<UIVertex> mesh = text->BuildMesh();
    // Five characters are drawn: a, b, c, the space and d. Tags and the line break add no
    // vertices.
    ASSERT_EQ(mesh.size(), 6u * 5u);
    EXPECT_EQ(mesh[0].position.x, -100.0f);  // upper-left alignment: the rectangle's left edge
    EXPECT_EQ(mesh[6].position.x, -88.0f);
    EXPECT_EQ(mesh[12].position.x, -100.0f);  // the second line starts again at the left
    EXPECT_EQ(mesh[0].color, Color::red());
    auto* shift = rt->gameObject()->AddComponent<Shift>();
    mesh = text->BuildMesh();
    EXPECT_EQ(mesh[6].position.x, -83.0f);
    // Vertex 24 opens character 4, the d: third column of its line (2 x 12 = 24) plus a shift of 4
    // x 5 = 20.
    EXPECT_EQ(mesh[24].position.x, -100.0f + 24.0f + 20.0f);
    shift->SetEnabled(false);
    EXPECT_EQ(text->BuildMesh()[6].position.x, -88.0f);
}

TEST_F(UiTest, image_fill_amount_stays_in_range_and_native_size_follows_the_sprite) {
    Image* image = MakeImage(*canvas, "Image", {}, {10, 10});
    // Values outside 0 to 1 are clamped, and NaN, which plain comparisons can let through, reads
    // back as 0.
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        image->SetFillAmount(in);
        EXPECT_EQ(image->fillAmount(), out);
    }
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{10, 10}));
    // The size comes from the sprite's 200 x 100 rectangle, not from the 256 x 128 texture behind
    // it.
    image->sprite = Sprite::Create(std::make_shared<Texture2D>(256, 128), Rect{0, 0, 200, 100});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), (Vector2{200, 100}));
}

TEST_F(UiTest, slider_keeps_its_value_between_min_and_max) {
    Image* bar = MakeImage(*canvas, "Slider", {}, {200, 20});
    Slider* slider = bar->gameObject()->AddComponent<Slider>();
    // Counts changes of value, not calls. The five are 10, 0, 5, 4 and 3; NaN leaves 0 in place,
    // and turning on whole numbers at 4 changes nothing.
    int changes = 0;
    slider->onValueChanged.AddListener([&](float) { ++changes; });
    slider->SetMaxValue(10.0f);
    slider->SetValue(12.0f);
    EXPECT_EQ(slider->value(), 10.0f);
    slider->SetValue(-3.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 0.0f);
    slider->SetValue(5.0f);
    slider->SetMaxValue(4.0f);
    EXPECT_EQ(slider->value(), 4.0f);
    EXPECT_EQ(slider->maxValue(), 4.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
    EXPECT_EQ(changes, 5);
    // A press sets the value from where the pointer is along the bar.
    Tap({50, 0});
    // The bar spans -100 to 100, so 50 is (50 + 100) / 200 = 0.75 of it, and 0.75 x 4 = 3. The
    // value was 3 already, so it takes the next tap, at the left edge, to show that a press moves
    // it.
    EXPECT_EQ(slider->value(), 3.0f);
    Tap({-100, 0});
    EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(UiTest, toggle_flips_on_tap_and_input_field_filters_and_ends_its_edit) {
    Image* box = MakeImage(*canvas, "Toggle", {-300, 0}, {100, 100});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    std::vector<bool> states;
    toggle->onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    Image* check = MakeImage(*box, "Check", {}, {60, 60});
    check->color.a = 0.5f;
    toggle->graphic = Ref<Graphic>(check);
    // The toggle starts on, so the first tap reports false and hides the mark through its alpha.
    Tap({-300, 0});
    EXPECT_EQ(check->color.a, 0.0f);
    Tap({-300, 0});
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_EQ(check->color.a, 0.5f);  // the authored alpha comes back

    Image* field = MakeImage(*canvas, "Input", {300, 0}, {300, 80});
    auto* input = field->gameObject()->AddComponent<InputField>();
    input->contentType = InputField::ContentType::IntegerNumber;
    input->characterLimit = 4;
    std::vector<std::string> ended;
    input->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    input->ProcessText("12");  // not focused: ignored
    EXPECT_EQ(input->text(), "");
    Tap({300, 0});
    EXPECT_TRUE(input->isFocused());
    // The letter is filtered out and the line break ends the edit.
    input->ProcessText("1a2\n");
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
    EXPECT_FALSE(input->isFocused());
    Tap({300, 0});
    // The text is still "12", so with a limit of 4 just 3 and 4 fit; the backspace then removes
    // the 4, leaving "123".
    input->ProcessText("34567\b");
    Tap({-300, 0});  // focus moves elsewhere: the edit ends
    EXPECT_EQ(ended, (std::vector<std::string>{"12", "123"}));
    input->SetText("");
    EXPECT_EQ(input->text(), "");
}

TEST_F(UiTest, typed_text_reaches_the_focused_field_only_and_a_hidden_field_lets_go_of_focus) {
    Image* field = MakeImage(*canvas, "Input", {0, 0}, {300, 80});
    auto* input = field->gameObject()->AddComponent<InputField>();
    Text* shown = MakeRect(*field, "Text", {}, {300, 80})->gameObject()->AddComponent<Text>();
    // Keeps the label, which covers the whole field, from taking the tap itself.
    shown->raycastTarget = false;
    input->textComponent = Ref<Text>(shown);
    input->contentType = InputField::ContentType::Password;
    std::vector<std::string> ended;
    input->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // Dropped, not queued: the field's text below has no trace of it.
    host.input().TypeText("lost");  // nothing has focus
    host.StepFrame();
    Tap({0, 0});
    EXPECT_TRUE(input->isFocused());
    EXPECT_TRUE(host.input().textInputOn());
    host.input().TypeText("pässwörd\b");
    host.StepFrame();
    // The backspace takes away the d. What remains is 7 characters in 9 bytes, hence seven stars.
    EXPECT_EQ(input->text(), "pässwör");
    EXPECT_EQ(shown->text, "*******");  // one star per character, not per byte

    // Hiding the object must end the edit, clear the selection and turn text entry off; otherwise
    // the typing below could still reach the unseen field.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"pässwör"}));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(host.input().textInputOn());
    host.input().TypeText("more");
    host.StepFrames(2);
    field->gameObject()->SetActive(true);
    host.StepFrame();
    EXPECT_EQ(input->text(), "pässwör");
    EXPECT_EQ(ended.size(), 1u);

    // Focus moved by code from one field to another: the first ends its edit, the second keeps text entry on.
    auto* other = MakeImage(*canvas, "Other", {0, 300}, {300, 80})->gameObject()->AddComponent<InputField>();
    input->ActivateInputField();
    // Order matters inside this call: if the first field's ending turned text entry off after the
    // second had turned it on, the last check would fail.
    other->ActivateInputField();
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(other->isFocused());
    EXPECT_TRUE(host.input().textInputOn());
}

TEST_F(UiTest, skeleton_stand_in_plays_named_animations_and_text_mesh_keeps_its_text) {
    auto* spine = MakeRect(*canvas, "Spine", {}, {100, 100})->gameObject()->AddComponent<SkeletonGraphic>();
    spine->animations = {{"idle", 1.0f, nullptr}, {"open", 0.5f, nullptr}};
    spine->startingAnimation = "idle";
    spine->startingLoop = true;
    spine->Initialize();
    ASSERT_NE(spine->GetCurrent(0), nullptr);
    EXPECT_EQ(spine->GetCurrent(0)->animation, "idle");
    EXPECT_FALSE(spine->SetAnimation(0, "missing", false));
    EXPECT_TRUE(spine->SetAnimation(0, "open", false));
    // 0.6 is past the 0.5 length of "open", which was started without looping, so the track counts
    // as complete.
    spine->Advance(0.6f);
    EXPECT_TRUE(spine->GetCurrent(0)->complete());
    spine->rectTransform()->SetAnchoredPosition({12, 34});
    spine->gameObject()->SetActive(false);
    EXPECT_FALSE(spine->isActiveAndEnabled());
    EXPECT_EQ(spine->rectTransform()->anchoredPosition(), (Vector2{12, 34}));

    auto* mesh = GameObject::Create("Stack")->AddComponent<TextMesh>();
    mesh->text = "x12";
    EXPECT_EQ(mesh->text, "x12");
}

}  // namespace
}  // namespace engine::uitest
