/*
 * Turns the bus's collisions into sounds, swings, stops and crash reports. The enable hook ties
 * each listed object's OnHit to one of two handlers: one reports a body crash or schedules a
 * restart, the other counts wheel hits and leaves the wheel check to the start of a swing. Both
 * paths report through ReportCrash, which first asks GameFlow whether the flow still lives. The
 * grace flag chooses between report and restart, and OnFrame switches it off after its time.
 */
#include "gameplay/ride/CrashController.h"

#include "core/utility/Delegate.h"
#include "gameplay/ride/Barricade.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusWheel.h"
#include "gameplay/ride/WheelCrashBarricade.h"
#include "media/audio/AudioController.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/tween/Library.h"
#include "platform/tween/TransformTweens.h"

namespace DorloBus::Runner {

namespace {

constexpr float kGraceSeconds = 20.0f;
constexpr float kGraceRestartSeconds = 1.0f; // real time
constexpr float kBoomSeconds = 1.0f; // game time
constexpr int kWobbleLoops = 2; // there and back

void PlayFx(const char* sound) { QEV::AudioController::PlaySound(sound, QEV::StreamGroup::FX, 1.0f, false); }

} // namespace

void CrashController::Init(IGameController* gameController)
{
    _gameController = gameController;
    // A null pointer or a flow that is no engine object leaves the id empty. GameFlow then has
    // nothing to check and hands the pointer out as it is, so such a flow must outlive this
    // component or be replaced through Init.
    const auto* object = dynamic_cast<const Engine::EngineObject*>(gameController);
    _gameControllerObject = object != nullptr ? object->GetObjectId() : Engine::ObjectId {};
}

IGameController* CrashController::GameFlow()
{
    if (!_gameControllerObject.IsNull() && !Engine::ObjectRegistry::IsAlive(_gameControllerObject)) {
        _gameController = nullptr;
        _gameControllerObject = {};
    }
    return _gameController;
}

void CrashController::ReportCrash(HitType hitType, RoadType roadType)
{
    if (IGameController* flow = GameFlow())
        flow->HandleCrash(hitType, roadType);
}

void CrashController::OnEnable()
{
    _hitConnections.clear();
    _hitConnections.reserve(_barricade.size() + _wheelCrashBarricades.size());
    for (const Engine::Handle<Barricade>& handle : _barricade) {
        if (Barricade* barricade = handle.Get())
            _hitConnections.push_back(barricade->OnHit.Connect(QEV::Bind(this, &CrashController::HitBarricade)));
    }
    for (const Engine::Handle<WheelCrashBarricade>& handle : _wheelCrashBarricades) {
        if (WheelCrashBarricade* hazard = handle.Get())
            _hitConnections.push_back(hazard->OnHit.Connect(QEV::Bind(this, &CrashController::HitWheelCrashBarricade)));
    }
    if (BusController* bus = _busController.Get())
        _busStopConnection = bus->OnStop.Connect(QEV::Bind(this, &CrashController::CancelGraceRestart));
}

void CrashController::OnDisable()
{
    _hitConnections.clear();
    _busStopConnection.Disconnect();
}

void CrashController::OnFrame()
{
    if (!_isCrashTimerOn)
        return;
    _timer += Engine::Time::deltaTime();
    if (_timer >= kGraceSeconds) {
        _isCrashTimerOn = false;
        _timer = 0.0f;
    }
}

void CrashController::HitBarricade(Engine::Vector3 position, Engine::SceneObject& barricade, RoadType roadType)
{
    PlayFx("CarCrash");
    // Stopping drops a grace restart that is still waiting.
    if (BusController* bus = _busController.Get())
        bus->Stop();
    // The restart has to be scheduled after Stop: the stop raises OnStop, whose handler kills
    // _graceRestart, and a restart scheduled earlier would be lost with it.
    if (_isCrashTimerOn) {
        _graceRestart.Kill();
        _graceRestart = Tween::Library::DelayedCall(
            this, kGraceRestartSeconds,
            [this] {
                if (BusController* bus = _busController.Get())
                    bus->Move();
            },
            true);
    } else {
        ReportCrash(HitType::Body, roadType);
    }
    if (Engine::SceneObject* boom = _boom.Get()) {
        boom->GetTransform()->SetPosition(position);
        boom->SetActive(true);
    }
    barricade.SetActive(false);
    // A hide still waiting from an earlier hit would cut this explosion short: with hits at 0 s
    // and 0.6 s it would vanish at 1 s, whereas the new call hides it at 1.6 s.
    _hideBoom.Kill();
    _hideBoom = Tween::Library::DelayedCall(
        this, kBoomSeconds,
        [this] {
            if (Engine::SceneObject* boom = _boom.Get())
                boom->SetActive(false);
        },
        false);
}

void CrashController::HitWheelCrashBarricade(
    Engine::Collider2D& collider, WheelCrashBarricadeType type, Engine::SceneObject& barricade, RoadType roadType)
{
    PlayFx("Bump");
    // A collider without a BusWheel gets the bump sound but no count and no swing.
    const BusWheel* wheel = collider.GetComponent<BusWheel>();
    if (wheel == nullptr)
        return;
    // The rear wheel negates this angle again below: with the default 5, a hole gives -5 about
    // _backRotator for a front wheel and +5 about _forwardRotator for a rear one.
    float angle = type == WheelCrashBarricadeType::Hole ? -_blendableRotateAngle : _blendableRotateAngle;
    const bool rear = wheel->WheelType() == WheelType::Back;
    if (rear)
        ++_backWheelHits;
    else
        ++_frontWheelHits;
    // This has to come before Wobble, because the wheel check started there sets the counters back
    // to 0 and the last hazard would then stay visible.
    if (_frontWheelHits >= _maxWheelHits || _backWheelHits >= _maxWheelHits)
        barricade.SetActive(false);
    if (rear)
        Wobble(_forwardRotator, _backWobble, -angle, roadType);
    else
        Wobble(_backRotator, _frontWobble, angle, roadType);
}

void CrashController::Wobble(
    const Engine::Handle<Engine::Transform>& pivot, Tween::TweenHandle& wobble, float angle, RoadType roadType)
{
    Engine::Transform* transform = pivot.Get();
    // Without a pivot no swing starts to run the check, so it runs here and broken wheels are
    // still reported.
    if (transform == nullptr) {
        CheckIfWheelsAreBroken(roadType);
        return;
    }
    // The last swing of this pivot ends level first, so that swings never add up to a lean.
    wobble.Kill(true);
    Engine::Handle<CrashController> self(this);
    wobble = Tween::LocalRotateZBy(*transform, angle, _blendableRotateDuration)
                 .SetLoops(kWobbleLoops, Tween::LoopType::Yoyo)
                 .OnStart([self, roadType] {
                     if (CrashController* controller = self.Get())
                         controller->CheckIfWheelsAreBroken(roadType);
                 });
}

void CrashController::CheckIfWheelsAreBroken(RoadType roadType)
{
    // Both results are taken before the counters are cleared, and the clearing comes before the
    // reports, so a new count starts whatever the flow does with them.
    const bool front = _frontWheelHits >= _maxWheelHits;
    const bool back = _backWheelHits >= _maxWheelHits;
    if (!front && !back)
        return;
    _frontWheelHits = 0;
    _backWheelHits = 0;
    PlayFx("CarSkid");
    if (BusController* bus = _busController.Get())
        bus->Stop();
    if (front)
        ReportCrash(HitType::FrontWheel, roadType);
    if (back)
        ReportCrash(HitType::BackWheel, roadType);
}

} // namespace DorloBus::Runner
