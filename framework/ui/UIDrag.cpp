#include "framework/ui/UIDrag.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tsrn {

void UIDrag::Awake() { rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>()); }

bool UIDrag::Project(const engine::PointerEventData& eventData) {
    engine::RectTransform* rt = rectTransform.Get();
    if (rt == nullptr) return false;
    engine::Vector3 world;
    // A pointer that misses the plane (a ray parallel to it or behind the camera) leaves the object where it is
    // rather than throwing it to the origin.
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, eventData.position,
                                                                         eventData.pressEventCamera(), world)) {
        return false;
    }
    pos = world;
    return true;
}

void UIDrag::OnPointerDown(engine::PointerEventData& eventData) {
    if (Project(eventData)) dPos = transform()->position() - pos;
}

void UIDrag::OnDrag(engine::PointerEventData& eventData) {
    if (Project(eventData)) transform()->SetPosition(pos + dPos);
}

void UIDrag::OnBeginDrag(engine::PointerEventData& /*eventData*/) { onBeginDrag.Invoke(); }

void UIDrag::OnEndDrag(engine::PointerEventData& /*eventData*/) { onEndDrag.Invoke(); }

}  // namespace Tsrn
