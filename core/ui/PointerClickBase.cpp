/*
 * Looks up the object's Selectable once, at creation, and asks it whether it is interactable at
 * the moment of the click.
 */
#include "core/ui/PointerClickBase.h"

namespace QEV {

void PointerClickBase::OnCreate()
{
    selectable = GetComponent<UI::Selectable>();
}

void PointerClickBase::OnPointerClick(UI::PointerEventData& eventData)
{
    UI::Selectable* control = selectable.Get();
    if (!control || control->interactable())
        Click(eventData);
}

} // namespace QEV
