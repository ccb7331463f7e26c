#pragma once
// The zero scene the game starts in. It holds no object of the system: the framework's start-up
// leads on from it.
namespace Engine {
class Scene;
}

namespace Game {

void BuildInitScene(Engine::Scene& scene);

} // namespace Game
