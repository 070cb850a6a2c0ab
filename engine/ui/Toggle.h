#pragma once
// Toggle: a tap flips isOn while interactable; onValueChanged tells the new value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown while on, at the alpha it was given
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;
    void VisitRefs(RefVisitor& visitor) override {
        Selectable::VisitRefs(visitor);
        visitor(graphic, onValueChanged);
    }

private:
    void ShowGraphic();
    bool isOn_ = true;
    float shownAlpha_ = -1.0f;  // the graphic's own alpha, kept while it is hidden; below 0 before the first hide
};

}  // namespace engine
