#include "game/scenes/InitScene.h"

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"

namespace Game {

void BuildInitScene(Engine::Scene& scene)
{
    // The camera of the first frame; the framework's own objects live on the service container.
    Engine::SceneObject::Create("Main Camera", Engine::TransformKind::Plain, &scene)->AddComponent<Engine::Camera>();
}

} // namespace Game
