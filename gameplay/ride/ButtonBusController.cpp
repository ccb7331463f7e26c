/*
 * Forwards the clicks of the two strip buttons to BusMovement, which itself decides whether the
 * bus may move; the listeners live from the enable hook to the disable hook.
 */
#include "gameplay/ride/ButtonBusController.h"

#include "gameplay/ride/BusMovement.h"

namespace DorloBus::Runner {

void ButtonBusController::OnEnable()
{
    if (UI::Button* up = _upButton.Get())
        _upToken = up->onClick.AddListener(this, &ButtonBusController::OnUpButtonClick);
    if (UI::Button* down = _downButton.Get())
        _downToken = down->onClick.AddListener(this, &ButtonBusController::OnDownButtonClick);
}

void ButtonBusController::OnDisable()
{
    if (UI::Button* up = _upButton.Get())
        up->onClick.RemoveListener(_upToken);
    if (UI::Button* down = _downButton.Get())
        down->onClick.RemoveListener(_downToken);
    // Cleared so that a later disable cannot reuse an old token when a button was missing at the
    // next enable.
    _upToken = {};
    _downToken = {};
}

void ButtonBusController::OnUpButtonClick()
{
    if (BusMovement* bus = _bus.Get())
        bus->MoveUp();
}

void ButtonBusController::OnDownButtonClick()
{
    if (BusMovement* bus = _bus.Get())
        bus->MoveDown();
}

} // namespace DorloBus::Runner
