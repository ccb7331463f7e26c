#pragma once
// GameController: the state machine of the ride scene (scene component). Its states and its
// static events are what the mini-games, the gauges and the classic runner hear.
//
// A crash, an empty tank or the gas-station button shows the ride's warning panel; its confirm
// hands over to the matching mini-game under a simulated transition with an interstitial (the
// state changes while the screen is dark) and clears the road around the bus 2 s of real time
// later. A mini-game's completion shows the ride's canvas and hands back to Runner the same way;
// the bus starts again when the transition's interstitial has closed (and, after a hood repair,
// the crash grace timer turns on then); those handlers stay until the next hand-over removes
// them. The final stop plays the outro, fades to the cut scene and, once it is over, switches to
// "CleanBus".
//
// Static events live as long as the program; Engine::Reset clears them (the gameplay's reset
// handler). A handler bound to a component is skipped, and dropped, once the component is gone;
// components still subscribe in their enable hook and unsubscribe in their disable hook.
// This controller's own subscriptions (the interstitial-closed handlers included) end with its
// disable hook; its warning actions, transition actions, delayed clearing calls and cut-scene
// fades die with it.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/GameStates.h"
#include "gameplay/ride/IGameController.h"
#include "gameplay/ride/RoadType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"

#include <array>
#include <optional>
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

    // Real seconds from a confirm to the clearing of the road around the bus.
    static constexpr float clearingDelay = 2.0f;
    // Seconds of each cut-scene fade (to black, and back).
    static constexpr float cutSceneFadeDuration = 2.0f;
    // The two physics layers that never meet in the ride.
    static constexpr int ignoredLayerA = 0;
    static constexpr int ignoredLayerB = 13;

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

    // ---- States -----------------------------------------------------------------------------
    // Stores the state, stops every non-music sound and raises OnGameStateChange.
    void SetState(GameStates state);
    // Removes the interstitial-closed handlers and hands over to the state under a simulated
    // transition with an interstitial. While another switch runs, the hand-over waits for it
    // (with a warning) and starts once the loader is free.
    void SwitchTo(GameStates state);

    // ---- Crashes and the gas station --------------------------------------------------------
    // Body: the hood; FrontWheel: the front wheel; any other kind: the rear wheel.
    void HandleCrash(HitType hitType, RoadType roadType) override;
    void OnObstacleHit(RoadType road);
    void OnFrontWheelBreak(RoadType road);
    void OnRearWheelBreak(RoadType road);
    // The tank is empty or the gas-station button was pressed.
    void PatrolStation();

    // ---- Returns from the mini-games --------------------------------------------------------
    void OnWheelChangeComplete();
    // The end of a gas-station visit: the banner, then the return when a wheel change or the
    // gas station is on (nothing more in Runner or HoodRepare).
    void Continue();
    // The return, with the crash grace from the interstitial's close on.
    void OnHoodRepareComplete();
    // Interstitial-closed handlers: the bus drives again; the crash grace timer turns on.
    void OnGameStateRunner();
    void StartCrashTimer();

    // ---- The road ---------------------------------------------------------------------------
    // A road segment has moved ahead.
    void GetPreviousRoadType(RoadType road);
    // Hides the objects of the road's spawner and of the next one (the last wraps to the first).
    void HideBarricades(RoadType road);
    // Hides the objects of the last moved road's spawner and of the next two, wrapping.
    void HideBarricadesPatrolStation();

    // ---- Music and the end of the ride ------------------------------------------------------
    // Stops the music and plays "Music1" to "Music7", drawn uniformly, looping.
    void PlayRandomMusic();
    void StartCutScene();
    void SwitchToCleanBusScene();

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class RestartOnClose { None, Bus, BusWithGrace };

    void ShowWarning(GameStates state, QEV::Delegate<void()> onConfirm);
    void ClearLater(std::optional<RoadType> road);
    void ReturnToRide(RestartOnClose restart);
    void ListenForInterstitialClose(RestartOnClose restart);
    void StartHandOver(GameStates state);
    Engine::Routine HandOverWhenLoaderIsFree();
    void HideSpawnersFrom(RoadType road, int count);
    void OnCutSceneFadedIn();

    RoadType _previousRoadType { RoadType::Road1 };
    // A hand-over that waits for a running switch, and what it listens for once it starts.
    std::optional<GameStates> _waitingHandOver;
    RestartOnClose _waitingRestart { RestartOnClose::None };
    Engine::RoutineHandle _handOverRetry;
    Tween::TweenHandle _fadeTween;

    QEV::ScopedConnection _busRestartConnection;
    QEV::ScopedConnection _crashTimerConnection;
    QEV::ScopedConnection _wheelChangeConnection;
    QEV::ScopedConnection _gasStationConnection;
    QEV::ScopedConnection _hoodConnection;
    QEV::ScopedConnection _tankEmptyConnection;
    QEV::ScopedConnection _gasStationButtonConnection;
    QEV::ScopedConnection _cutSceneEndConnection;
    QEV::ScopedConnection _busStopCutSceneConnection;
    std::vector<QEV::ScopedConnection> _roadConnections;
};
