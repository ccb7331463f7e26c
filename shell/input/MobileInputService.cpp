/*
 * Follows a single touch through its phases and raises swipe events from it. Began sets
 * _isTouching, Moved reports only while it is set, and Ended or a touch count other than one
 * clears it.
 */
#include "shell/input/MobileInputService.h"

#include "platform/engine/Input.h"

void MobileInputService::HandleInput()
{
    using Engine::Input;
    if (Input::touchCount() != 1) {
        // When a second finger lifts, the remaining touch sends no new Began, so its moves stay
        // unreported until a fresh touch starts.
        _isTouching = false;
        return;
    }
    const Engine::Touch touch = Input::GetTouch(0);
    const Engine::Vector2 position { touch.x, touch.y };
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        _prevTouchPosition = position;
        _isTouching = true;
        break;
    case Engine::TouchPhase::Moved: {
        _prevTouchPosition = position;
        const Engine::Vector2 delta { touch.deltaX, touch.deltaY };
        // The squared length is compared, so the threshold is a movement of 0.00001 pixels.
        if (_isTouching && delta.SqrMagnitude() >= 1e-10f)
            InvokeSwipe(delta);
        break;
    }
    case Engine::TouchPhase::Ended:
        // Raised before the flag is cleared, so handlers still see IsTouching as the touch left
        // it.
        InvokeEndOfSwipe();
        _isTouching = false;
        break;
    case Engine::TouchPhase::Stationary:
    case Engine::TouchPhase::Canceled:
        break;
    }
}
