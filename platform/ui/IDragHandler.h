#pragma once
// Implemented by a component that wants every move of the pointer during a drag. The event system does not deliver drags yet;
// the scroll snapper and its tests call the handlers directly.
#include "platform/ui/PointerEventData.h"

namespace UI {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace UI
