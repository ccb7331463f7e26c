/*
 * Clicks and SetIsOn both change the state through SetIsOnWithoutNotify, which also updates the
 * graphic.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace UI {

void Toggle::SetIsOn(bool value)
{
    if (value == _isOn)
        return;
    // State and graphic change before the listeners run, so a listener reads the new state;
    // nothing follows Invoke, since a listener may destroy the toggle.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    _isOn = value;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic()
{
    if (Graphic* shown = _graphic.Get())
        shown->SetVisible(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsInteractable())
        SetIsOn(!_isOn);
}

} // namespace UI
