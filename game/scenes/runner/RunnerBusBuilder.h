#pragma once
// Builds the ride's bus: its body on two wobble pivots, its skeleton, its wheels with their
// colliders, the exhaust smoke, the explosion effect, and the components that drive it and judge
// its crashes; and makes the main camera follow it.
#include "game/scenes/runner/RunnerRoadBuilder.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusMovement.h"
#include "gameplay/ride/CrashController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scene.h"

namespace Game::RunnerScene {

struct BusParts {
    DorloBus::Runner::BusController* bus { nullptr };
    DorloBus::Runner::BusMovement* movement { nullptr };
    DorloBus::Runner::CrashController* crashes { nullptr };
};

inline constexpr const char* BusSkeletonPath = "Runner/Prefabs/Bus";

BusParts BuildBus(Engine::Scene& scene, const RoadParts& road);
void FollowBus(Engine::Camera& camera, const BusParts& bus);

} // namespace Game::RunnerScene
