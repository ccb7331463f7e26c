/*
 * Answers whether a held pointer lies over a graphic of the listed canvases. HitUI gets the
 * position from PointerDownAt, which reads the mouse or the first touch, then passes one hit
 * record through the raycasters.
 */
#include "shell/input/CanvasClickChecker.h"

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RaycastHit.h"

namespace {

// Where the pointer is while it is down; false when no pointer is down.
bool PointerDownAt(Engine::Vector2& position)
{
    using Engine::Input;
    if (Engine::Application::IsEditor()) {
        if (!Input::GetMouseButton(0))
            return false;
        const Engine::PointerPosition at = Input::mousePosition();
        position = { at.x, at.y };
        return true;
    }
    if (Input::touchCount() == 0)
        return false;
    const Engine::Touch touch = Input::GetTouch(0);
    // A lifted touch is still counted in its last frame, so the count alone does not show that the
    // finger is down.
    if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled)
        return false;
    position = { touch.x, touch.y };
    return true;
}

} // namespace

bool CanvasClickChecker::HitUI()
{
    // Reset before the early return, so that no position from an earlier call remains when no
    // pointer is down.
    _pointerEventData = UI::PointerEventData {};
    Engine::Vector2 position;
    if (!PointerDownAt(position))
        return false;
    _pointerEventData.position = position;

    // Brings pending layout up to date, so the raycasts test the graphics where they belong now.
    UI::Canvas::ForceUpdateCanvases();
    UI::RaycastHit hit;
    for (const Engine::Handle<UI::GraphicRaycaster>& raycaster : _ignoreCanvas) {
        if (const UI::GraphicRaycaster* alive = raycaster.Get())
            alive->Raycast(position, hit);
    }
    return hit.graphic != nullptr;
}
