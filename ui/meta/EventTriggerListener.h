#pragma once
// The per-object pointer listener that the click wiring attaches to a UI object: each pointer event of the object
// calls its slot with the object (an empty slot is skipped).
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Delegates.h"

class EventTriggerListener : public engine::MonoBehaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::ISelectHandler,
                             public engine::IUpdateSelectedHandler {
public:
    using VoidDelegate = Tsrn::Action<engine::GameObject*>;

    VoidDelegate onClick;
    VoidDelegate onCDCompleteListent;  // when a cooldown ends
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    bool isCD = false;
    float secondCD = 0.0f;  // seconds of real time, used by the next tap

    // The listener on `go`, added when it has none (null for a null object).
    static EventTriggerListener* Get(engine::GameObject* go);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;

    void VisitRefs(engine::RefVisitor& visitor) override {
        visitor(onClick, onCDCompleteListent, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect);
    }

private:
    void Raise(const VoidDelegate& slot);
};
