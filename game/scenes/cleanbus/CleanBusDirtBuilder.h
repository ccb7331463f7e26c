#pragma once
// Builds the cleaning scene's interior: the dirt items in their slots (one per slot of the dirt
// layout, inactive until the layout shows them), the trash bin and the sponge on their rails.
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace Game::CleanBusScene {

struct DirtParts {
    std::vector<Engine::Handle<Engine::SceneObject>> litter;
    std::vector<Engine::Handle<Engine::SceneObject>> windows;
};

struct ToolParts {
    Engine::Transform* trashPoint { nullptr };
    Engine::Transform* spongePoint { nullptr };
    Engine::SpriteRenderer* sponge { nullptr };
};

DirtParts BuildDirt(Engine::Scene& scene);
ToolParts BuildTools(Engine::Scene& scene);

} // namespace Game::CleanBusScene
