#pragma once
// SceneGraphicsSO: a settings asset of scene graphics: the road sprite and the graphics sprites
// that the ride's loader puts, by position, into its own sprite renderers. A plain value.
#include "platform/engine/Sprite.h"

#include <vector>

namespace SettingsScene {

class SceneGraphicsSO {
public:
    std::vector<Engine::SpriteRef> _graphicsSprite;
    Engine::SpriteRef _roadSprite;

    const std::vector<Engine::SpriteRef>& GraphicsSprite() const { return _graphicsSprite; }
    const Engine::SpriteRef& Road() const { return _roadSprite; }
};

} // namespace SettingsScene
