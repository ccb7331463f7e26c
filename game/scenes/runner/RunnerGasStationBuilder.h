#pragma once
// Builds the ride's fuel tank and its gas station: the station's controller on an object that
// stays active, its canvas with the station, the pump, the fill button, the bus's fuel indicator
// (given to the fuel gauge) and the checkout, and the stand-in for the visit's parts that come
// later.
#include "gameplay/ride/FuelGUI.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/RunnerCanvas.h"
#include "platform/engine/Scene.h"

namespace Game::RunnerScene {

struct GasStationParts {
    FuelTankController* tank { nullptr };
    GasStationController* station { nullptr };
};

GasStationParts BuildGasStation(Engine::Scene& scene, DorloBus::Runner::RunnerCanvas& hud, FuelGUI& gauge);

} // namespace Game::RunnerScene
