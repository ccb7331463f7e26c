/*
 * Defines the pistol's static event and the reset that clears it.
 */
#include "gameplay/ride/FuelPistolBtnController.h"

QEV::PlainEvent<void()> FuelPistolBtnController::OnCallRefiller;

void FuelPistolBtnController::ResetStatics() { OnCallRefiller.Clear(); }
