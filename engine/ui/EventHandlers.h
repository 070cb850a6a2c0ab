#pragma once
// The handler interfaces the event system calls. A component implements the ones it wants; an event goes to the
// nearest object, from the one hit upwards, that has a handler of that kind, and to every such handler there.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define WK_POINTER_HANDLER(Interface, Method, Data)      \
    class Interface : public virtual IEventSystemHandler { \
    public:                                              \
        virtual void Method(Data& eventData) = 0;        \
    };
WK_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
WK_POINTER_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
WK_POINTER_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
WK_POINTER_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
WK_POINTER_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
WK_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
WK_POINTER_HANDLER(IDragHandler, OnDrag, PointerEventData)
WK_POINTER_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
WK_POINTER_HANDLER(ISelectHandler, OnSelect, BaseEventData)
WK_POINTER_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
WK_POINTER_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
#undef WK_POINTER_HANDLER

}  // namespace engine
