/*
 * Defines the two static events that both wheel set-ups share and clears them together.
 */
#include "gameplay/ride/WheelChangeController.h"

QEV::PlainEvent<void(WheelChangeController::States)> WheelChangeController::OnStateChange;
QEV::PlainEvent<void()> WheelChangeController::OnWheelChangeCOmplete;

void WheelChangeController::ResetStatics()
{
    OnStateChange.Clear();
    OnWheelChangeCOmplete.Clear();
}
