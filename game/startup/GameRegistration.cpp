#include "game/startup/GameRegistration.h"

#include "game/scenes/InitScene.h"
#include "platform/engine/SceneManager.h"

namespace Game {

void RegisterScenes()
{
    Engine::SceneManager::RegisterScene("InitScene", &BuildInitScene);
}

void RegisterGame() { }

} // namespace Game
