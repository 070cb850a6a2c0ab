#pragma once
// EventSystem: turns touches (or the mouse, when no finger is down) into pointer events on UI objects, once per
// frame at the pointer stage. Hit testing takes graphics that are raycast targets on active objects under an enabled
// canvas, skips those under a canvas group that does not block rays, and orders them topmost first: overlay canvases
// above the others, then the higher sorting order, then later in the hierarchy. A click is a press and a release
// with the same handler; a drag (the pointer moving pixelDragThreshold pixels from the press) cancels the click.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    int pixelDragThreshold = 10;

    // The first enabled event system on an active object, or null.
    static EventSystem* current();

    // True when the pointer (a finger id, or -1: the mouse or any finger down) was over a UI raycast target at this
    // frame's pointer stage.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old object and select to the new one.
    void SetSelectedGameObject(GameObject* selected);

    // One pass over this frame's input; the pointer stage runs it.
    void Process();

protected:
    void OnAddedToWorld() override;

private:
    struct PointerInput {
        int id;
        Vector2 position;
        bool pressed;
        bool released;
    };
    void ProcessPointer(const PointerInput& input);
    void UpdateHover(PointerEventData& data, GameObject* hit);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> overUi_;
    Ref<GameObject> selected_;
    int frame_ = -1;
};

namespace ExecuteEvents {

// The handler components of kind H that may receive events now.
template <class H>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> out;
    if (!object.IsAlive() || !object.activeInHierarchy()) return out;
    for (const auto& c : object.components()) {
        if (!c->IsAlive() || dynamic_cast<H*>(c.get()) == nullptr) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && !b->enabled()) continue;
        out.emplace_back(c.get());
    }
    return out;
}

// The nearest object from `object` upwards with a handler of kind H.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parentObject()) {
        if (!HandlersOn<H>(*o).empty()) return o;
    }
    return nullptr;
}

void Report(const char* what);

// Calls `call` on every handler of kind H on `object`; false when it has none.
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
    if (object == nullptr) return false;
    std::vector<Ref<Component>> handlers = HandlersOn<H>(*object);
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (c == nullptr) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Report(e.what());
        } catch (...) {
            Report("a pointer handler threw an unknown exception");
        }
    }
    return !handlers.empty();
}

// Executes on the nearest object upwards that has a handler; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* target = GetEventHandler<H>(object);
    if (target != nullptr) Execute<H>(target, call);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
