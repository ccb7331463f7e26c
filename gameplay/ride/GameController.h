#pragma once
// GameController: the state machine of the ride scene (scene component). Its states and its
// static events are what the mini-games, the gauges and the classic runner hear.
//
// Static events live as long as the program; Engine::Reset clears them (the gameplay's reset
// handler). A handler bound to a component is skipped, and dropped, once the component is gone;
// components still subscribe in their enable hook and unsubscribe in their disable hook.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "gameplay/ride/GameStates.h"
#include "gameplay/ride/IGameController.h"
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

#include <array>
#include <string>
#include <vector>

class FuelTankController;

namespace DorloBus::Runner {
class BusController;
class BusStopController;
class CrashController;
class CutSceneController;
class GasStationButton;
class Road;
class RunnerCanvas;
class Spawner;
} // namespace DorloBus::Runner

class GameController : public Engine::Component, public IGameController {
public:
    // The same type as the shell's ::GameStates: the warning panel shows these states.
    using GameStates = ::GameStates;

    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void(GameStates)>;
    using PetrolStationOnCallBack = QEV::Delegate<void()>;
    using WheelBroken = QEV::Delegate<void()>;

    // The new state; raised by SetState only.
    static QEV::PlainEvent<void(GameStates)> OnGameStateChange;
    // The petrol-station warning is about to show.
    static QEV::PlainEvent<void()> OnPatrolStationOn;
    // A wheel has broken.
    static QEV::PlainEvent<void()> OnWheelBroken;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();

    // ---- Scene data -------------------------------------------------------------------------
    // One spawner per road segment, in the order of the segments.
    std::vector<Engine::Handle<DorloBus::Runner::Spawner>> _spawners;
    Engine::Handle<DorloBus::Runner::CrashController> _crashController;
    Engine::Handle<DorloBus::Runner::BusController> _busController;
    Engine::Handle<DorloBus::Runner::BusStopController> _busStopController;
    Engine::Handle<FuelTankController> _fuelTankController;
    Engine::Handle<DorloBus::Runner::RunnerCanvas> _runnerCanvas;
    Engine::Handle<DorloBus::Runner::GasStationButton> _gasStationButton;
    Engine::Handle<DorloBus::Runner::CutSceneController> _cutSceneController;
    Engine::Handle<UI::Image> _fade;
    std::vector<Engine::Handle<DorloBus::Runner::Road>> _roads;
    std::array<std::string, 2> _runnerOutro { "dl-45", "dl-46" };
    GameStates gameState { GameStates::Runner };

    void HandleCrash(HitType hitType, RoadType roadType) override { (void)hitType, (void)roadType; }
};
