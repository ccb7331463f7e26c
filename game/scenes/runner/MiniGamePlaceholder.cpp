/*
 * Reports a mini-game as done a short while after the game flow enters the configured state. The
 * state handler arms or cancels the wait, and OnFrame counts it down and calls back once.
 */
#include "game/scenes/runner/MiniGamePlaceholder.h"

#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/utility/EnumNames.h"
#include "platform/engine/Time.h"

#include <string>

namespace Game::RunnerScene {

void MiniGamePlaceholder::OnEnable()
{
    _stateConnection = GameController::OnGameStateChange.Connect(QEV::Bind(this, &MiniGamePlaceholder::OnGameStateChange));
}

void MiniGamePlaceholder::OnDisable()
{
    _stateConnection.Disconnect();
    _pending = false;
}

void MiniGamePlaceholder::OnGameStateChange(GameController::GameStates newState)
{
    // Entering any other state cancels a pending report, and the wait starts again from zero.
    _pending = newState == state;
    _waited = 0.0f;
}

void MiniGamePlaceholder::OnFrame()
{
    if (!_pending || QEV::SceneManagement::SceneLoaderBase::IsLoadingLevel())
        return;
    _waited += Engine::Time::unscaledDeltaTime();
    if (_waited < delay)
        return;
    // Disarmed before the callback, which may itself change the game state and arm this again.
    _pending = false;
    QEV::Utility::QEVDebugExtensions::Log(QEV::Utility::QEVDebug::Game,
        std::string("Mini-game placeholder ") + QEV::EnumNames::ToString(state) + ": done");
    if (complete)
        complete();
}

} // namespace Game::RunnerScene
