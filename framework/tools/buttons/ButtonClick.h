#pragma once
// A pointer button that clicks on release only after a press that began on it and did not leave it.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Tsrn {

class ButtonClick : public engine::MonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
public:
    engine::UiEvent<> onClick;

    void OnPointerDown(engine::PointerEventData&) override { pDown = true; }
    void OnPointerUp(engine::PointerEventData&) override {
        if (pDown) onClick.Invoke();
        pDown = false;
    }
    void OnPointerExit(engine::PointerEventData&) override { pDown = false; }

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(onClick);
    }

private:
    bool pDown = false;
};

}  // namespace Tsrn
