#include "gameplay/ride/FuelTankController.h"

QEV::PlainEvent<void()> FuelTankController::OnTankFull;
QEV::PlainEvent<void()> FuelTankController::OnTankAboveMinLvl;
QEV::PlainEvent<void()> FuelTankController::OnTankBelowMinLvl;
QEV::PlainEvent<void(float)> FuelTankController::OnTankLvlChange;

void FuelTankController::ResetStatics()
{
    OnTankFull.Clear();
    OnTankAboveMinLvl.Clear();
    OnTankBelowMinLvl.Clear();
    OnTankLvlChange.Clear();
}
