#pragma once
// What a pointer handler is told: where the pointer is, where it went down, the object it hit and
// the object the press went to. Made by the event system for one event; the handles read null
// once those objects are gone.
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace UI {

struct PointerEventData {
    Engine::Vector2 position {};
    Engine::Vector2 pressPosition {};
    // The object whose raycast-target graphic lies under the pointer.
    Engine::Handle<Engine::SceneObject> pointerCurrentRaycast {};
    // The object that took the press (its down handler, else its click handler).
    Engine::Handle<Engine::SceneObject> pointerPress {};
};

} // namespace UI
