#pragma once
// The ride scene "Runner": the road, the bus, the controls, the gas station, the game flow that
// ties them together, and stand-ins for the mini-games and the ride's end that come later.
namespace Engine {
class Camera;
class Scene;
}

namespace Game::RunnerScene {

void Build(Engine::Scene& scene, Engine::Camera& camera);

} // namespace Game::RunnerScene
