// Button, Toggle and Slider behaviour.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Only button 0 counts, and the state is tested at the moment of the click, so a button disabled
// between press and release stays silent.
void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// Listeners run after the state and graphic are updated, and only on a change, so a listener that
// sets the same value again does not cause a loop.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    Graphic* g = graphic.Get();
    if (g == nullptr) return;
    if (!isOn_) {
        // Saves the visible alpha before hiding. A graphic at 0.8 goes to 0 and later returns to
        // 0.8; a second call while off sees 0 and keeps the saved 0.8.
        if (g->color.a > 0.0f) shownAlpha_ = g->color.a;
        g->color.a = 0.0f;
    } else if (!(g->color.a > 0.0f)) {
        // A negative shownAlpha_ counts as nothing saved and gives full alpha. A graphic that is
        // already visible keeps its alpha.
        g->color.a = shownAlpha_ >= 0.0f ? shownAlpha_ : 1.0f;
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Slider::SetMinValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = whole_ ? std::round(v) : v;
    // Passing the current value through Set again clamps it to the new range: with a value of 3, a
    // minimum of 5 moves it to 5 and notifies listeners.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = whole_ ? std::round(v) : v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    if (whole) {
        // The limits are rounded as well, so rounding a clamped value in Set cannot take it
        // outside the range.
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    // The limits may be given in either order, so they are sorted before clamping.
    const float lo = min_ < max_ ? min_ : max_;
    const float hi = min_ < max_ ? max_ : min_;
    float next = Mathf::Clamp(v, lo, hi);
    if (whole_) next = std::round(next);
    const bool changed = next != value_;
    value_ = next;
    // Runs even if the value is the same, because a changed range moves the fill and handle. In
    // whole-number mode 3.6 has become 4 by now.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, a value of 2.5
    // gives 0.75.
    if (max_ == min_) return 0.0f;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) {
    if (std::isnan(v)) return;
    Set(min_ + (max_ - min_) * Mathf::Clamp01(v), true);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // Reversed directions fill from the far end: at n = 0.25 the fill spans 0.75 to 1 and the
    // handle sits at 0.75. Only anchors along the slider's axis change.
    const float lo = reverse ? 1.0f - n : 0.0f;
    const float hi = reverse ? 1.0f : n;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 amin = fill->anchorMin();
        Vector2 amax = fill->anchorMax();
        (vertical ? amin.y : amin.x) = lo;
        (vertical ? amax.y : amax.x) = hi;
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reverse ? 1.0f - n : n;
        Vector2 amin = handle->anchorMin();
        Vector2 amax = handle->anchorMax();
        (vertical ? amin.y : amin.x) = at;
        (vertical ? amax.y : amax.x) = at;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

void Slider::FromPointer(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    RectTransform* rt = RectOf(*this);
    if (rt == nullptr) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    // If the point cannot be mapped into the rectangle, the value stays as it was.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, eventData.position,
                                                                   canvas ? canvas->eventCamera() : nullptr, local)) {
        return;
    }
    const Rect r = rt->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float n = vertical ? Rect::PointToNormalized(r, local).y : Rect::PointToNormalized(r, local).x;
    // Undoes the mirroring of UpdateVisuals, so that the handle lands under the pointer.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    FromPointer(eventData);
}

// Uses the pointer's position and not its delta, so the value does not drift over a long drag.
void Slider::OnDrag(PointerEventData& eventData) { FromPointer(eventData); }

}  // namespace engine
