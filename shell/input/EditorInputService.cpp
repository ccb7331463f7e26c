/*
 * Turns left-button dragging into swipe events by comparing the mouse position with the one stored
 * by the previous call, so HandleInput has to run every frame.
 */
#include "shell/input/EditorInputService.h"

#include "platform/engine/Input.h"

namespace {

Engine::Vector2 MousePosition()
{
    const Engine::PointerPosition at = Engine::Input::mousePosition();
    return { at.x, at.y };
}

} // namespace

void EditorInputService::HandleInput()
{
    using Engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        _prevTouchPosition = MousePosition();
        _isTouching = true;
    } else if (Input::GetMouseButton(0) && _isTouching) {
        const Engine::Vector2 position = MousePosition();
        const Engine::Vector2 delta = position - _prevTouchPosition;
        // Stored on each held frame, so the deltas do not add up: x at 100, 112, 115 reports 12,
        // then 3.
        _prevTouchPosition = position;
        InvokeSwipe(delta);
    }
    // Tested apart from the chain above, so a press and release seen in the same frame still end
    // the swipe.
    if (Input::GetMouseButtonUp(0) && _isTouching) {
        _isTouching = false;
        InvokeEndOfSwipe();
    }
}
