#pragma once
// Implemented by a component that wants pointer clicks (a press and a release that reach the same
// handler) on its object or below it: the event goes to the nearest object, from the one hit
// upwards, that has such a component.
#include "platform/ui/PointerEventData.h"

namespace UI {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace UI
