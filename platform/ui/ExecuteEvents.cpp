/*
 * Carries one press from pointer down to click. Press picks the object that owns the press and
 * stores it in the caller's PointerEventData; Release sends the up to that object and clicks it
 * only if the released object leads to the same click handler. Release relies on what Press
 * stored, so Press comes first, as in Click.
 */
#include "platform/ui/ExecuteEvents.h"

#include "platform/engine/Transform.h"

namespace UI {

Engine::SceneObject* ExecuteEvents::Parent(const Engine::SceneObject& object)
{
    // A null result, from a missing transform or a root, ends the upward search in
    // GetEventHandler.
    Engine::Transform* parent = object.GetTransform() ? object.GetTransform()->parent() : nullptr;
    return parent ? parent->GetSceneObject() : nullptr;
}

bool ExecuteEvents::IsLive(const Engine::Component& component)
{
    return !component.IsDestroyRequested() && component.IsActiveAndEnabled();
}

void ExecuteEvents::Press(Engine::SceneObject* hit, PointerEventData& eventData)
{
    eventData.pressPosition = eventData.position;
    eventData.pointerCurrentRaycast = hit;
    // Cleared first, so the down handlers do not see an earlier press as their own.
    eventData.pointerPress = nullptr;
    // Chosen before the down handlers run, and held as a handle: they may destroy the objects.
    Engine::SceneObject* down = GetEventHandler<IPointerDownHandler>(hit);
    // An object with only a click handler can still own the press: without this fallback Release
    // would find nothing pressed and never click it.
    Engine::Handle<Engine::SceneObject> pressed(down ? down : GetEventHandler<IPointerClickHandler>(hit));
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& handler) { handler.OnPointerDown(eventData); });
    // If a down handler destroyed the object, the handle reads null and Release answers false.
    eventData.pointerPress = pressed;
}

bool ExecuteEvents::Release(Engine::SceneObject* hit, PointerEventData& eventData)
{
    eventData.pointerCurrentRaycast = hit;
    Engine::SceneObject* pressed = eventData.pointerPress.Get();
    if (!pressed)
        return false;
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(eventData); });
    // The up handlers may have destroyed or moved things: look again.
    pressed = eventData.pointerPress.Get();
    bool clicked = false;
    // The hit is read back through its handle too, since an up handler may have destroyed it.
    if (pressed && GetEventHandler<IPointerClickHandler>(eventData.pointerCurrentRaycast.Get()) == pressed)
        clicked = Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(eventData); });
    eventData.pointerPress = nullptr;
    return clicked;
}

bool ExecuteEvents::Click(Engine::SceneObject& target)
{
    PointerEventData eventData;
    Press(&target, eventData);
    return Release(&target, eventData);
}

} // namespace UI
