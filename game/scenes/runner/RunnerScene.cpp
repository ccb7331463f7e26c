/*
 * Assembles the ride by calling the builders in the order of their needs and then joining their
 * results. Each builder returns a small struct of pointers or handles, which Build passes on to
 * the next one: the road to the bus, the bus to the controls, and these to the gas station and the
 * stops. The GameController comes after them, as it refers to parts from every one of these steps.
 */
#include "game/scenes/runner/RunnerScene.h"

#include "game/scenes/runner/MiniGamePlaceholder.h"
#include "game/scenes/runner/RunnerBusBuilder.h"
#include "game/scenes/runner/RunnerGasStationBuilder.h"
#include "game/scenes/runner/RunnerHudBuilder.h"
#include "game/scenes/runner/RunnerRoadBuilder.h"
#include "game/scenes/runner/RunnerSceneValues.h"
#include "game/scenes/runner/RunnerStopsBuilder.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/HoodController.h"
#include "gameplay/ride/WheelChangeController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"

namespace Game::RunnerScene {

namespace {

using GameStates = GameController::GameStates;

template <class T>
T* AddObjectWith(Engine::Scene& scene, const char* name)
{
    return Engine::SceneObject::Create(name, Engine::TransformKind::Plain, &scene)->AddComponent<T>();
}

// One holder can carry several placeholders; the state tells them apart, and the callback is what
// runs to report that state's game as done.
void AddPlaceholder(Engine::SceneObject& holder, GameStates state, std::function<void()> complete)
{
    auto* placeholder = holder.AddComponent<MiniGamePlaceholder>();
    placeholder->state = state;
    placeholder->complete = std::move(complete);
}

// The wheel change and the hood repair report their end at once.
void BuildMiniGamePlaceholders(Engine::Scene& scene)
{
    Engine::SceneObject* holder = Engine::SceneObject::Create("MiniGames", Engine::TransformKind::Plain, &scene);
    // Both wheel states share this callback because they end with the same static event; it
    // captures nothing, so it depends on no object's lifetime.
    auto wheelChanged = [] { WheelChangeController::OnWheelChangeCOmplete.Invoke(); };
    AddPlaceholder(*holder, GameStates::FrontWheelChange, wheelChanged);
    AddPlaceholder(*holder, GameStates::RareWheelChange, wheelChanged);
    AddPlaceholder(*holder, GameStates::HoodRepare, [] { HoodController::OnCompleteMiniGane.Invoke(); });
}

} // namespace

void Build(Engine::Scene& scene, Engine::Camera& camera)
{
    // Ten units in front of the road's plane at z 0; the cut scene hangs 10 units before the
    // camera and so lands on that plane.
    camera.GetTransform()->SetPosition({ CameraLead, CameraHeight, -10.0f });

    RoadParts road = BuildRoad(scene);
    BusParts bus = BuildBus(scene, road);
    FollowBus(camera, bus);
    HudParts hud = BuildHud(scene, *bus.movement);
    GasStationParts station = BuildGasStation(scene, *hud.canvas, *hud.fuelGauge);

    StopsParts stops = BuildStops(scene, camera, road, bus, hud);

    // These links are made here because the bus is built before the tank, the gauge and the button
    // exist.
    bus.bus->_fuelTankController = station.tank;
    bus.bus->_fuelGUI = hud.fuelGauge;
    bus.bus->_gasStationButton = hud.gasStationButton;

    auto* flow = AddObjectWith<GameController>(scene, "GameController");
    flow->_spawners = road.spawners;
    flow->_roads = road.roads;
    flow->_crashController = bus.crashes;
    flow->_busController = bus.bus;
    flow->_busStopController = stops.busStops;
    flow->_fuelTankController = station.tank;
    flow->_runnerCanvas = hud.canvas;
    flow->_gasStationButton = hud.gasStationButton;
    flow->_cutSceneController = stops.cutScene;
    flow->_fade = hud.fade;

    BuildMiniGamePlaceholders(scene);
}

} // namespace Game::RunnerScene
