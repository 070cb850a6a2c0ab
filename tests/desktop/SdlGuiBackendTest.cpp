#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include "engine/app/Screen.h"
#include "engine/desktop/SdlGuiBackend.h"
#include "engine/input/Input.h"
#include "engine/testing/HeadlessHost.h"

namespace engine::desktoptest {
namespace {

using desktop::SdlGuiBackend;

class GuiBackendTest : public ::testing::Test {
  protected:
    GuiBackendTest() {
        Screen::SetSize(400, 800);
        Gui::SetBackend(&gui);
    }
    ~GuiBackendTest() override { Gui::SetBackend(nullptr); }

    // One GUI pass over this frame's input (points are top-left based, as the GUI's are).
    void Frame(Vector2 pointer) {
        host.input().SetPointer({pointer.x, 800.0f - pointer.y, 0.0f});
        Input::BeginFrame();
        Gui::BeginPass();
    }

    testing::HeadlessHost host;
    SdlGuiBackend gui;
};

TEST_F(GuiBackendTest, button_is_pressed_by_a_release_over_it_that_began_over_it) {
    struct Case {
        const char* name;
        Vector2 press;
        Vector2 release;
        bool pressed;
    };
    // The first button sits at the margin: (8, 8), 16 px text plus padding.
    const Case cases[] = {
        {"press and release on it", {20, 20}, {22, 21}, true},
        {"release elsewhere", {20, 20}, {300, 400}, false},
        {"press elsewhere, release on it", {300, 400}, {20, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.input().PressMouse();
        Frame(c.press);
        EXPECT_FALSE(Gui::Button("Go"));
        host.input().ReleaseMouse();
        Frame(c.release);
        EXPECT_EQ(Gui::Button("Go"), c.pressed);
        Frame(c.release);
        EXPECT_FALSE(Gui::Button("Go"));  // one release, one press
    }
}

TEST_F(GuiBackendTest, items_flow_down_rows_go_across_and_scroll_views_move_their_content) {
    Frame({0, 0});
    Gui::Label("Title", Color::white(), 20);
    Gui::BeginRow();
    Gui::Button("A");
    Gui::Button("B");
    Gui::EndRow();
    Gui::Label("Below");
    Gui::BeginScrollView(Rect(100, 300, 200, 100), Vector2(0, 30));
    Gui::Label("Inside");
    Gui::EndScrollView();
    const auto& p = gui.placements();
    ASSERT_EQ(p.size(), 9u);
    const Rect title = p[0].rect, a = p[2].rect, b = p[3].rect, below = p[5].rect, inside = p[7].rect;
    EXPECT_FLOAT_EQ(title.x, SdlGuiBackend::kMargin);
    EXPECT_FLOAT_EQ(title.y, SdlGuiBackend::kMargin);
    EXPECT_GE(a.y, title.yMax());
    EXPECT_FLOAT_EQ(b.y, a.y);
    EXPECT_GE(b.x, a.xMax());
    EXPECT_GE(below.y, a.yMax());
    EXPECT_FLOAT_EQ(below.x, SdlGuiBackend::kMargin);
    EXPECT_FLOAT_EQ(inside.y, 300.0f + SdlGuiBackend::kPadding - 30.0f);
    EXPECT_TRUE(p[7].clipped);
    EXPECT_FLOAT_EQ(p[7].clip.y, 300.0f);
}

}  // namespace
}  // namespace engine::desktoptest

#endif
