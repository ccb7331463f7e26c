#pragma once
// Builds the ride's bus stops and their end: the stop with its halt point and the crossing on the
// stop's segment, the passenger figures with their seats and waypoints inside the bus, the
// progress bar with its stop markers, and the cut scene with its figures and the bus's dirt.
#include "game/scenes/runner/RunnerBusBuilder.h"
#include "game/scenes/runner/RunnerHudBuilder.h"
#include "game/scenes/runner/RunnerRoadBuilder.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/PassengerController.h"
#include "gameplay/ride/ProgressMovement.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"

namespace Game::RunnerScene {

struct StopsParts {
    DorloBus::Runner::BusStopController* busStops { nullptr };
    DorloBus::Runner::PassengerController* passengers { nullptr };
    DorloBus::Runner::ProgressMovement* progress { nullptr };
    DorloBus::Runner::CutSceneController* cutScene { nullptr };
};

inline constexpr const char* PassengerSkeletonPath = "Runner/Prefabs/Passenger";

StopsParts BuildStops(Engine::Scene& scene, Engine::Camera& camera, const RoadParts& road, const BusParts& bus,
    const HudParts& hud);

} // namespace Game::RunnerScene
