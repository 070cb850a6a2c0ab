/*
 * Lays out immediate GUI items as they are recorded and answers presses and wheel scrolling
 * against the resulting rectangles. BeginPass resets the layout and samples the pointer, Draw
 * places each item using a stack of frames, and Scroll and Pressed refer to the item drawn just
 * before them. Rows and scroll views push a frame and their end items pop it, while the root frame
 * stays at the bottom. The placements last until the next BeginPass.
 */
#include "engine/desktop/SdlGuiBackend.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"

namespace engine::desktop {
namespace {

// Pixels of scrolling per wheel notch.
constexpr float kWheelPixels = 40.0f;

// Characters, not bytes: continuation bytes of UTF-8 do not count.
int CodePoints(const std::string& text) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx, so a two-byte letter such as é counts once.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

float SdlGuiBackend::TextWidth(const std::string& text, int fontSize) {
    // An estimate from the character count, not a measurement: five characters at size 20 give 0.6
    // * 20 * 5 = 60 pixels.
    return 0.6f * static_cast<float>(std::max(fontSize, 1)) * static_cast<float>(CodePoints(text));
}

Vector2 SdlGuiBackend::PointerTopLeft() const {
    const Vector3 p = Input::mousePosition();
    // The input's y grows upward from the bottom edge, so it is flipped to match the layout.
    return {p.x, static_cast<float>(Screen::height()) - p.y};
}

bool SdlGuiBackend::Inside(const GuiPlacement& p, Vector2 point) const {
    auto in = [point](const Rect& r) {
        return point.x >= r.xMin() && point.x <= r.xMax() && point.y >= r.yMin() && point.y <= r.yMax();
    };
    // Inside a scroll view the point must also lie in the visible area, so content scrolled out of
    // sight cannot be pressed.
    return in(p.rect) && (!p.clipped || in(p.clip));
}

void SdlGuiBackend::BeginPass() {
    placed_.clear();
    frames_.clear();
    frames_.push_back(Frame{kMargin, kMargin, 0.0f, false, false, kMargin, Rect(), false});
    // The press point is kept from the frame the pointer went down to the frame it comes up.
    if (Input::GetMouseButtonDown(0)) {
        pressActive_ = true;
        pressPoint_ = PointerTopLeft();
    } else if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) {
        pressActive_ = false;
    }
    // Turns collected between passes are handed over once, so one turn is not applied again in the
    // next pass.
    wheelThisPass_ = wheel_;
    wheel_ = 0.0f;
}

void SdlGuiBackend::Draw(const GuiItem& item) {
    if (frames_.empty()) BeginPass();
    GuiPlacement p;
    p.item = item;
    const float em = static_cast<float>(std::max(item.fontSize, 1));
    // At font size 20 a line is 20 * 1.2 + 12 = 36 pixels high, and the next item starts 42 pixels
    // lower.
    const float lineHeight = em * 1.2f + 2.0f * kPadding;
    // This reference can dangle after a push or pop on the frame stack, so the cases that change
    // the stack call Top() again afterwards.
    Frame& f = Top();
    p.clipped = f.clipped;
    p.clip = f.clip;
    auto place = [&f](float w, float h) {
        Rect r(f.x, f.y, w, h);
        if (f.row) {
            f.x += w + kPadding;
            f.rowHeight = std::max(f.rowHeight, h);
        } else {
            f.y += h + kPadding;
        }
        return r;
    };
    switch (item.kind) {
        case GuiItemKind::Label:
            p.rect =
                item.positioned ? item.rect : place(TextWidth(item.text, item.fontSize) + 2.0f * kPadding, lineHeight);
            // A positioned label takes no space in the layout and ignores the scroll area's clip.
            if (item.positioned) p.clipped = false;
            break;
        case GuiItemKind::Button:
            p.rect = place(TextWidth(item.text, item.fontSize) + 4.0f * kPadding, lineHeight);
            break;
        case GuiItemKind::Toggle:
            p.rect = place(TextWidth(item.text, item.fontSize) + em + 4.0f * kPadding, lineHeight);
            break;
        case GuiItemKind::Space:
            if (f.row) {
                f.x += item.rect.width;
            } else {
                f.y += item.rect.height;
            }
            p.rect = Rect(f.x, f.y, 0.0f, 0.0f);
            break;
        case GuiItemKind::BeginRow:
            p.rect = Rect(f.x, f.y, 0.0f, 0.0f);
            // The row starts at the parent's cursor and inherits its clip; the parent moves on
            // only at EndRow.
            frames_.push_back(Frame{f.x, f.y, 0.0f, true, false, f.x, f.clip, f.clipped});
            break;
        case GuiItemKind::EndRow:
            // An end without a matching open row is ignored, so the root frame is never popped.
            if (frames_.size() > 1 && Top().row) {
                // Copied, because popping destroys the frame.
                const Frame row = Top();
                frames_.pop_back();
                Frame& outer = Top();
                const float h = row.rowHeight;
                if (outer.row) {
                    // A nested row continues the outer one to its right; its x already includes
                    // the padding after its last item.
                    outer.x = row.x;
                    outer.rowHeight = std::max(outer.rowHeight, h);
                } else {
                    outer.y += h + kPadding;
                }
            }
            p.rect = Rect(Top().x, Top().y, 0.0f, 0.0f);
            break;
        case GuiItemKind::BeginScroll:
            p.rect = item.rect;
            p.clipped = false;
            frames_.push_back(Frame{item.rect.x + kPadding, item.rect.y + kPadding, 0.0f, false, true,
                                    item.rect.x + kPadding, item.rect, true});
            break;
        case GuiItemKind::EndScroll:
            if (frames_.size() > 1 && Top().scroll) frames_.pop_back();
            p.rect = Rect(Top().x, Top().y, 0.0f, 0.0f);
            break;
    }
    placed_.push_back(std::move(p));
}

Vector2 SdlGuiBackend::Scroll(const GuiItem& item, Vector2 position) {
    // The scroll view was just placed: move its content by the wheel while the pointer is over it.
    const Vector2 pointer = PointerTopLeft();
    const Rect& area = item.rect;
    if (wheelThisPass_ != 0.0f && pointer.x >= area.xMin() && pointer.x <= area.xMax() && pointer.y >= area.yMin() &&
        pointer.y <= area.yMax()) {
        // Turning away from the user lowers the offset: from 100, one notch gives 60, and it stops
        // at 0.
        position.y = std::max(0.0f, position.y - wheelThisPass_ * kWheelPixels);
        // Used up here, so only the first scroll view under the pointer moves.
        wheelThisPass_ = 0.0f;
    }
    // Shifts the start of the content up by the offset. This must happen before the view's items
    // are drawn, as they are placed from this cursor.
    if (!frames_.empty() && Top().scroll) Top().y -= position.y;
    return position;
}

bool SdlGuiBackend::Pressed(const GuiItem& item) {
    if (placed_.empty() || !Input::GetMouseButtonUp(0) || !pressActive_) return false;
    // Gui asks right after drawing the item, so it is the last placement.
    const GuiPlacement& p = placed_.back();
    if (p.item.kind != item.kind || p.item.text != item.text) return false;
    // Both ends of the press must hit the item, so dragging off a button before release cancels
    // it.
    if (!Inside(p, pressPoint_) || !Inside(p, PointerTopLeft())) return false;
    pressActive_ = false;  // one release presses one item
    return true;
}

}  // namespace engine::desktop
