#pragma once
// CrashController: decides when a hit of the bus becomes a hand-over to a mini-game (scene
// component).
#include "gameplay/ride/IGameController.h"
#include "platform/engine/Component.h"

namespace DorloBus::Runner {

class CrashController : public Engine::Component {
public:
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
