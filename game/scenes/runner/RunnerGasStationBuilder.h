#pragma once
// Builds the ride's fuel tank and its gas station: the station's controller on an object that
// stays active, its canvas with the station, the pump, the fill button and the checkout, and the
// stand-in for the visit's parts that come later.
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/RunnerCanvas.h"
#include "platform/engine/Scene.h"

namespace Game::RunnerScene {

struct GasStationParts {
    FuelTankController* tank { nullptr };
    GasStationController* station { nullptr };
};

GasStationParts BuildGasStation(Engine::Scene& scene, DorloBus::Runner::RunnerCanvas& hud);

} // namespace Game::RunnerScene
