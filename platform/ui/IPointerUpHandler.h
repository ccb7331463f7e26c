#pragma once
// Implemented by a component that wants to hear the release of a press: the pointer up goes to
// the object that took the pointer down, wherever the pointer is released.
#include "platform/ui/PointerEventData.h"

namespace UI {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace UI
