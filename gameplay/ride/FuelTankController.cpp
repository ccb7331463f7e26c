/*
 * Keeps one fuel level and reports its changes. Driving, the pump and direct calls all end in
 * CheckFuelLvl, which tests the minimum crossing, clamps the level and then raises the level,
 * empty and full events. Driving drains the tank only while the last state heard is Runner and the
 * moving flag is set.
 */
#include "gameplay/ride/FuelTankController.h"

#include "gameplay/GameplayReset.h"
#include "gameplay/ride/GasStationUnitController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

#include <algorithm>

QEV::PlainEvent<void()> FuelTankController::OnTankFull;
QEV::PlainEvent<void()> FuelTankController::OnTankAboveMinLvl;
QEV::PlainEvent<void()> FuelTankController::OnTankBelowMinLvl;
QEV::PlainEvent<void(float)> FuelTankController::OnTankLvlChange;
Engine::Handle<FuelTankController> FuelTankController::Instance;

void FuelTankController::ResetStatics()
{
    OnTankFull.Clear();
    OnTankAboveMinLvl.Clear();
    OnTankBelowMinLvl.Clear();
    OnTankLvlChange.Clear();
    Instance = nullptr;
}

void FuelTankController::OnCreate()
{
    QEV::RegisterGameplayResetHandler();
    if (!Instance)
        Instance = this;
}

void FuelTankController::OnEnable()
{
    _fillConnection = GasStationUnitController::OnTankFill.Connect(this, &FuelTankController::FillTank);
    _stateConnection
        = GameController::OnGameStateChange.Connect(QEV::Bind(this, &FuelTankController::OnGameStateChange));
    Init();
}

void FuelTankController::OnDisable()
{
    _fillConnection.Disconnect();
    _stateConnection.Disconnect();
}

void FuelTankController::Init()
{
    _fuelLvl = 1.0f;
    StartRoutine(DelayedAnnounce());
}

Engine::Routine FuelTankController::DelayedAnnounce()
{
    co_yield Engine::WaitForEndOfFrame {};
    // A zero change leaves the level at 1 but still raises OnTankLvlChange and OnTankFull. Waiting
    // for the end of the frame lets components that subscribe later in the same frame hear them.
    CheckFuelLvl(0.0f);
}

void FuelTankController::OnGameStateChange(GameController::GameStates state) { curState = state; }

void FuelTankController::OnFrame()
{
    if (curState != GameController::GameStates::Runner || !_isMoving)
        return;
    WasteFuel(_wastedFuel * Engine::Time::deltaTime());
}

void FuelTankController::WasteFuel(float quantity)
{
    // With quantity 0.1 at level 0.8, this line gives 0.78 and the call below 0.68, a drop of
    // 0.12.
    _fuelLvl -= quantity / 5.0f;
    CheckFuelLvl(-quantity);
}

bool FuelTankController::FillTank(float income)
{
    CheckFuelLvl(income);
    return _fuelLvl < 1.0f;
}

void FuelTankController::CheckFuelLvl(float lvl_change)
{
    const float before = _fuelLvl;
    const float after = before + lvl_change;
    CheckMinLvl(before, after);
    _fuelLvl = std::clamp(after, 0.0f, 1.0f);
    OnTankLvlChange.Invoke(_fuelLvl);
    if (_fuelLvl <= 0.0f && !_isTankEmpty) {
        // Set before the event, so a handler that changes the level again cannot raise it a second
        // time.
        _isTankEmpty = true;
        OnTankEmpty.Invoke();
    }
    if (_fuelLvl > 0.0f)
        _isTankEmpty = false;
    if (_fuelLvl >= 1.0f)
        OnTankFull.Invoke();
}

void FuelTankController::CheckMinLvl(float before, float after)
{
    const float m = _minFuelLvl;
    // A level equal to the minimum counts as below: with 0.5, going from 0.5 to 0.6 raises the
    // upper event, and from 0.6 to 0.5 the lower one.
    if (before <= m && m < after)
        OnTankAboveMinLvl.Invoke();
    else if (after <= m && m < before)
        OnTankBelowMinLvl.Invoke();
}
