#pragma once
// Builds what the cleaning scene shows around and after the cleaning: the progress bar on its
// holder, the destination cut scenes, the covering fade, the celebration, and the on-screen layer
// with the coin count-up and the Next button (to the map).
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Game::CleanBusScene {

struct BarParts {
    Engine::Transform* holder { nullptr };
    UI::Image* fill { nullptr };
};

struct EndParts {
    Engine::SceneObject* cutSceneParent { nullptr };
    std::vector<Engine::SceneObject*> cutScenes; // one per location scene, in the scene list's order
    Engine::SpriteRenderer* fade { nullptr };
    Engine::SceneObject* congratulation { nullptr };
    UI::Text* money { nullptr };
    Engine::SceneObject* next { nullptr };
};

BarParts BuildProgressBar(Engine::Scene& scene);
EndParts BuildEnd(Engine::Scene& scene);

} // namespace Game::CleanBusScene
