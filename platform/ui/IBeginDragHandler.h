#pragma once
// Implemented by a component that wants the start of a drag (the pointer moved while pressed on its object or below it). The event system does not deliver drags yet;
// the scroll snapper and its tests call the handlers directly.
#include "platform/ui/PointerEventData.h"

namespace UI {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace UI
