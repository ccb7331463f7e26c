/*
 * Turns the frame's pointer events into presses and releases on the UI object under the pointer.
 * Of all enabled systems only the current one handles input. For each event it lays out the
 * canvases, asks the raycasters for the best hit and dispatches through ExecuteEvents, carrying
 * the pointer data from press to release.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RaycastHit.h"

#include <algorithm>

namespace UI {

EventSystem* EventSystem::current()
{
    // The system enabled earliest wins; the next one takes over when it leaves the list.
    for (const auto& handle : _systems) {
        if (EventSystem* system = handle.Get())
            return system;
    }
    return nullptr;
}

void EventSystem::OnEnable()
{
    std::erase_if(_systems, [this](const Engine::Handle<EventSystem>& handle) { return !handle || handle.Get() == this; });
    _systems.push_back(this);
}

void EventSystem::OnDisable()
{
    std::erase_if(_systems, [this](const Engine::Handle<EventSystem>& handle) { return !handle || handle.Get() == this; });
    // With no press recorded, PointerUp returns before dispatching.
    _eventData.pointerPress = nullptr;
}

Engine::SceneObject* EventSystem::RaycastObject(Engine::Vector2 screenPoint)
{
    // Hits are tested against rectangles, so pending layout changes must be applied first.
    Canvas::ForceUpdateCanvases();
    // One hit is handed through all raycasters, so each is given the best found so far.
    RaycastHit best;
    const auto& raycasters = GraphicRaycaster::EnabledRaycasters();
    for (size_t i = 0; i < raycasters.size(); ++i) {
        if (const GraphicRaycaster* raycaster = raycasters[i].Get())
            raycaster->Raycast(screenPoint, best);
    }
    return best.graphic ? best.graphic->GetSceneObject() : nullptr;
}

void EventSystem::OnFrame()
{
    if (current() != this)
        return;
    // A handler may destroy this system or reset the input: look both up again after each event.
    Engine::ObjectId self = GetObjectId();
    for (size_t i = 0; i < Engine::Input::FramePointerEvents().size(); ++i) {
        // Taken by value, because a handler that resets the input could invalidate a reference.
        Engine::PointerEvent event = Engine::Input::FramePointerEvents()[i];
        Engine::Vector2 point { event.x, event.y };
        if (event.phase == Engine::PointerPhase::Down)
            PointerDown(point);
        else if (event.phase == Engine::PointerPhase::Up)
            PointerUp(point);
        // The registry is asked by id first; if the system is gone, its own members must not be
        // touched.
        if (!Engine::ObjectRegistry::IsAlive(self) || IsDestroyRequested())
            return;
    }
}

// A handler may destroy this system at once: the event runs on a copy of the pointer data, kept
// only while the system lives.
void EventSystem::PointerDown(Engine::Vector2 point)
{
    Engine::ObjectId self = GetObjectId();
    PointerEventData eventData = _eventData;
    eventData.position = point;
    ExecuteEvents::Press(RaycastObject(point), eventData);
    // Keeps what the press left in the copy, which the matching release starts from.
    if (Engine::ObjectRegistry::IsAlive(self))
        _eventData = eventData;
}

void EventSystem::PointerUp(Engine::Vector2 point)
{
    _eventData.position = point;
    // A release without a recorded press only updates the position and skips the raycast.
    if (!_eventData.pointerPress)
        return;
    Engine::ObjectId self = GetObjectId();
    PointerEventData eventData = _eventData;
    ExecuteEvents::Release(RaycastObject(point), eventData);
    if (Engine::ObjectRegistry::IsAlive(self))
        _eventData = eventData;
}

} // namespace UI
