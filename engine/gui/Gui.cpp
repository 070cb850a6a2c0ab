/*
 * Records GUI calls into one shared list and answers clicks and scrolls from scripted input first,
 * then from the backend. Drawing calls build an item and pass it to Record, which stamps depth and
 * nesting, stores it and hands it to the backend at once. BeginPass, run by the GUI stage hook,
 * empties the list, while scripted input waits until an item takes it.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/log/Debug.h"
#include "engine/render/WorldHook.h"

namespace engine {

namespace {
struct State {
    std::vector<GuiItem> drawn;
    std::deque<std::string> clicks;
    std::optional<Vector2> scroll;
    GuiBackend* backend = nullptr;
    int depth = 0;
    int open = 0;  // rows and scroll views open
    WorldHook hook;
};

State& S() {
    static State state;
    return state;
}

// Called on each record and scripted click, so the hook goes in on first use and again whenever
// installed() turns false.
void Hooked() {
    State& s = S();
    if (!s.hook.installed()) s.hook.Ensure(FrameStage::Gui, "Gui", [] { Gui::BeginPass(); });
}

GuiItem Item(GuiItemKind kind, std::string_view text = {}, Color color = Color::white(), int fontSize = 0) {
    GuiItem item;
    item.kind = kind;
    item.text = std::string(text);
    item.color = color;
    item.fontSize = fontSize;
    return item;
}

// The returned reference points into the drawn vector, so it holds only until the next Record or
// BeginPass.
GuiItem& Record(GuiItem item) {
    Hooked();
    State& s = S();
    item.depth = s.depth;
    item.rowDepth = s.open;
    s.drawn.push_back(std::move(item));
    if (s.backend != nullptr) s.backend->Draw(s.drawn.back());
    return s.drawn.back();
}

// Matches the exact text and uses up the oldest such click, so one queued click answers one item
// even when two share a text.
bool TakeClick(const GuiItem& item) {
    State& s = S();
    auto it = std::find(s.clicks.begin(), s.clicks.end(), item.text);
    if (it != s.clicks.end()) {
        s.clicks.erase(it);
        return true;
    }
    return s.backend != nullptr && s.backend->Pressed(item);
}
}  // namespace

void Gui::Label(std::string_view text, Color color, int fontSize) {
    Record(Item(GuiItemKind::Label, text, color, fontSize));
}

void Gui::Label(Rect rect, std::string_view text, Color color, int fontSize) {
    GuiItem item = Item(GuiItemKind::Label, text, color, fontSize);
    item.rect = rect;
    item.positioned = true;
    Record(std::move(item));
}

bool Gui::Button(std::string_view text, int fontSize, Color color) {
    const GuiItem& item = Record(Item(GuiItemKind::Button, text, color, fontSize));
    return TakeClick(item);
}

// The item shows the value before the click: a pressed toggle passed false is drawn false and
// returns true.
bool Gui::Toggle(bool value, std::string_view text, int fontSize, Color color) {
    GuiItem item = Item(GuiItemKind::Toggle, text, color, fontSize);
    item.value = value;
    const GuiItem& drawn = Record(std::move(item));
    return TakeClick(drawn) ? !value : value;
}

Vector2 Gui::BeginScrollView(Rect area, Vector2 scroll) {
    GuiItem item = Item(GuiItemKind::BeginScroll);
    item.rect = area;
    item.positioned = true;
    const GuiItem& drawn = Record(std::move(item));
    // Raised after recording, and lowered before the end is recorded, so both ends carry the outer
    // level: 0 for an outermost view, 1 for items directly inside.
    ++S().open;
    State& s = S();
    // A scripted position wins over the backend and serves one view only.
    if (s.scroll) {
        scroll = *s.scroll;
        s.scroll.reset();
    } else if (s.backend != nullptr) {
        scroll = s.backend->Scroll(drawn, scroll);
    }
    return scroll;
}

void Gui::EndScrollView() {
    State& s = S();
    if (s.open == 0) {
        Debug::LogWarning("Gui::EndScrollView without a scroll view open");
        return;
    }
    --s.open;
    Record(Item(GuiItemKind::EndScroll));
}

void Gui::BeginRow() {
    Record(Item(GuiItemKind::BeginRow));
    ++S().open;
}

void Gui::EndRow() {
    State& s = S();
    // An unmatched end is logged and not recorded, which keeps the counter from going below zero.
    if (s.open == 0) {
        Debug::LogWarning("Gui::EndRow without a row open");
        return;
    }
    --s.open;
    Record(Item(GuiItemKind::EndRow));
}

void Gui::Space(float pixels) {
    GuiItem item = Item(GuiItemKind::Space);
    item.rect = Rect{0.0f, 0.0f, pixels, pixels};
    Record(std::move(item));
}

void Gui::SetDepth(int depth) { S().depth = depth; }

const std::vector<GuiItem>& Gui::Drawn() { return S().drawn; }

void Gui::ScriptClick(std::string text) {
    Hooked();
    S().clicks.push_back(std::move(text));
}

void Gui::ScriptScroll(Vector2 position) { S().scroll = position; }

void Gui::SetBackend(GuiBackend* backend) { S().backend = backend; }

void Gui::BeginPass() {
    State& s = S();
    s.drawn.clear();
    s.open = 0;
    s.depth = 0;
    if (s.backend != nullptr) s.backend->BeginPass();
}

// The backend pointer and the hook stay as they are.
void Gui::Reset() {
    State& s = S();
    s.drawn.clear();
    s.clicks.clear();
    s.scroll.reset();
    s.open = 0;
    s.depth = 0;
}

}  // namespace engine
