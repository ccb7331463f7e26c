/*
 * Passes clicks of the UI button on to OnClick, adding a listener at enable and using its token to
 * remove it at disable.
 */
#include "gameplay/ride/GasStationButton.h"

namespace DorloBus::Runner {

void GasStationButton::HandleClick() { OnClick.Invoke(); }

void GasStationButton::OnEnable()
{
    if (UI::Button* button = _gasStationButton.Get())
        _clickToken = button->onClick.AddListener(this, &GasStationButton::HandleClick);
}

void GasStationButton::OnDisable()
{
    if (UI::Button* button = _gasStationButton.Get())
        button->onClick.RemoveListener(_clickToken);
    _clickToken = 0;
}

} // namespace DorloBus::Runner
