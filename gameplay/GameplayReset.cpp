/*
 * Puts the static state of the gameplay classes back to its start by calling each one's
 * ResetStatics from a single function, which RegisterGameplayResetHandler hands to the engine.
 */
#include "gameplay/GameplayReset.h"

#include "gameplay/cleaning/CleanBus.h"
#include "gameplay/ride/Bus.h"
#include "gameplay/ride/CheckOutController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/FuelGUI.h"
#include "gameplay/ride/FuelPistolBtnController.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/GasStationUnitController.h"
#include "gameplay/ride/HoodController.h"
#include "gameplay/ride/Passenger.h"
#include "gameplay/ride/RefillerController.h"
#include "gameplay/ride/WheelChangeController.h"
#include "platform/engine/Engine.h"

#include <mutex>

namespace QEV {

namespace {

void ResetGameplayState()
{
    GameController::ResetStatics();
    FuelTankController::ResetStatics();
    GasStationController::ResetStatics();
    GasStationUnitController::ResetStatics();
    FuelPistolBtnController::ResetStatics();
    RefillerController::ResetStatics();
    CheckOutController::ResetStatics();
    WheelChangeController::ResetStatics();
    HoodController::ResetStatics();
    DorloBus::Runner::Passenger::ResetStatics();
    DorloBus::Runner::CutSceneController::ResetStatics();
    // An _instance left set would keep the next CleanBus from entering itself in OnCreate, which
    // writes the pointer only while it is null.
    CleanBus::ResetStatics();
    FuelGUI::ResetStatics();
    Bus::ResetStatics();
}

} // namespace

void RegisterGameplayResetHandler()
{
    // Nothing clears the flag, so the handler is registered once per process, not once per reset,
    // even when two threads call at the same moment.
    static std::once_flag registered;
    std::call_once(registered, [] { Engine::RegisterResetHandler(&ResetGameplayState); });
}

} // namespace QEV
