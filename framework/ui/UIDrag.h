#pragma once
// Drags a UI rectangle with the pointer: the point grabbed at the press stays under the pointer. Positions are world
// points on the rectangle's plane, seen through the event's camera (none for screen-space canvases).
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Tsrn {

class UIDrag : public engine::MonoBehaviour,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler,
               public engine::IPointerDownHandler {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::UiEvent<> onBeginDrag;
    engine::UiEvent<> onEndDrag;
    // From the pointer's world point to the object's world position, taken at the press.
    engine::Vector3 dPos;
    // The pointer's latest world point.
    engine::Vector3 pos;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(rectTransform, onBeginDrag, onEndDrag);
    }

private:
    // Where the pointer meets the rectangle's plane; false (pos unchanged) when it does not.
    bool Project(const engine::PointerEventData& eventData);
};

}  // namespace Tsrn
