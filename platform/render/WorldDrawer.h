#pragma once
// WorldDrawer: what the camera sees of the scenes: every shown sprite renderer and skeleton,
// lowest first in the drawing order (Engine::DrawRank). A sprite whose picture ships with the
// game is drawn as that picture; any other as a rectangle of its box in a colour derived from
// the sprite's name, with the name on it. Colour, alpha and flips are the renderer's. A skeleton
// is drawn as its bounds (the data's width and height, centred on its object) with the clip of
// track 0 and the skin written on it. Once warm, a frame allocates nothing.
#include "platform/engine/DrawRank.h"
#include "platform/render/Painter.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Component;
class SpriteRenderer;
}
namespace Skeleton {
class SkeletonAnimation;
}

namespace Render {

class WorldDrawer {
public:
    void Draw(Painter& painter, const Engine::Camera& camera);

private:
    struct Item {
        Engine::DrawRank rank;
        const Engine::SpriteRenderer* sprite { nullptr };
        const Skeleton::SkeletonAnimation* skeleton { nullptr };
    };

    void Collect();
    void DrawSprite(Painter& painter, const Engine::Camera& camera, const Engine::SpriteRenderer& renderer);
    void DrawSkeleton(Painter& painter, const Engine::Camera& camera, const Skeleton::SkeletonAnimation& skeleton);
    void DrawLabel(Painter& painter, const Quad& corners, std::string_view text, Engine::Color background);

    std::vector<Item> _items;
    std::string _label;
};

} // namespace Render
