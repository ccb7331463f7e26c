#pragma once
// Implemented by a component that wants the end of a drag (the pointer released). The event system does not deliver drags yet;
// the scroll snapper and its tests call the handlers directly.
#include "platform/ui/PointerEventData.h"

namespace UI {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace UI
