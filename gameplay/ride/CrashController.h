#pragma once
// CrashController: decides when a hit of the bus becomes a hand-over to a mini-game (scene
// component). A barricade hit stops the bus and reports a Body crash at once; during the grace
// time after a hood repair it only stops the bus, which drives on 1 s later (real time). A wheel
// hazard wobbles the bus body and counts a hit on that wheel; once a wheel has taken
// `_maxWheelHits` hits, the check at the start of the wobble stops the bus and reports the broken
// wheel (or both), and both counters start again.
//
// The game flow is held without owning it: when it is an engine object, it is never called once
// it is gone. The grace restart and the hiding of the explosion are bound to this component; the
// restart is dropped whenever the bus stops again before it came (a later hit replaces it).
// The lists of barricades and hazards are read in the enable hook, which subscribes to each one.
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/IGameController.h"
#include "gameplay/ride/RoadType.h"
#include "gameplay/ride/WheelCrashBarricadeType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace DorloBus::Runner {

class Barricade;
class BusController;
class WheelCrashBarricade;

class CrashController : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    std::vector<Engine::Handle<WheelCrashBarricade>> _wheelCrashBarricades;
    std::vector<Engine::Handle<Barricade>> _barricade;
    Engine::Handle<BusController> _busController;
    Engine::Handle<Engine::Transform> _backRotator;
    Engine::Handle<Engine::Transform> _forwardRotator;
    Engine::Handle<Engine::SceneObject> _boom;
    float _blendableRotateDuration { 0.2f };
    float _blendableRotateAngle { 5.0f };
    int _maxWheelHits { 4 };

    // The game flow that hears the crashes; not owned, and cleared when it goes away.
    void Init(IGameController* gameController);

    // The no-crash grace timer.
    bool IsCrashTimerOn() const { return _isCrashTimerOn; }
    void SetIsCrashTimerOn(bool on) { _isCrashTimerOn = on; }

    // ---- Hits (the handlers of every barricade's and hazard's OnHit) ------------------------
    void HitBarricade(Engine::Vector3 position, Engine::SceneObject& barricade, RoadType roadType);
    void HitWheelCrashBarricade(Engine::Collider2D& collider, WheelCrashBarricadeType type,
        Engine::SceneObject& barricade, RoadType roadType);
    void CheckIfWheelsAreBroken(RoadType roadType);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // The game flow while it lives; null otherwise.
    IGameController* GameFlow();
    void ReportCrash(HitType hitType, RoadType roadType);
    // Swings the pivot there and back; the wheel check runs when the swing starts.
    void Wobble(const Engine::Handle<Engine::Transform>& pivot, Tween::TweenHandle& wobble, float angle, RoadType roadType);
    void CancelGraceRestart() { _graceRestart.Kill(); }

    IGameController* _gameController { nullptr };
    // The game flow's engine object when it is one: checked before every call.
    Engine::ObjectId _gameControllerObject {};
    bool _isCrashTimerOn { false };
    float _timer { 0.0f };
    int _frontWheelHits { 0 };
    int _backWheelHits { 0 };
    Tween::TweenHandle _graceRestart;
    Tween::TweenHandle _hideBoom;
    Tween::TweenHandle _frontWobble; // about _backRotator
    Tween::TweenHandle _backWobble; // about _forwardRotator
    std::vector<QEV::ScopedConnection> _hitConnections;
    QEV::ScopedConnection _busStopConnection;
};

} // namespace DorloBus::Runner
