/*
 * Defines the hood's static events and the reset that clears them; an event added to the class
 * must be cleared there too.
 */
#include "gameplay/ride/HoodController.h"

QEV::PlainEvent<void()> HoodController::HoodOpenEvent;
QEV::PlainEvent<void()> HoodController::HoodCloseEvent;
QEV::PlainEvent<void()> HoodController::CompleteMiniGame;
QEV::PlainEvent<void()> HoodController::OnCompleteMiniGane;

void HoodController::ResetStatics()
{
    HoodOpenEvent.Clear();
    HoodCloseEvent.Clear();
    CompleteMiniGame.Clear();
    OnCompleteMiniGane.Clear();
}
