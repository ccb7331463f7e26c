/*
 * Moves the ride between driving and its mini-games through a chain of callbacks: an event opens a
 * warning, its confirm calls SwitchTo, and the transition started there calls SetState, which
 * alone changes the state. The way back to Runner uses SwitchTo without a warning. SwitchTo drops
 * the interstitial handlers, so ListenForInterstitialClose has to come after it. While the scene
 * loader is busy, the target state and the handlers it needs are parked in _waitingHandOver and
 * _waitingRestart, and one routine picks both up later.
 */
#include "gameplay/ride/GameController.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/utility/EnumNames.h"
#include "gameplay/GameplayReset.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/CrashController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/GasStationController.h"
#include "gameplay/ride/HoodController.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/RunnerCanvas.h"
#include "gameplay/ride/Spawner.h"
#include "gameplay/ride/WheelChangeController.h"
#include "media/audio/AudioController.h"
#include "media/audio/AudioControllerBase.h"
#include "platform/engine/Random.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tween/Library.h"
#include "platform/ui/UiTweens.h"
#include "services/ads/AdsManager.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/ui/WarningPanel.h"

QEV::PlainEvent<void(GameController::GameStates)> GameController::OnGameStateChange;
QEV::PlainEvent<void()> GameController::OnPatrolStationOn;
QEV::PlainEvent<void()> GameController::OnWheelBroken;

namespace {

using QEV::EnumNames;
using QEV::Utility::QEVDebug;
using QEV::Utility::QEVDebugExtensions;
using DorloBus::Runner::HitType;
using DorloBus::Runner::RoadType;

constexpr int kFirstTrack = 1;
constexpr int kLastTrack = 7;

void Info(const std::string& message) { QEVDebugExtensions::Log(QEVDebug::Game, "GameController: " + message); }
void Warn(const std::string& message) { QEVDebugExtensions::Warning(QEVDebug::Game, "GameController: " + message); }

} // namespace

void GameController::ResetStatics()
{
    OnGameStateChange.Clear();
    OnPatrolStationOn.Clear();
    OnWheelBroken.Clear();
}

// ---- Hooks -------------------------------------------------------------------------------------

void GameController::OnCreate()
{
    QEV::RegisterGameplayResetHandler();
    // OnDestroy undoes this by passing null, so the crash controller is not left with a controller
    // that is gone.
    if (DorloBus::Runner::CrashController* crash = _crashController.Get())
        crash->Init(this);
    Engine::Physics2D::IgnoreLayerCollision(ignoredLayerA, ignoredLayerB, true);
    PlayRandomMusic();
}

// Announces the scene's initial state although nothing has changed, so components that are already
// subscribed start from the right one.
void GameController::OnStart() { SetState(gameState); }

void GameController::OnEnable()
{
    using DorloBus::Runner::CutSceneController;
    _wheelChangeConnection
        = WheelChangeController::OnWheelChangeCOmplete.Connect(QEV::Bind(this, &GameController::OnWheelChangeComplete));
    _gasStationConnection = GasStationController::OnGotoPlayground.Connect(QEV::Bind(this, &GameController::Continue));
    _hoodConnection = HoodController::OnCompleteMiniGane.Connect(QEV::Bind(this, &GameController::OnHoodRepareComplete));
    // An empty tank and the button below lead to the same handler, so both show the same warning.
    // Scene handles that are not set are passed over, and the ride then runs without that trigger.
    if (FuelTankController* tank = _fuelTankController.Get())
        _tankEmptyConnection = tank->OnTankEmpty.Connect(QEV::Bind(this, &GameController::PatrolStation));
    if (DorloBus::Runner::GasStationButton* button = _gasStationButton.Get())
        _gasStationButtonConnection = button->OnClick.Connect(QEV::Bind(this, &GameController::PatrolStation));
    if (CutSceneController* cutScene = _cutSceneController.Get())
        _cutSceneEndConnection = cutScene->OnEndScene.Connect(QEV::Bind(this, &GameController::SwitchToCleanBusScene));
    if (DorloBus::Runner::BusStopController* stops = _busStopController.Get())
        _busStopCutSceneConnection = stops->OnCutScene.Connect(QEV::Bind(this, &GameController::StartCutScene));
    // Dropping the old connections first keeps a road from being connected twice. Roads that are
    // gone add no entry, so the list can be shorter than _roads.
    _roadConnections.clear();
    _roadConnections.reserve(_roads.size());
    for (const auto& handle : _roads) {
        if (DorloBus::Runner::Road* road = handle.Get())
            _roadConnections.emplace_back(
                road->OnChangePosition.Connect(QEV::Bind(this, &GameController::GetPreviousRoadType)));
    }
}

void GameController::OnDisable()
{
    _busRestartConnection.Disconnect();
    _crashTimerConnection.Disconnect();
    _wheelChangeConnection.Disconnect();
    _gasStationConnection.Disconnect();
    _hoodConnection.Disconnect();
    _tankEmptyConnection.Disconnect();
    _gasStationButtonConnection.Disconnect();
    _cutSceneEndConnection.Disconnect();
    _busStopCutSceneConnection.Disconnect();
    _roadConnections.clear();
    // A hand-over waiting for the loader belongs to the enabled ride.
    StopRoutine(_handOverRetry);
    _waitingHandOver.reset();
    _waitingRestart = RestartOnClose::None;
}

void GameController::OnDestroy()
{
    // The cut-scene fades are tweens of the fade image: they must not outlive their controller.
    _fadeTween.Kill();
    if (DorloBus::Runner::CrashController* crash = _crashController.Get())
        crash->Init(nullptr);
}

// ---- States ------------------------------------------------------------------------------------

void GameController::SetState(GameStates state)
{
    // Stored before the event, so a handler that reads gameState already sees the new state.
    gameState = state;
    Info("state " + EnumNames::ToString(state));
    // Stopping sounds before the event spares those that handlers start for the new state.
    QEV::Audio::AudioControllerBase::Release(true);
    OnGameStateChange.Invoke(state);
}

void GameController::SwitchTo(GameStates state)
{
    // Handlers left from the last return would otherwise start the bus when the interstitial on
    // the way into a mini-game closes.
    _busRestartConnection.Disconnect();
    _crashTimerConnection.Disconnect();
    _waitingRestart = RestartOnClose::None;
    if (QEV::SceneManagement::SceneLoaderBase::IsLoadingLevel()) {
        // The loader refuses a second switch; without a retry the ride would stay where it is.
        Warn("a scene switch is running; the hand-over to " + EnumNames::ToString(state) + " waits until it ends");
        // Only the latest request is kept: if PetrolStation is waiting and Runner is asked for,
        // the ride goes to Runner alone.
        _waitingHandOver = state;
        // One routine is enough, since it reads the waiting state only after the loader is free.
        if (!_handOverRetry.IsRunning())
            _handOverRetry = StartRoutine(HandOverWhenLoaderIsFree());
        return;
    }
    // Empties the slot so that a routine still waiting for its next step finds nothing and does
    // not hand over a second time.
    _waitingHandOver.reset();
    StartHandOver(state);
}

void GameController::StartHandOver(GameStates state)
{
    Info("hand-over to " + EnumNames::ToString(state));
    // The state changes only when the transition runs this action, so gameState keeps its old
    // value until then.
    QEV::SceneLoader::SimulateTransition(QEV::Delegate<void()>(this, [this, state] { SetState(state); }), true, -1.0f);
}

Engine::Routine GameController::HandOverWhenLoaderIsFree()
{
    while (QEV::SceneManagement::SceneLoaderBase::IsLoadingLevel())
        co_yield nullptr;
    // A direct SwitchTo may have come in between the loader becoming free and this step. It has
    // then started its own hand-over and emptied the slot.
    if (!_waitingHandOver)
        co_return;
    // Both values are copied and cleared before the hand-over starts. With _waitingHandOver still
    // set, ListenForInterstitialClose below would park the request again instead of connecting the
    // handlers.
    const GameStates state = *_waitingHandOver;
    const RestartOnClose restart = _waitingRestart;
    _waitingHandOver.reset();
    _waitingRestart = RestartOnClose::None;
    StartHandOver(state);
    ListenForInterstitialClose(restart);
}

// ---- Crashes and the gas station ---------------------------------------------------------------

void GameController::HandleCrash(HitType hitType, RoadType roadType)
{
    Info("crash " + EnumNames::ToString(hitType) + " on " + EnumNames::ToString(roadType));
    if (hitType == HitType::FrontWheel)
        OnFrontWheelBreak(roadType);
    else if (hitType != HitType::Body)
        OnRearWheelBreak(roadType);
    else
        OnObstacleHit(roadType);
}

void GameController::OnObstacleHit(RoadType road)
{
    // The road is captured by value, so the clearing goes by where the crash happened even if the
    // confirm comes much later.
    ShowWarning(GameStates::HoodRepare, QEV::Delegate<void()>(this, [this, road] {
        SwitchTo(GameStates::HoodRepare);
        ClearLater(road);
    }));
}

void GameController::OnFrontWheelBreak(RoadType road)
{
    ShowWarning(GameStates::FrontWheelChange, QEV::Delegate<void()>(this, [this, road] {
        OnWheelBroken.Invoke();
        SwitchTo(GameStates::FrontWheelChange);
        ClearLater(road);
    }));
}

void GameController::OnRearWheelBreak(RoadType road)
{
    // Raised at the break itself, before the warning shows; for a front wheel the event comes with
    // the confirm.
    OnWheelBroken.Invoke();
    ShowWarning(GameStates::RareWheelChange, QEV::Delegate<void()>(this, [this, road] {
        SwitchTo(GameStates::RareWheelChange);
        ClearLater(road);
    }));
}

void GameController::PatrolStation()
{
    OnPatrolStationOn.Invoke();
    ShowWarning(GameStates::PetrolStation, QEV::Delegate<void()>(this, [this] {
        SwitchTo(GameStates::PetrolStation);
        // No crash road is known here, so the clearing goes by the road that moved last.
        ClearLater(std::nullopt);
    }));
}

void GameController::ShowWarning(GameStates state, QEV::Delegate<void()> onConfirm)
{
    WarningPanel* panel = WarningPanel::Instance();
    // Without a panel there is nothing to confirm, so the action is dropped: the state stays as it
    // is and no road is cleared.
    if (panel == nullptr) {
        Warn("no warning panel to show " + EnumNames::ToString(state));
        return;
    }
    panel->Show(state, std::move(onConfirm));
}

// A road clears the spawners from that road's on; none clears from the last moved road.
void GameController::ClearLater(std::optional<RoadType> road)
{
    Tween::Library::DelayedCall(
        *this, clearingDelay,
        [this, road] {
            // A crash road was fixed when the call was made, while the other branch reads
            // _previousRoadType only now, after the delay, and so follows a segment that has moved
            // in the meantime.
            if (road)
                HideBarricades(*road);
            else
                HideBarricadesPatrolStation();
        },
        true);
}

// ---- Returns from the mini-games ---------------------------------------------------------------

void GameController::ReturnToRide(RestartOnClose restart)
{
    if (DorloBus::Runner::RunnerCanvas* canvas = _runnerCanvas.Get())
        canvas->ActivateCanvas();
    // Must come before ListenForInterstitialClose, because it disconnects the handlers connected
    // there and decides whether the hand-over has to wait.
    SwitchTo(GameStates::Runner);
    PlayRandomMusic();
    ListenForInterstitialClose(restart);
}

void GameController::ListenForInterstitialClose(RestartOnClose restart)
{
    if (restart == RestartOnClose::None)
        return;
    // The hand-over has not started yet, so an interstitial closing now belongs to another
    // transition. The request is kept for HandOverWhenLoaderIsFree, which calls this method again.
    if (_waitingHandOver) {
        _waitingRestart = restart;
        return;
    }
    QEV::SafeEvent<void()>& closed = QEV::AdsManager::OnInterstitialClosed();
    // The check keeps a second call from connecting the same handler twice, and so from moving the
    // bus twice at one close.
    if (!_busRestartConnection.IsConnected())
        _busRestartConnection = closed.Connect(QEV::Bind(this, &GameController::OnGameStateRunner));
    // The grace comes on top of the bus restart connected above, so BusWithGrace ends up with both
    // handlers.
    if (restart == RestartOnClose::BusWithGrace && !_crashTimerConnection.IsConnected())
        _crashTimerConnection = closed.Connect(QEV::Bind(this, &GameController::StartCrashTimer));
}

void GameController::OnWheelChangeComplete() { ReturnToRide(RestartOnClose::Bus); }

void GameController::Continue()
{
    QEV::AdsManager::ShowSmallBanner();
    if (gameState == GameStates::FrontWheelChange || gameState == GameStates::RareWheelChange
        || gameState == GameStates::PetrolStation)
        ReturnToRide(RestartOnClose::Bus);
}

void GameController::OnHoodRepareComplete() { ReturnToRide(RestartOnClose::BusWithGrace); }

void GameController::OnGameStateRunner()
{
    if (DorloBus::Runner::BusController* bus = _busController.Get())
        bus->Move();
}

void GameController::StartCrashTimer()
{
    if (DorloBus::Runner::CrashController* crash = _crashController.Get())
        crash->SetIsCrashTimerOn(true);
}

// ---- The road ----------------------------------------------------------------------------------

void GameController::GetPreviousRoadType(RoadType road) { _previousRoadType = road; }

void GameController::HideBarricades(RoadType road) { HideSpawnersFrom(road, 2); }

// Starts from the road that GetPreviousRoadType stored; before any segment has moved, that is
// Road1.
void GameController::HideBarricadesPatrolStation() { HideSpawnersFrom(_previousRoadType, 3); }

// Hides `count` spawners from the one of the road on, wrapping from the last to the first.
void GameController::HideSpawnersFrom(RoadType road, int count)
{
    const int size = static_cast<int>(_spawners.size());
    int first = -1;
    // Stops at the first match, so if two spawners share a road type, the one earlier in the list
    // is the start.
    for (int i = 0; i < size && first < 0; ++i) {
        const DorloBus::Runner::Spawner* spawner = _spawners[static_cast<size_t>(i)].Get();
        if (spawner != nullptr && spawner->_roadType == road)
            first = i;
    }
    // Also catches an empty list, so the remainder by size below never divides by zero.
    if (first < 0) {
        Warn("no spawner has road " + EnumNames::ToString(road) + "; nothing is cleared");
        return;
    }
    // With four spawners, a start at index 3 and a count of 2, this clears 3 and then 0. The bound
    // by size keeps a short list from being cleared twice: with two spawners and a count of 3,
    // each is visited once. A spawner that is gone still uses up its step.
    for (int step = 0; step < count && step < size; ++step) {
        if (DorloBus::Runner::Spawner* spawner = _spawners[static_cast<size_t>((first + step) % size)].Get())
            spawner->HideAllObjects();
    }
}

// ---- Music and the end of the ride -------------------------------------------------------------

void GameController::PlayRandomMusic()
{
    // SetState leaves music playing, so the old track has to be stopped here before the new one
    // starts.
    QEV::AudioController::Release(QEV::StreamGroup::MUSIC);
    // The upper bound is exclusive, hence the added 1: the range from 1 to 8 gives 1 to 7.
    const int track = Engine::Random::Range(kFirstTrack, kLastTrack + 1);
    QEV::Audio::AudioControllerBase::PlayMusic("Music" + std::to_string(track), 1.0f, true);
}

void GameController::StartCutScene()
{
    Info("the ride is over");
    // Stops a voice line still playing, so the outro does not talk over it.
    QEV::AudioController::Release(QEV::StreamGroup::VOICE);
    QEV::AudioController::PlaySound(std::vector<std::string>(_runnerOutro.begin(), _runnerOutro.end()),
        QEV::StreamGroup::VOICE, 0.0f, 1.0f, false);
    UI::Image* fade = _fade.Get();
    // Without a fade image no tween could call back, so the cut scene begins at once.
    if (fade == nullptr) {
        OnCutSceneFadedIn();
        return;
    }
    // Ends a fade that is still running, so two tweens never pull the same image in different
    // directions.
    _fadeTween.Kill();
    // The callback holds a handle instead of a bare pointer and checks it when the fade ends, as
    // the controller may be gone by then.
    Engine::Handle<GameController> self(this);
    _fadeTween = Tween::FadeTo(*fade, 1.0f, cutSceneFadeDuration).OnComplete([self] {
        if (GameController* controller = self.Get())
            controller->OnCutSceneFadedIn();
    });
}

void GameController::OnCutSceneFadedIn()
{
    Info("the cut scene begins");
    // Started while the image still covers the screen, so the change from the ride is hidden until
    // the fade back below.
    if (DorloBus::Runner::CutSceneController* cutScene = _cutSceneController.Get())
        cutScene->Init();
    if (UI::Image* fade = _fade.Get()) {
        _fadeTween.Kill();
        _fadeTween = Tween::FadeTo(*fade, 0.0f, cutSceneFadeDuration);
    }
}

void GameController::SwitchToCleanBusScene()
{
    Info("switch to CleanBus");
    // Unlike the hand-overs, this leaves the ride's scene for good, so no state is set and no
    // handler is connected.
    QEV::SceneManagement::SceneLoaderBase::SwitchToScene("CleanBus", -1.0f);
}
