/*
 * Defines the one event instance that all subscribers share, and its reset.
 */
#include "gameplay/ride/RefillerController.h"

QEV::PlainEvent<void()> RefillerController::OnRefillerReady;

void RefillerController::ResetStatics() { OnRefillerReady.Clear(); }
