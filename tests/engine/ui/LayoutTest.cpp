/*
 * Checks where layout groups, the size fitter and the scroll view put their rectangles, using
 * sizes small enough to work out by hand. Tests build a tree, force a canvas update and then read
 * the result, mostly through TopLeft, which matches the way groups count from the top-left corner.
 * The scroll tests step frames instead, because dragging, gliding and springing back happen over
 * time. For content hung from the top of its view, the anchored y is the distance scrolled.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace engine::uitest {
namespace {

// Top-left corner of a child relative to its parent's top-left corner (y downwards).
Vector2 TopLeft(RectTransform& child) {
    // Corner 1 is the top-left one. World y grows upwards, so the parent's y comes first in the
    // subtraction. The child must have a parent rectangle, and the result equals layout units only
    // while the canvas scale is 1.
    RectTransform* parent = child.parentRectTransform();
    const Vector3 c = child.GetWorldCorners()[1];
    const Vector3 p = parent->GetWorldCorners()[1];
    return {c.x - p.x, p.y - c.y};
}

TEST_F(UiTest, vertical_list_places_active_children_in_order_and_hidden_rows_collapse) {
    RectTransform* list = MakeRect(*canvas, "List", {}, {400, 1000});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    // With expansion on, the spare height of the 1000-high list would be shared among the rows and
    // move them apart.
    group->childForceExpandHeight = false;
    RectTransform* a = MakeRect(*list, "a", {}, {100, 50});
    RectTransform* b = MakeRect(*list, "b", {}, {100, 70});
    RectTransform* c = MakeRect(*list, "c", {}, {100, 30});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(*a), (Vector2{10, 20}));
    // 20 top padding + 50 for a + 5 spacing = 75; c then follows at 75 + 70 + 5 = 150.
    EXPECT_EQ(TopLeft(*b), (Vector2{10, 75}));
    EXPECT_EQ(TopLeft(*c), (Vector2{10, 150}));
    b->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // A hidden row gives up its height and its spacing, so c takes b's old place exactly.
    EXPECT_EQ(TopLeft(*c), (Vector2{10, 75}));
    // Width 10 + 100 + 10 = 120; height 20 + 50 + 5 + 30 = 105, with no bottom padding.
    EXPECT_EQ(group->preferredSize(), (Vector2{120, 105}));
    c->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    // Read without another canvas update, so the size has to follow the flag at once: 20 + 50 =
    // 70, with c and its spacing left out.
    EXPECT_EQ(group->preferredSize(), (Vector2{120, 70}));
}

TEST_F(UiTest, horizontal_strip_and_ten_cell_grid) {
    RectTransform* strip = MakeRect(*canvas, "Strip", {}, {1000, 200});
    auto* h = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->childAlignment = TextAnchor::MiddleCenter;
    h->childForceExpandWidth = false;
    RectTransform* s1 = MakeRect(*strip, "s1", {}, {100, 100});
    RectTransform* s2 = MakeRect(*strip, "s2", {}, {100, 100});
    Canvas::ForceUpdateCanvases();
    // The children need 100 + 10 + 100 = 210 of 1000, and half of the remaining 790 is 395. Across
    // the strip (200 - 100) / 2 = 50.
    EXPECT_EQ(TopLeft(*s1), (Vector2{395, 50}));
    EXPECT_EQ(TopLeft(*s2), (Vector2{505, 50}));

    RectTransform* gridRect = MakeRect(*canvas, "Grid", {}, {500, 500});
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {90, 90};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(MakeRect(*gridRect, "cell" + std::to_string(i), {}, {1, 1}));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(*cells[0]), (Vector2{0, 0}));
    EXPECT_EQ(TopLeft(*cells[4]), (Vector2{400, 0}));
    // Cells are 100 apart, spacing included. Index 7 in five columns is column 2 of row 1, hence
    // {200, 100}.
    EXPECT_EQ(TopLeft(*cells[7]), (Vector2{200, 100}));
    EXPECT_EQ(cells[9]->rect().size(), (Vector2{90, 90}));
    // Five columns need 5 * 90 + 4 * 10 = 490 and two rows 2 * 90 + 10 = 190. The children's own 1
    // x 1 size plays no part.
    EXPECT_EQ(grid->preferredSize(), (Vector2{490, 190}));
}

TEST_F(UiTest, content_size_fitter_grows_the_list_and_the_scroll_view_clamps_to_it) {
    RectTransform* view = MakeRect(*canvas, "View", {}, {400, 300});
    // The rows are bare rectangles, so this image is what a touch on the view can hit.
    view->gameObject()->AddComponent<Image>();
    RectTransform* content = MakeRect(*view, "Content", {}, {400, 0});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    // With pivot and anchors at the top, the content grows downwards and its top edge stays put.
    content->SetPivot({0.5f, 1});
    // The height starts at zero, so the 1000 expected below can only come from the fitter.
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    content->gameObject()->AddComponent<VerticalLayoutGroup>();
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) MakeRect(*content, "row" + std::to_string(i), {}, {400, 100});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(content);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(content->rect().height, 1000.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Drag up by 300: the list moves up by 300; a further 1000 stops at its bottom edge.
    host.input().BeginTouch(1, Screen({0, 0}));
    host.StepFrame();
    host.input().MoveTouch(1, Screen({0, 300}));
    host.StepFrame();
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 300}));
    host.input().MoveTouch(1, Screen({0, 1300}));
    host.StepFrame();
    // The content can travel 1000 - 300 = 700, and the clamp holds it there. Normalized position
    // runs the other way: 1 at the top, 0 at the bottom.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 700}));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    host.input().EndTouch(1);
    host.StepFrame();
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 700 range, in effect at once without a frame.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 350}));
}

TEST_F(UiTest, nested_groups_reach_their_final_layout_in_one_pass) {
    RectTransform* outer = MakeRect(*canvas, "Outer", {}, {800, 600});
    auto* column = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    RectTransform* row = MakeRect(*outer, "Row", {}, {100, 100});
    auto* strip = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    strip->childAlignment = TextAnchor::UpperCenter;
    strip->childForceExpandWidth = false;
    RectTransform* cell = MakeRect(*row, "Cell", {}, {100, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(row->rect().width, 800.0f);
    // (800 - 100) / 2 = 350 needs the column to have widened Row first; centred in Row's old width
    // of 100, the cell would sit at 0.
    EXPECT_EQ(TopLeft(*cell), (Vector2{350, 0}));

    // One rectangle rebuilt alone, without a canvas update.
    row->SetSizeDelta({400, 100});
    strip->childAlignment = TextAnchor::UpperRight;
    // Only Row is laid out: 400 - 100 = 300. A cell at 700 would mean that the column had run as
    // well and stretched Row back to 800.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    EXPECT_EQ(TopLeft(*cell), (Vector2{300, 0}));
}

// Each share is (500 - 10) / 2 = 245, so the second starts at 245 + 10 = 255. A child kept at 100
// and centred there begins at 255 + (245 - 100) / 2 = 327.5.
TEST_F(UiTest, force_expand_spreads_the_free_room_whether_or_not_the_group_sizes_its_children) {
    struct Row {
        const char* name;
        bool control;
        TextAnchor alignment;
        float secondLeft, width;
    };
    // Two 100-wide children in 500 with spacing 10: shares of 245.
    for (const Row& r : {Row{"sized into their shares", true, TextAnchor::UpperLeft, 255, 245},
                         Row{"kept, at the start of their shares", false, TextAnchor::UpperLeft, 255, 100},
                         Row{"kept, centred in their shares", false, TextAnchor::UpperCenter, 327.5f, 100}}) {
        SCOPED_TRACE(r.name);
        RectTransform* strip = MakeRect(*canvas, "Strip", {}, {500, 100});
        auto* h = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 10;
        h->childControlWidth = r.control;
        h->childAlignment = r.alignment;
        MakeRect(*strip, "a", {}, {100, 100});
        auto* element = MakeRect(*strip, "b", {}, {100, 100})->gameObject()->AddComponent<LayoutElement>();
        // Only b states a preferred width, yet the sized case still expects an equal share of 245
        // for it.
        element->preferredWidth = 100;
        Canvas::ForceUpdateCanvases();
        RectTransform* b = RectOf(*element);
        EXPECT_EQ(TopLeft(*b).x, r.secondLeft);
        EXPECT_EQ(b->rect().width, r.width);
        Object::DestroyImmediate(strip->gameObject());
    }
}

// A 400 x 300 view over a list 1000 high whose top starts at the view's top.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        RectTransform* view = MakeRect(*canvas, "View", {}, {400, 300});
        view->gameObject()->AddComponent<Image>();
        list = MakeRect(*view, "Content", {}, {400, 1000});
        list->SetAnchorMin({0, 1});
        list->SetAnchorMax({1, 1});
        list->SetPivot({0.5f, 1});
        // The anchors span the view's width and sizeDelta.x is added to that, so 400 here would
        // make the list 800 wide.
        list->SetSizeDelta({0, 1000});
        list->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = Ref<RectTransform>(list);
        scroll->horizontal = false;
    }
    // A drag from the view's centre in `steps` frames of `dy` pixels each, then the release.
    void Drag(float dy, int steps) {
        host.input().BeginTouch(1, Screen({0, 0}));
        host.StepFrame();
        for (int i = 1; i <= steps; ++i) {
            // Positions count from the press point, not from the last frame: Drag(40, 5) ends 200
            // above its start.
            host.input().MoveTouch(1, Screen({0, dy * static_cast<float>(i)}));
            host.StepFrame();
        }
        // Released with no still frame in between, so the finger's speed carries over into the
        // glide.
        host.input().EndTouch(1);
        host.StepFrame();
    }
    // Its anchored y runs from 0 at the top to 1000 - 300 = 700 at the bottom.
    RectTransform* list = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, elastic_content_follows_less_past_an_edge_and_springs_back_after_the_release) {
    // Without inertia the way back is the spring's work alone, with no glide mixed in.
    scroll->inertia = false;
    host.input().BeginTouch(1, Screen({0, 0}));
    host.StepFrame();
    host.input().MoveTouch(1, Screen({0, -200}));  // pulls the list's top 200 below the view's top
    host.StepFrame();
    // A pull of 200 on a 300-high view moves the list by only about 80.5. The result grows ever
    // more slowly with the pull and stays below 300.
    const float rubber = (1.0f - 1.0f / (200.0f * 0.55f / 300.0f + 1.0f)) * 300.0f;
    EXPECT_NEAR(list->anchoredPosition().y, -rubber, 1e-3f);
    host.input().EndTouch(1);
    host.StepFrames(3);
    EXPECT_GT(list->anchoredPosition().y, -rubber);  // on its way back
    EXPECT_LT(list->anchoredPosition().y, 0.0f);
    host.StepSeconds(1.0);
    EXPECT_NEAR(list->anchoredPosition().y, 0.0f, 1e-3f);
    // Compared exactly, so the spring has to end at zero speed and not merely approach it.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollTest, a_flick_glides_on_slows_down_and_stops_and_stop_movement_ends_it_at_once) {
    Drag(40.0f, 5);
    const float released = list->anchoredPosition().y;
    EXPECT_GT(released, 200.0f - 10.0f);  // the first 10 pixels only start the drag; the release frame glides on
    EXPECT_GT(scroll->velocity().y, 500.0f);
    host.StepFrames(10);
    const float gliding = list->anchoredPosition().y;
    EXPECT_GT(gliding, released);
    host.StepSeconds(5.0);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    const float rest = list->anchoredPosition().y;
    EXPECT_GT(rest, gliding);
    EXPECT_LE(rest, 700.0f);  // still inside the list's range

    // Starting at 350, a drag of 200 ends around 550, short of the 700 limit, so it is
    // StopMovement and not the edge that holds the list still.
    scroll->SetVerticalNormalizedPosition(0.5f);
    Drag(40.0f, 5);
    scroll->StopMovement();
    const float stopped = list->anchoredPosition().y;
    host.StepFrames(30);
    EXPECT_EQ(list->anchoredPosition().y, stopped);

    // Clamped content glides too, and stops at the edge it reaches.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // 0.1 is 630 down the range, and the 300 dragged next is more than the 70 that remain.
    scroll->SetVerticalNormalizedPosition(0.1f);
    Drag(60.0f, 5);
    host.StepSeconds(5.0);
    EXPECT_NEAR(list->anchoredPosition().y, 700.0f, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

}  // namespace
}  // namespace engine::uitest
