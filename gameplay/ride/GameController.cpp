#include "gameplay/ride/GameController.h"

QEV::PlainEvent<void(GameController::GameStates)> GameController::OnGameStateChange;
QEV::PlainEvent<void()> GameController::OnPatrolStationOn;
QEV::PlainEvent<void()> GameController::OnWheelBroken;

void GameController::ResetStatics()
{
    OnGameStateChange.Clear();
    OnPatrolStationOn.Clear();
    OnWheelBroken.Clear();
}
