#pragma once
// Button: a Selectable that raises onClick when clicked while interactable. Lives with its
// object; its listeners die with it.
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    ListenerList<> onClick { "Button.onClick" };

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace UI
