/*
 * Sends simulated touches and mouse input through small UI scenes and compares what the objects
 * log, in order, with an expected list. Fixture constructors build the scene, and recorder
 * components append "name:event" strings to a shared EventLog, which table-driven tests clear
 * before each case. Input set on the host is followed by a StepFrame, so the log shows which
 * object was sent an event and when. Points are measured from the canvas centre and Screen turns
 * them into pixels: {-300, 0} is pixel {240, 960}.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine::uitest {
namespace {

// Gives each rule its own spot on the canvas, so the point that is tapped picks the rule under
// test. Moving or resizing an object here can change which one lies on top at a point used further
// down.
class EventSystemTest : public UiTest {
protected:
    EventSystemTest() {
        // Made first, so it is earlier in the hierarchy: only its sorting order puts it on top.
        popup = MakeCanvas("PopupCanvas", 5);
        MakeImage(*popup, "Popup", {0.0f, 600.0f}, {200.0f, 200.0f})->gameObject()->AddComponent<ClickRecorder>();
        canvas->transform()->SetAsLastSibling();

        Image* button = MakeImage(*canvas, "Button", {-300.0f, 0.0f}, {200.0f, 200.0f});
        button->gameObject()->AddComponent<ClickRecorder>();
        clicks = 0;
        // clicks counts onClick calls, a separate signal from the "Button:click" that
        // ClickRecorder logs for the same tap.
        button->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });

        Image* back = MakeImage(*canvas, "Back", {300.0f, 0.0f}, {200.0f, 200.0f});
        back->gameObject()->AddComponent<ClickRecorder>();
        MakeImage(*back, "Label", {40.0f, 0.0f}, {50.0f, 50.0f});  // no handlers: events bubble to Back
        // Ghost spans x 150..450, covers Back (200..400) completely and comes later in the
        // hierarchy. Without blocksRaycasts = false it would take the touches meant for Back and
        // Label.
        Image* ghost = MakeImage(*canvas, "Ghost", {300.0f, 0.0f}, {300.0f, 300.0f});
        ghost->gameObject()->AddComponent<ClickRecorder>();
        ghost->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;

        Image* scroll = MakeImage(*canvas, "Scroll", {0.0f, -600.0f}, {600.0f, 300.0f});
        scroll->gameObject()->AddComponent<DragRecorder>();
        // Item handles clicks and its parent Scroll handles drags, so one gesture can start as a
        // press on Item and turn into a drag of Scroll.
        MakeImage(*scroll, "Item", {0.0f, 0.0f}, {100.0f, 100.0f})->gameObject()->AddComponent<ClickRecorder>();

        // Under fills the same square as Popup but on the canvas without the raised sorting order,
        // so any "Under" entry in a log means the wrong canvas won.
        MakeImage(*canvas, "Under", {0.0f, 600.0f}, {200.0f, 200.0f})->gameObject()->AddComponent<ClickRecorder>();
        Image* hidden = MakeImage(*canvas, "Hidden", {-300.0f, 600.0f}, {200.0f, 200.0f});
        hidden->gameObject()->AddComponent<ClickRecorder>();
        hidden->gameObject()->SetActive(false);
        Image* noTarget = MakeImage(*canvas, "NoTarget", {300.0f, 600.0f}, {200.0f, 200.0f});
        noTarget->gameObject()->AddComponent<ClickRecorder>();
        noTarget->raycastTarget = false;
    }
    Canvas* popup = nullptr;
    int clicks = 0;
};

// One touch: down at press, moved to release, then lifted. overUi is the answer expected while the
// finger is still at press.
struct Gesture {
    const char* name;
    Vector2 press;
    Vector2 release;
    bool overUi;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, touches_reach_the_topmost_target_and_make_clicks_only_when_they_should) {
    // Two logs need care. In the drag row the finger ends at y -560, still over Item (-650..-550),
    // so the click is lost to the drag and not to leaving the object; Item gets its "up" when the
    // drag begins, not at the release. In the row with different objects the "up" still goes to
    // Button, which took the press, although the finger is over Back by then.
    const std::vector<Gesture> rows = {
        {"tap on a button is a UI touch, not one for the 3D world", {-300, 0}, {-300, 0}, true,
         {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}},
        {"tap on empty screen is not over UI", {400, 900}, {400, 900}, false, {}},
        {"group without blocks-rays lets the touch through to what lies below", {260, 0}, {260, 0}, true,
         {"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}},
        {"a child without handlers passes events to its parent", {340, 0}, {340, 0}, true,
         {"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}},
        {"the higher sorting order wins over hierarchy order", {0, 600}, {0, 600}, true,
         {"Popup:enter", "Popup:down", "Popup:up", "Popup:click", "Popup:exit"}},
        {"press and release on different objects is no click", {-300, 0}, {260, 0}, true,
         {"Button:enter", "Button:down", "Button:exit", "Back:enter", "Button:up", "Back:exit"}},
        {"a drag that begins cancels the click", {0, -600}, {0, -560}, true,
         {"Item:enter", "Item:down", "Scroll:begin", "Item:up", "Scroll:drag", "Scroll:end", "Item:exit"}},
        {"a small wobble under the drag threshold still clicks", {0, -600}, {0, -595}, true,
         {"Item:enter", "Item:down", "Item:up", "Item:click", "Item:exit"}},
        {"an inactive object gets nothing", {-300, 600}, {-300, 600}, false, {}},
        {"a graphic that is no raycast target takes no touch", {300, 600}, {300, 600}, false, {}},
    };
    for (const Gesture& g : rows) {
        SCOPED_TRACE(g.name);
        EventLog().clear();
        host.input().BeginTouch(1, Screen(g.press));
        host.StepFrame();
        // Asked before the finger moves, so the answer belongs to the press point. The call
        // without an id must agree with the one for finger 1.
        EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(), g.overUi);
        EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(1), g.overUi);
        host.input().MoveTouch(1, Screen(g.release));
        host.StepFrame();
        host.input().EndTouch(1);
        host.StepFrame();
        // A second frame after the release, so that an event sent late or twice would still land
        // in the log compared below.
        host.StepFrame();
        EXPECT_EQ(EventLog(), g.log);
    }
    // Of the ten gestures only the first ends in a click on Button; the one that slides from
    // Button to Back must not reach onClick.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, the_mouse_clicks_when_no_finger_is_down_and_hovers) {
    host.input().SetPointer({240.0f, 960.0f, 0.0f});
    host.StepFrame();
    // No touch is begun in this test. The pointer already rests on Button from the frame before,
    // which is why "enter" comes ahead of "down".
    host.input().ClickMouse();
    host.StepFrame();
    // Pixel {10, 10} lies near the bottom-left corner, clear of the fixture's objects, so moving
    // there produces the "exit".
    host.input().SetPointer({10.0f, 10.0f, 0.0f});
    host.StepFrame();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click",
                                                    "Button:exit"}));
    EXPECT_EQ(clicks, 1);
}

// Blocks the button first by its own flag and then by a group on the same object. The last tap,
// with both flags restored, shows that the earlier zeros came from the flags and not from a tap
// that missed.
TEST_F(EventSystemTest, buttons_that_are_not_interactable_or_under_a_locked_group_do_not_click) {
    auto* button = GameObject::Find("Button")->GetComponent<Button>();
    button->interactable = false;
    Tap({-300, 0});
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({-300, 0});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap({-300, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, drag_reports_its_delta_and_the_overlay_has_no_event_camera) {
    struct CameraProbe : DragRecorder {
        // Starts as true so that the check below also fails if OnBeginDrag is never called.
        bool cameraSeen = true;
        void OnBeginDrag(PointerEventData& e) override { cameraSeen = e.pressEventCamera() != nullptr; }
    };
    auto* probe = GameObject::Find("Scroll")->AddComponent<CameraProbe>();
    auto* recorder = GameObject::Find("Scroll")->GetComponent<DragRecorder>();
    // x -200 is on Scroll but left of Item (-50..50), so the press lands on the drag handler's own
    // graphic.
    host.input().BeginTouch(1, Screen({-200, -600}));
    host.StepFrame();
    host.input().MoveTouch(1, Screen({-170, -600}));
    host.StepFrame();
    host.input().MoveTouch(1, Screen({-150, -590}));
    host.StepFrame();
    // The delta covers the last frame only: from {-170, -600} to {-150, -590} is {20, 10}, not the
    // {50, 10} travelled since the press.
    EXPECT_EQ(recorder->lastDelta, (Vector2{20.0f, 10.0f}));
    EXPECT_FALSE(probe->cameraSeen);
    host.input().EndTouch(1);
    host.StepFrame();
}

TEST_F(EventSystemTest, an_object_destroyed_while_pressed_gets_no_more_events) {
    Object::Destroy(GameObject::Find("Button"));
    host.input().BeginTouch(1, Screen({-300, 0}));
    host.StepFrame();
    // Whatever the press frame logged is dropped, so only the release frame is judged.
    EventLog().clear();
    host.input().EndTouch(1);
    host.StepFrame();
    EXPECT_TRUE(EventLog().empty());
}

// Select and deselect go to the log because their order matters. Updates are only counted, since
// an entry per frame would swamp the exact comparisons.
class SelectRecorder : public MonoBehaviour, public ISelectHandler, public IDeselectHandler, public IUpdateSelectedHandler {
public:
    int updates = 0;
    void OnSelect(BaseEventData&) override { EventLog().push_back(gameObject()->name() + ":select"); }
    void OnDeselect(BaseEventData&) override { EventLog().push_back(gameObject()->name() + ":deselect"); }
    void OnUpdateSelected(BaseEventData&) override { ++updates; }
};

TEST_F(EventSystemTest, a_press_selects_and_the_selected_object_is_updated_every_frame) {
    auto* a = GameObject::Find("Button")->AddComponent<SelectRecorder>();
    GameObject::Find("Back")->AddComponent<SelectRecorder>();
    Tap({-300, 0});
    host.StepFrames(3);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), a->gameObject());
    // Three idle frames plus at least one during the tap: the selection, and its updates, must
    // outlive the release.
    EXPECT_GE(a->updates, 4);
    EventLog().clear();
    Tap({300, 0});
    // The selection changes hands between "enter" and "down": the old object is deselected, the
    // new one selected, and only then is the press delivered.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"Back:enter", "Button:deselect", "Back:select", "Back:down",
                                                    "Back:up", "Back:click", "Back:exit"}));
}

// A zero scale on x or y has no inverse, so a hit test that maps the point into local space could
// take any point as inside. Popup is added last and so lies on top: the tap at {400, 800}, outside
// its unscaled 600 x 600 area, must reach Corner, and the tap at its own centre must reach
// nothing.
TEST_F(UiTest, a_rectangle_scaled_to_zero_on_any_axis_takes_no_touch) {
    for (const Vector3 scale : {Vector3{0, 0, 0}, Vector3{1, 0, 1}, Vector3{0, 1, 1}}) {
        SCOPED_TRACE(scale.y);
        EventLog().clear();
        Image* corner = MakeImage(*canvas, "Corner", {400, 800}, {200, 200});
        corner->gameObject()->AddComponent<ClickRecorder>();
        Image* popup = MakeImage(*canvas, "Popup", {0, 0}, {600, 600});
        popup->gameObject()->AddComponent<ClickRecorder>();
        popup->transform()->SetLocalScale(scale);
        Tap({400, 800});
        Tap({0, 0});
        EXPECT_EQ(EventLog(), (std::vector<std::string>{"Corner:enter", "Corner:down", "Corner:up", "Corner:click",
                                                        "Corner:exit"}));
        // Removed at once, so the next scale starts with only its own pair on the canvas.
        Object::DestroyImmediate(corner->gameObject());
        Object::DestroyImmediate(popup->gameObject());
    }
}

// A title above a 600 x 600 scroll view whose content holds rows 200 high; the list is scrolled so that the first
// row lies under the title, outside the viewport.
class ClipTest : public UiTest {
protected:
    // The scroll view is added after Title, so without clipping Row0 would be above Title and take
    // its tap. No mask is added: the clipping has to come from ScrollRect itself.
    ClipTest() {
        MakeImage(*canvas, "Title", {0, 400}, {600, 200})->gameObject()->AddComponent<ClickRecorder>();
        Image* view = MakeImage(*canvas, "Scroll", {0, 0}, {600, 600});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = MakeRect(*view, "Content", {0, -100}, {600, 1200});
        scroll->content = Ref<RectTransform>(content);
        for (int i = 0; i < 6; ++i) {
            MakeImage(*content, "Row" + std::to_string(i), {0, 500.0f - 200.0f * static_cast<float>(i)}, {600, 200})
                ->gameObject()
                ->AddComponent<ClickRecorder>();
        }
    }
    ScrollRect* scroll = nullptr;
};

TEST_F(ClipTest, rows_scrolled_out_of_the_viewport_take_no_touch_and_the_clip_is_the_viewport) {
    struct Row {
        const char* name;
        Vector2 tap;
        std::string hit;
    };
    // Content top at y 500: row 0 spans 300..500 (under the title), row 1 100..300 (in view).
    for (const Row& row : {Row{"the title above the list", {0, 400}, "Title"}, Row{"a row in view", {0, 250}, "Row1"},
                           Row{"below the viewport", {0, -400}, ""}}) {
        // The tap at y -400 is on Row4, which spans -500..-300 and so starts exactly below the
        // viewport's edge at -300.
        SCOPED_TRACE(row.name);
        EventLog().clear();
        Tap(row.tap);
        const std::vector<std::string> expected =
            row.hit.empty() ? std::vector<std::string>{}
                            : std::vector<std::string>{row.hit + ":enter", row.hit + ":down", row.hit + ":up",
                                                       row.hit + ":click", row.hit + ":exit"};
        EXPECT_EQ(EventLog(), expected);
    }
    // Child 0 is Row0, wholly outside the view, yet its clip is still the full viewport: 540 ± 300
    // across and 960 ± 300 up.
    const auto clip = UiClip::ScreenClip(*scroll->content->transformRef().GetChild(0)->gameObject());
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, Rect::MinMaxRect(240, 660, 840, 1260));
    // The viewport clips what is inside it, not the object that carries the ScrollRect, hence no
    // clip at all.
    EXPECT_FALSE(UiClip::ScreenClip(*scroll->gameObject()).has_value());
}

TEST_F(UiTest, masks_clip_their_subtree_and_nest) {
    Image* outer = MakeImage(*canvas, "Outer", {0, 0}, {400, 400});
    outer->gameObject()->AddComponent<RectMask2D>();
    // Outer covers x -200..200. Inner is centred on its right edge and covers x 0..400, y -50..50,
    // so both masks leave x 0..200, y -50..50, which is 540..740 by 910..1010 in pixels.
    Image* inner = MakeImage(*outer, "Inner", {200, 0}, {400, 100});
    inner->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // Larger than both masks, so each tap below falls within Leaf's own rectangle and only the
    // clipping decides whether it counts.
    Image* leaf = MakeImage(*inner, "Leaf", {0, 0}, {1000, 1000});
    leaf->gameObject()->AddComponent<ClickRecorder>();
    const auto clip = UiClip::ScreenClip(*leaf->gameObject());
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(*clip, Rect::MinMaxRect(540, 910, 740, 1010));
    Tap({100, 0});
    // Five entries make one whole tap: enter, down, up, click and exit.
    EXPECT_EQ(EventLog().size(), 5u);
    EventLog().clear();
    Tap({300, 0});  // inside the inner mask, outside the outer one
    Tap({100, 100});
    EXPECT_TRUE(EventLog().empty());
    // With both masks switched off, {300, 300} is no longer clipped, though it lies outside Outer
    // and Inner.
    inner->GetComponent<Mask>()->SetEnabled(false);
    outer->GetComponent<RectMask2D>()->SetEnabled(false);
    Tap({300, 300});
    EXPECT_EQ(EventLog().size(), 5u);
}

TEST_F(EventSystemTest, a_held_finger_exits_and_enters_as_it_moves) {
    struct Row {
        const char* name;
        std::vector<Vector2> path;  // press at the first point, moves, release at the last
        std::vector<std::string> log;
    };
    // The "up" goes to the pressed object even when the finger has left it, but a click needs the
    // release to be over it again. Row two therefore clicks after straying 300 units, with no drag
    // handler on Button to cancel it. In row three Label passes its events to Back, so crossing
    // onto it logs neither exit nor enter.
    const std::vector<Row> rows = {
        {"leave while holding, release outside", {{-300, 0}, {-300, 300}, {-300, 400}},
         {"Button:enter", "Button:down", "Button:exit", "Button:up"}},
        {"down, exit, re-enter, up", {{-300, 0}, {-300, 300}, {-300, 20}},
         {"Button:enter", "Button:down", "Button:exit", "Button:enter", "Button:up", "Button:click", "Button:exit"}},
        {"into a child without handlers stays on its parent", {{260, 0}, {340, 0}, {340, 0}},
         {"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EventLog().clear();
        host.input().BeginTouch(1, Screen(r.path.front()));
        host.StepFrame();
        for (std::size_t i = 1; i < r.path.size(); ++i) {
            host.input().MoveTouch(1, Screen(r.path[i]));
            host.StepFrame();
        }
        // One frame after the release has to be enough for the up, the click and the closing exit.
        host.input().EndTouch(1);
        host.StepFrame();
        EXPECT_EQ(EventLog(), r.log);
    }
}

}  // namespace
}  // namespace engine::uitest
