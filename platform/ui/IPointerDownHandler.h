#pragma once
// Implemented by a component that wants pointer down events on its object or below it: the
// event goes to the nearest object, from the one hit upwards, that has such a component.
#include "platform/ui/PointerEventData.h"

namespace UI {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace UI
