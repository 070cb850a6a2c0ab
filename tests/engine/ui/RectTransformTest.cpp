/*
 * Checks how anchors, pivot, anchored position and size delta combine into a place on screen, and
 * that the place stays right when the screen, the parent or the transform changes. Expected values
 * come from a canvas of 1080 x 1920 reference pixels, where world corners equal screen pixels at
 * scale 1. Values are often read straight after a setter, with no frame in between. Transform
 * positions of re-parented rectangles are read only after frames have been stepped, while their
 * corners must be right before that.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/app/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"

namespace engine::uitest {
namespace {

TEST_F(UiTest, canvas_covers_the_screen_in_reference_pixels) {
    struct Row {
        int w, h;
        float match;
        float scale;
    };
    // Match 0 follows the width ratio and 1 the height ratio. In between the two are blended as
    // powers: ratios of 2 and 1 at 0.5 give the square root of 2, about 1.414, not 1.5.
    for (const Row& r : {Row{1080, 1920, 0.0f, 1.0f}, Row{540, 960, 0.5f, 0.5f}, Row{1440, 1920, 0.0f, 1440.0f / 1080.0f},
                         Row{1440, 1920, 1.0f, 1.0f}, Row{2160, 1920, 0.5f, 1.41421356f}}) {
        SCOPED_TRACE(r.w);
        Screen::SetSize(r.w, r.h);
        canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = r.match;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), r.scale, 1e-5f);
        const Rect rect = RectOf(*canvas)->rect();
        EXPECT_NEAR(rect.width * r.scale, static_cast<float>(r.w), 1e-2f);
        EXPECT_NEAR(rect.height * r.scale, static_cast<float>(r.h), 1e-2f);
        // The canvas transform sits at the middle of the screen, not at its corner.
        EXPECT_NEAR(canvas->transform()->position().x, r.w / 2.0f, 1e-3f);
    }
    // The screen size is static state, so without this the 2160 x 1920 of the last row would leak
    // into later tests. The checks above are EXPECTs, which carry on after a failure, so this line
    // is still reached.
    Screen::Reset();
}

TEST_F(UiTest, anchors_pivot_and_anchored_position_place_the_rectangle) {
    struct Row {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;          // local, around the pivot
        Vector2 worldMin;   // bottom-left corner on screen
    };
    // Size is the span between the anchors plus sizeDelta, and the anchored position runs from the
    // anchors to the pivot. "centre": the pivot is at {540 + 10, 960 + 20}, less half of 100 x 50
    // gives {500, 955}. "stretched across": the width is 1080 - 80 = 1000 around x 540, so the
    // left edge is at 40.
    const Row rows[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {500, 955}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {30, -40}, {100, 50}, {0, -50, 100, 50}, {30, 1830}},
        {"stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-80, 60}, {-500, 0, 1000, 60}, {40, 100}},
        {"stretched fully", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-540, -960, 1080, 1920}, {0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RectTransform* rt = MakeRect(*canvas, r.name, {}, {});
        rt->SetAnchorMin(r.anchorMin);
        rt->SetAnchorMax(r.anchorMax);
        rt->SetPivot(r.pivot);
        rt->SetSizeDelta(r.sizeDelta);
        rt->SetAnchoredPosition(r.anchored);
        EXPECT_EQ(rt->rect(), r.rect);
        const Vector3 corner = rt->GetWorldCorners()[0];
        EXPECT_NEAR(corner.x, r.worldMin.x, 1e-3f);
        EXPECT_NEAR(corner.y, r.worldMin.y, 1e-3f);
    }
}

TEST_F(UiTest, children_follow_their_anchors_when_the_parent_resizes) {
    RectTransform* parent = MakeRect(*canvas, "Parent", {}, {400, 400});
    RectTransform* child = MakeRect(*parent, "Child", {}, {20, 20});
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10, -10});
    // Local positions count from the parent's centre: its top-right corner is at {200, 200}, less
    // 10 each way.
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{190, 190, 0}));
    parent->SetSizeDelta({600, 200});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-10, -10}));
    // The corner is now at {300, 100}. The anchored position is the value that is kept and the
    // local position is worked out again from it.
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{290, 90, 0}));
}

TEST_F(UiTest, moving_the_transform_directly_moves_the_anchored_position) {
    RectTransform* rt = MakeRect(*canvas, "Moved", {0, 0}, {10, 10});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->transform()->SetLocalPosition({-500, -900, 5});
    // The bottom-left anchor lies at {-540, -960} from the canvas centre, so {-500, -900} is {40,
    // 60} away from it. z has no anchor and passes through unchanged.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 60}));
    EXPECT_EQ(rt->anchoredPosition3D().z, 5.0f);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 33.0f);
    EXPECT_EQ(rt->rect().width, 33.0f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 60}));
}

// A rectangle built with no parent is placed against a zero-size parent; under the canvas it must follow its anchors.
RectTransform* MakeLoose(const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                         Vector2 anchored) {
    // The numbers given here must survive the later SetParent, because the final place is worked
    // out from them and the new parent's size.
    auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    return rt;
}

TEST_F(UiTest, rectangles_follow_their_anchors_in_a_new_parent_and_in_an_instantiated_template) {
    Templates::Register("UIView/Placed", [] {
        RectTransform* root = MakeLoose("Popup", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 200}, {0, -100});
        RectTransform* panel = MakeLoose("Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // false keeps the local, anchored values; keeping the world position instead would fix the
        // panel where the zero-size parent had put it.
        panel->transformRef().SetParent(&root->transformRef(), false);
        RectTransform* close = MakeLoose("Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {80, 80}, {-60, -60});
        close->transformRef().SetParent(&panel->transformRef(), false);
        return root->gameObject();
    });
    Templates::Register("UIView/Stretched", [] {
        // As a root this has no size at all. It fills 1080 x 1920 only under the canvas, and Close
        // has to move out to the real corner with it.
        RectTransform* root = MakeLoose("Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform* close = MakeLoose("Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {80, 80}, {-60, -60});
        close->transformRef().SetParent(&root->transformRef(), false);
        return root->gameObject();
    });
    GameObject* popup = Instantiate(Templates::Load("UIView/Placed"), canvas->transform(), false);
    GameObject* stretched = Instantiate(Templates::Load("UIView/Stretched"), canvas->transform(), false);
    RectTransform* bar = MakeLoose("TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0});
    bar->transformRef().SetParent(canvas->transform(), false);

    // The pivot's place on screen, from the world corners (which place the rectangles above first).
    auto pivotAt = [](const RectTransform& rt) {
        // Corners 0 and 2 are bottom-left and top-right, and the pivot is a fraction of the way
        // between them. This holds for rectangles that are not rotated. Popup: {240, 1620} to
        // {840, 1820} with pivot {0.5, 1} gives {540, 1820}.
        const auto c = rt.GetWorldCorners();
        return Vector2{c[0].x + (c[2].x - c[0].x) * rt.pivot().x, c[0].y + (c[2].y - c[0].y) * rt.pivot().y};
    };
    auto* top = popup->GetComponent<RectTransform>();
    auto* close = stretched->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    // Reached by way of Panel and not by name, since both templates contain an object called
    // "Close".
    auto* nested = popup->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    // Read before any frame, and again after one, when the transforms themselves have been placed.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(top->anchoredPosition(), (Vector2{0, -100}));
        EXPECT_EQ(pivotAt(*top), (Vector2{540, 1820}));
        // The canvas corner {1080, 1920} less 60 each way.
        EXPECT_EQ(pivotAt(*close), (Vector2{1020, 1860}));
        // Popup's right edge is 300 from its middle, and Panel fills Popup, so Close is 60 in from
        // Popup's top-right corner.
        EXPECT_EQ(pivotAt(*nested), (Vector2{540 + 300 - 60, 1820 - 60}));
        EXPECT_EQ(pivotAt(*bar), (Vector2{540, 1920}));
        EXPECT_EQ(bar->GetWorldCorners()[0].x, 0.0f);
        EXPECT_EQ(bar->GetWorldCorners()[2].x, 1080.0f);
        host.StepFrame();
    }
    EXPECT_NEAR(popup->transform()->position().y, 1820.0f, 1e-3f);
    EXPECT_NEAR(close->transformRef().position().x, 1020.0f, 1e-3f);
    EXPECT_NEAR(close->transformRef().position().y, 1860.0f, 1e-3f);
    EXPECT_NEAR(bar->transformRef().position().y, 1920.0f, 1e-3f);
    // Moved on to another parent, it follows its anchors there too.
    RectTransform* holder = MakeRect(*canvas, "Holder", {0, -500}, {400, 400});
    popup->transform()->SetParent(&holder->transformRef(), false);
    host.StepFrame();
    // Holder's centre is at 960 - 500 and its top 200 higher; Popup still hangs 100 below the top
    // of its parent, at 560.
    EXPECT_NEAR(popup->transform()->position().y, 960.0f - 500.0f + 200.0f - 100.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::uitest
