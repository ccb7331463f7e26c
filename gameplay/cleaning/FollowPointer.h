#pragma once
// Puts a dragged object under the pointer: its world x and y become the pointer's screen position
// seen through the main camera; its z stays. Without a main camera nothing moves.
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"

namespace Cleaning {

inline void FollowPointer(Engine::Transform& transform)
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr)
        return;
    const Engine::PointerPosition pointer = Engine::Input::PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({ pointer.x, pointer.y, 0.0f });
    Engine::Vector3 position = transform.position();
    position.x = world.x;
    position.y = world.y;
    transform.SetPosition(position);
}

} // namespace Cleaning
