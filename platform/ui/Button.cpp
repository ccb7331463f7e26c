/*
 * Passes a pointer click on to the listeners while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace UI {

void Button::OnPointerClick(PointerEventData&)
{
    if (IsInteractable())
        onClick.Invoke();
}

} // namespace UI
