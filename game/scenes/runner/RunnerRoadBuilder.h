#pragma once
// Builds the ride's road: four leapfrogging segments with their strips, spawners and road
// objects, and the three strip points that the bus heads for.
#include "gameplay/ride/Barricade.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/Spawner.h"
#include "gameplay/ride/WheelCrashBarricade.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace Game::RunnerScene {

struct RoadParts {
    std::vector<Engine::Handle<DorloBus::Runner::Road>> roads;
    std::vector<Engine::Handle<DorloBus::Runner::Spawner>> spawners;
    std::vector<Engine::Handle<DorloBus::Runner::Barricade>> barricades;
    std::vector<Engine::Handle<DorloBus::Runner::WheelCrashBarricade>> hazards;
    Engine::Handle<Engine::Transform> upPoint;
    Engine::Handle<Engine::Transform> centrePoint;
    Engine::Handle<Engine::Transform> downPoint;
};

RoadParts BuildRoad(Engine::Scene& scene);

} // namespace Game::RunnerScene
