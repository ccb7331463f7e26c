#include "gameplay/ride/GasStationController.h"

QEV::PlainEvent<void(GasStationController::States)> GasStationController::OnStateChange;
QEV::PlainEvent<void()> GasStationController::OnGotoPlayground;

void GasStationController::ResetStatics()
{
    OnStateChange.Clear();
    OnGotoPlayground.Clear();
}
