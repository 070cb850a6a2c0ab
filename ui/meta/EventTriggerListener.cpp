/*
 * Bridges the engine's pointer and selection callbacks to delegate slots, dropping the event data
 * and passing only the listener's own object. The cooldown slot is not raised here; the click
 * wiring calls it when its timer ends.
 */
#include "ui/meta/EventTriggerListener.h"

#include "engine/log/Debug.h"

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    // Reusing the listener keeps its other slots and a running cooldown when an object is wired
    // again.
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Raise(const VoidDelegate& slot) {
    // Copied: the slot may be rewired by its own call.
    VoidDelegate call = slot;
    if (call) call(gameObject());
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) { Raise(onEnter); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) { Raise(onExit); }
void EventTriggerListener::OnPointerDown(engine::PointerEventData&) { Raise(onDown); }
void EventTriggerListener::OnPointerUp(engine::PointerEventData&) { Raise(onUp); }
void EventTriggerListener::OnPointerClick(engine::PointerEventData&) {
    engine::Debug::Log("OnPointerClick");
    Raise(onClick);
}
void EventTriggerListener::OnSelect(engine::BaseEventData&) { Raise(onSelect); }
void EventTriggerListener::OnUpdateSelected(engine::BaseEventData&) { Raise(onUpdateSelect); }
