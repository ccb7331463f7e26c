#pragma once
// The values that the ride scene's builder sets on the tank, the pump and the gas station. They
// are the components' own defaults: a full tank lasts about 42 seconds of driving, a fill from
// empty takes about 10 seconds of holding, and a bill from empty lies between 28 and 52.
#include "gameplay/ride/GameStates.h"

struct FuelSceneValues {
    // FuelTankController
    static constexpr float minFuelLvl = 0.5f;
    static constexpr float wastedFuel = 0.02f;
    // GasStationUnitController
    static constexpr float tankVolume = 80.0f;
    static constexpr float fuelK = 0.1f;
    // GasStationController: the game flow's state that opens the gas station.
    static constexpr GameStates gasStationState = GameStates::PetrolStation;
};
