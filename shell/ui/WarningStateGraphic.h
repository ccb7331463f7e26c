#pragma once
// WarningStateGraphic: the picture the ride's warning panel shows for one game state. The panel
// turns the picture's object on and off. Scene data only; lives with its object.
#include "platform/engine/Component.h"
#include "shell/ui/GameStates.h"

class WarningStateGraphic : public Engine::Component {
public:
    GameStates _gameState { GameStates::Runner };

    GameStates GameState() const { return _gameState; }
};
