/*
 * Passes pointer presses and releases on to optional callbacks; an unset callback means the event
 * is ignored.
 */
#include "game/scenes/runner/PressRelay.h"

namespace Game::RunnerScene {

void PressRelay::OnPointerDown(UI::PointerEventData& eventData)
{
    (void)eventData;
    if (onPress)
        onPress();
}

void PressRelay::OnPointerUp(UI::PointerEventData& eventData)
{
    (void)eventData;
    if (onRelease)
        onRelease();
}

} // namespace Game::RunnerScene
