#pragma once
// The cleaning scene "CleanBus": the bus interior with the dirt of the stored layout, the trash
// bin, the sponge, the progress bar, the destination cut scenes, the celebration and the Next
// button, tied together by the scene's CleanBus controller.
namespace Engine {
class Camera;
class Scene;
}

namespace Game::CleanBusScene {

void Build(Engine::Scene& scene, Engine::Camera& camera);

} // namespace Game::CleanBusScene
