#pragma once
// Button: raises onClick on a completed tap while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void VisitRefs(RefVisitor& visitor) override {
        Selectable::VisitRefs(visitor);
        visitor(onClick);
    }
};

}  // namespace engine
