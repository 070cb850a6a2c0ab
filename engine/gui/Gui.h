#pragma once
// Gui: the immediate-mode GUI facade for debug tools, called from OnGUI. Every call is recorded as a drawn item for
// the current pass (the recording starts afresh at each frame's GUI stage); buttons and toggles answer scripted
// clicks, so that tests and the headless run can press them. A drawing backend (Dear ImGui on the desktop) may be
// installed to show the items and report real clicks. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class GuiItemKind : unsigned char { Label, Button, Toggle, BeginScroll, EndScroll, BeginRow, EndRow, Space };

struct GuiItem {
    GuiItemKind kind = GuiItemKind::Label;
    std::string text;
    Color color = Color::white();
    int fontSize = 14;
    bool value = false;  // a toggle's state as drawn
    Rect rect;           // set for positioned labels and scroll views
    bool positioned = false;
    int depth = 0;
    int rowDepth = 0;    // rows and scroll views open around the item
};

class GuiBackend {
public:
    virtual ~GuiBackend() = default;
    virtual void BeginPass() {}
    virtual void Draw(const GuiItem& item) = 0;
    // True when the user pressed this button or toggle in the backend.
    virtual bool Pressed(const GuiItem& /*item*/) { return false; }
    virtual Vector2 Scroll(const GuiItem& /*item*/, Vector2 position) { return position; }
};

class Gui {
public:
    static void Label(std::string_view text, Color color = Color::white(), int fontSize = 14);
    // At a screen rectangle (pixels, origin top-left), drawn above the flowing items.
    static void Label(Rect rect, std::string_view text, Color color = Color::white(), int fontSize = 14);
    static bool Button(std::string_view text, int fontSize = 16, Color color = Color::white());
    // Returns the new state.
    static bool Toggle(bool value, std::string_view text, int fontSize = 16, Color color = Color::white());
    // A vertical scroll view over `area`; returns the scroll position to keep for the next pass.
    static Vector2 BeginScrollView(Rect area, Vector2 scroll);
    static void EndScrollView();
    static void BeginRow();
    static void EndRow();
    static void Space(float pixels);
    // Higher depths draw below lower ones.
    static void SetDepth(int depth);

    // What was drawn since the last GUI stage began.
    static const std::vector<GuiItem>& Drawn();
    // The first button or toggle with this text in a later pass reports a press.
    static void ScriptClick(std::string text);
    // The next scroll view takes this position.
    static void ScriptScroll(Vector2 position);
    static void SetBackend(GuiBackend* backend);
    // Starts a pass: clears the recording (the world's GUI stage calls this).
    static void BeginPass();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
