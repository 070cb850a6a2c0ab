#include "engine/gui/Gui.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

struct DebugPanel : MonoBehaviour {
    bool open = false;
    bool showLog = true;
    int cleared = 0;
    Vector2 scroll;
    void OnGUI() override {
        Gui::BeginRow();
        Gui::Label("FPS:60.0", Color::red(), 14);
        Gui::EndRow();
        if (Gui::Button(open ? "close" : "open", 16)) open = !open;
        if (!open) return;
        showLog = Gui::Toggle(showLog, "log", 16, showLog ? Color::green() : Color::white());
        scroll = Gui::BeginScrollView(Rect{0, 100, 300, 400}, scroll);
        if (showLog) Gui::Label("a line", Color::yellow());
        Gui::EndScrollView();
        if (Gui::Button("clear")) ++cleared;
    }
};

TEST(Gui, records_each_pass_and_answers_scripted_clicks) {
    testing::HeadlessHost host;
    Gui::Reset();
    auto* panel = GameObject::Create("Debug")->AddComponent<DebugPanel>();
    host.StepFrame();
    host.StepFrame();
    ASSERT_EQ(Gui::Drawn().size(), 4u);  // row, label, end of row, button: one pass only
    EXPECT_EQ(Gui::Drawn()[1].text, "FPS:60.0");
    EXPECT_EQ(Gui::Drawn()[1].color, Color::red());
    EXPECT_EQ(Gui::Drawn()[1].rowDepth, 1);
    EXPECT_EQ(Gui::Drawn()[3].kind, GuiItemKind::Button);

    Gui::ScriptClick("open");
    host.StepFrame();
    EXPECT_TRUE(panel->open);
    Gui::ScriptClick("log");
    Gui::ScriptScroll({0, 40});
    host.StepFrame();
    EXPECT_FALSE(panel->showLog);
    EXPECT_EQ(panel->scroll, (Vector2{0, 40}));
    host.StepFrame();
    const auto& drawn = Gui::Drawn();
    ASSERT_GE(drawn.size(), 8u);
    EXPECT_EQ(drawn[4].kind, GuiItemKind::Toggle);
    EXPECT_FALSE(drawn[4].value);
    EXPECT_EQ(drawn[5].kind, GuiItemKind::BeginScroll);
    EXPECT_EQ(drawn[6].kind, GuiItemKind::EndScroll);  // the line is hidden with the toggle off
    Gui::ScriptClick("nothing by this name");
    Gui::ScriptClick("clear");
    host.StepFrame();
    EXPECT_EQ(panel->cleared, 1);
}

TEST(Gui, unbalanced_ends_are_refused_with_a_warning) {
    testing::HeadlessHost host;
    Gui::Reset();
    Gui::EndRow();
    Gui::EndScrollView();
    EXPECT_TRUE(Gui::Drawn().empty());
}

}  // namespace
}  // namespace engine
