#pragma once
// MiniGamePlaceholder: stands in for a roadside mini-game that the ride can already reach but
// that is not built yet. When the game flow enters its state, it waits until no scene switch or
// simulated transition runs and then `delay` seconds of real time, long enough for the screen to
// clear, and reports the mini-game done through `complete`, as the real one does when the child
// has finished, with a log line.
#include "core/utility/ScopedConnection.h"
#include "gameplay/ride/GameController.h"
#include "platform/engine/Component.h"

#include <functional>

namespace Game::RunnerScene {

class MiniGamePlaceholder : public Engine::Component {
public:
    GameController::GameStates state { GameController::GameStates::HoodRepare };
    std::function<void()> complete;
    float delay { 1.0f };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnGameStateChange(GameController::GameStates newState);

    bool _pending { false };
    float _waited { 0.0f };
    QEV::ScopedConnection _stateConnection;
};

} // namespace Game::RunnerScene
