#pragma once
// The immediate GUI on the desktop: lays the recorded items out as they come (top to bottom from the top-left
// corner, side by side inside rows, scroll views clipped to their area), answers presses from the primary pointer,
// and keeps the placed items for the drawing backend to show at the end of the frame. A press is a pointer release
// inside an item whose press also began inside it. No SDL here: the render backend draws the placements.
// Main thread only.
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::desktop {

// Rectangles in screen pixels with the origin at the top-left corner, as the GUI calls take them.
struct GuiPlacement {
    GuiItem item;
    Rect rect;
    bool clipped = false;
    Rect clip;
};

class SdlGuiBackend final : public GuiBackend {
  public:
    static constexpr float kMargin = 8.0f;
    static constexpr float kPadding = 6.0f;

    void BeginPass() override;
    void Draw(const GuiItem& item) override;
    bool Pressed(const GuiItem& item) override;
    Vector2 Scroll(const GuiItem& item, Vector2 position) override;

    // Wheel turns since the last pass (positive: away from the user, which scrolls up).
    void AddWheel(float notches) { wheel_ += notches; }
    // This pass's items, in the order they were recorded.
    const std::vector<GuiPlacement>& placements() const { return placed_; }
    // The text width the layout assumes: the UI text metric's 0.6 em per character.
    static float TextWidth(const std::string& text, int fontSize);

  private:
    struct Frame {
        float x, y;       // the next item's top-left corner
        float rowHeight;  // tallest item of the open row
        bool row;
        bool scroll;
        float left;  // where a new line starts
        Rect clip;
        bool clipped;
    };
    Frame& Top() { return frames_.back(); }
    Vector2 PointerTopLeft() const;
    bool Inside(const GuiPlacement& p, Vector2 point) const;

    std::vector<Frame> frames_;
    std::vector<GuiPlacement> placed_;
    bool pressActive_ = false;
    Vector2 pressPoint_;
    float wheel_ = 0.0f;
    float wheelThisPass_ = 0.0f;
};

}  // namespace engine::desktop
