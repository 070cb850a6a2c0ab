/*
 * Checks how sprite images are resized and how a rectangle's placement is turned into anchors. The
 * image tests go from a sprite's native size through ImageEX, or through the ImageMatch component,
 * to the sizeDelta of the image's rectangle. The anchor tests compare anchors and world corners
 * around a MatchAnchors call. Bad input is expected to leave finite, usable values and a log line,
 * so a LogCapture is created before the call under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "UiHelpersFixture.h"
#include "engine/log/Debug.h"
#include "framework/ui/ImageEX.h"
#include "framework/ui/ImageMatch.h"
#include "framework/ui/RectTransformEX.h"

namespace Tsrn::uitest {
namespace {

using engine::Vector2;

// One sizing case: the sprite's native size, the largest width and height allowed, and the
// sizeDelta that should result.
struct LimitRow {
    const char* name;
    Vector2 native;
    Vector2 limits;
    Vector2 expected;
};

TEST_F(UiHelpersTest, set_native_size_fits_the_limits_keeping_proportions_and_never_enlarges) {
    const LimitRow rows[] = {
        {"width limit shrinks both sides", {200, 100}, {100, 100}, {100, 50}},
        {"height limit shrinks both sides", {200, 100}, {300, 40}, {80, 40}},
        {"roomy limits keep the native size", {200, 100}, {400, 400}, {200, 100}},
        {"both limits apply, the height after the width", {400, 400}, {200, 100}, {100, 100}},
        {"a tall sprite under a width limit", {50, 300}, {25, 1000}, {25, 150}},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Image* image = MakeImage(row.native);
        // The limits apply in turn. A 400 x 400 sprite under {200, 100} becomes 200 x 200 by
        // width, then 100 x 100 by height. A 50 x 300 sprite under {25, 1000} is halved to 25 x
        // 150, which the height limit leaves alone.
        ImageEX::SetNativeSize(image, row.limits);
        const Vector2 got = image->rectTransform()->sizeDelta();
        EXPECT_FLOAT_EQ(got.x, row.expected.x);
        EXPECT_FLOAT_EQ(got.y, row.expected.y);
        ImageEX::SetNativeSize(image, row.limits.x, row.limits.y);  // the two-number form agrees
        EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, row.expected.x);
    }
}

TEST_F(UiHelpersTest, match_to_width_and_height_scale_from_native_size_both_ways) {
    engine::Image* image = MakeImage({200, 100});
    // Unlike the limits above, matching may enlarge: 400 / 200 = 2, so the height becomes 100 * 2
    // = 200.
    ImageEX::MatchToWidth(image, 400);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(400, 200));
    ImageEX::MatchToWidth(image, 50);  // starts again from native, not from the last size
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(50, 25));
    // 300 / 100 = 3 applied to the native width gives 600; the 50 x 25 left by the previous call
    // plays no part.
    ImageEX::MatchToHeight(image, 300);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(600, 300));
}

TEST_F(UiHelpersTest, matching_a_zero_sized_sprite_keeps_a_finite_native_size_and_says_so) {
    // One positive side is enough for MakeImage to create a sprite, so this image has a sprite
    // whose width is 0. Scaling by 100 / 0 would spoil both sides, hence the fallback to the
    // native (0, 100).
    engine::Image* image = MakeImage({0, 100});
    engine::LogCapture log;
    ImageEX::MatchToWidth(image, 100);
    const Vector2 size = image->rectTransform()->sizeDelta();
    EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
    EXPECT_EQ(size, Vector2(0, 100));
    EXPECT_TRUE(log.Contains("ImageEX.MatchToWidth"));

    ImageEX::SetNativeSize(nullptr, 10, 10);  // no image: an error line, no crash
    EXPECT_TRUE(log.Contains("ImageEX.SetNativeSize: no image"));
}

TEST_F(UiHelpersTest, image_match_takes_its_own_parts_and_sizes_on_its_first_frame_when_asked) {
    engine::Image* image = MakeImage({200, 100}, {100, 100});
    auto* match = image->gameObject()->AddComponent<ImageMatch>();
    // Called by hand to fill the references and take size from the rectangle, here 100 x 100; the
    // first-frame fit below uses that size as its limits.
    match->Reset();
    EXPECT_EQ(match->image.Get(), image);
    EXPECT_EQ(match->rectTransform.Get(), image->rectTransform());
    EXPECT_EQ(match->size, Vector2(100, 100));
    // Must be set before the first StepFrame, because the fit happens in that frame: 200 x 100
    // within 100 x 100 gives 100 x 50.
    match->matchSizeOnStart = true;
    host.StepFrame();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(100, 50));

    match->MatchSize({300, 40});
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(80, 40));
    // Enlarges from the native size: 200 / 100 = 2 gives 400 x 200, although the rectangle was 80
    // x 40 just before.
    match->MatchHeight(200);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(400, 200));
}

TEST_F(UiHelpersTest, image_match_print_writes_its_four_lines_to_the_log_without_an_overlay) {
    engine::Image* image = MakeImage({200, 100}, {100, 60});
    auto* match = image->gameObject()->AddComponent<ImageMatch>();
    match->Reset();
    engine::LogCapture log;
    match->Print();
    // An ASSERT, because the indexed reads below need four lines to exist.
    ASSERT_EQ(log.Lines().size(), 4u);
    // The rect is measured from the central pivot, so a 100 x 60 rectangle starts at -50, -30.
    EXPECT_EQ(log.Lines()[0].text, "<color=#FFFFFF>rect : (x:-50.00, y:-30.00, width:100.00, height:60.00)</color>");
    EXPECT_EQ(log.Lines()[1].text, "<color=#FFFFFF>sizeDelta : (100.00, 60.00)</color>");
    EXPECT_EQ(log.Lines()[2].text, "<color=#FFFFFF>localPosition : (0.00, 0.00, 0.00)</color>");
    EXPECT_EQ(log.Lines()[3].text, "<color=#FFFFFF>anchoredPosition : (0.00, 0.00)</color>");
}

// Compares corners in x and y with a small tolerance, since converting to anchors and back can
// round; z is not compared.
void ExpectNear(const std::array<engine::Vector3, 4>& a, const std::array<engine::Vector3, 4>& b) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-3f) << "corner " << i;
    }
}

TEST_F(UiHelpersTest, match_anchors_turns_the_placement_into_anchors_and_keeps_the_rectangle_in_place) {
    engine::RectTransform* parent = MakeRect(*canvas, "Parent", {100, -200}, {400, 200});

    engine::RectTransform* fill = MakeRect(*parent, "Fill", {0, 0}, {400, 200});
    // The child covers its parent exactly, so its edges become the anchors 0 and 1 and no offset
    // remains.
    RectTransformEX::MatchAnchors(fill);
    EXPECT_EQ(fill->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(fill->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(fill->anchoredPosition(), Vector2(0, 0));

    engine::RectTransform* corner = MakeRect(*parent, "Corner", {50, 25}, {100, 50});
    // Taken before the call, as the world corners are what must survive the change of anchors.
    const auto before = corner->GetWorldCorners();
    RectTransformEX::MatchAnchors(corner);
    // In the 400 x 200 parent the child spans 200 to 300 across and 100 to 150 up, measured from
    // the lower left corner: 200 / 400 = 0.5 and 300 / 400 = 0.75, with the same fractions
    // vertically.
    EXPECT_EQ(corner->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(corner->anchorMax(), Vector2(0.75f, 0.75f));
    ExpectNear(corner->GetWorldCorners(), before);

    // From now on it stretches with its parent.
    parent->SetSizeDelta({800, 400});
    // The anchors span a quarter of the parent on both axes: 800 / 4 = 200 and 400 / 4 = 100.
    EXPECT_NEAR(corner->rect().width, 200.0f, 1e-3f);
    EXPECT_NEAR(corner->rect().height, 100.0f, 1e-3f);
}

TEST_F(UiHelpersTest, match_anchors_refuses_a_parent_without_size_instead_of_making_anchors_that_are_no_numbers) {
    // One zero side is enough for a refusal; the usable height of 200 does not lead to a vertical
    // match.
    engine::RectTransform* parent = MakeRect(*canvas, "Flat", {0, 0}, {0, 200});
    engine::RectTransform* child = MakeRect(*parent, "Child", {10, 10}, {50, 50});
    engine::LogCapture log;
    RectTransformEX::MatchAnchors(child);
    EXPECT_EQ(child->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(child->sizeDelta(), Vector2(50, 50));
    EXPECT_TRUE(log.Contains("RectTransformEX.MatchAnchors"));
    RectTransformEX::MatchAnchors(nullptr);
    // One error for the flat parent and one for the null rectangle.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

}  // namespace
}  // namespace Tsrn::uitest
