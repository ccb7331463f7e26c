#pragma once
// CrashController: decides when a hit of the bus becomes a hand-over to a mini-game (scene
// component).
#include "gameplay/ride/IGameController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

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
    void Init(IGameController* gameController) { _gameController = gameController; }

    // The no-crash grace timer.
    bool IsCrashTimerOn() const { return _isCrashTimerOn; }
    void SetIsCrashTimerOn(bool on) { _isCrashTimerOn = on; }

private:
    IGameController* _gameController { nullptr };
    bool _isCrashTimerOn { false };
};

} // namespace DorloBus::Runner
