#pragma once
// Small pieces that the ride scene's builders put together: a child at a local position and a
// sprite picture with its sorting order.
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Vector.h"

#include <string>

namespace Game::RunnerScene {

inline Engine::SceneObject* Child(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position)
{
    Engine::SceneObject* child = Engine::SceneObject::CreateChild(name, parent.GetTransform());
    child->GetTransform()->SetLocalPosition({ position.x, position.y, 0.0f });
    return child;
}

inline void AddPicture(Engine::SceneObject& object, const std::string& sprite, Engine::Vector2 size, int sortingOrder)
{
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Sprite::Create(sprite, size));
    renderer->SetSortingOrder(sortingOrder);
}

} // namespace Game::RunnerScene
