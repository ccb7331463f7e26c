/*
 * Raises the swipe events for the platform forms, passing over an event without handlers.
 */
#include "shell/input/InputService.h"

void InputService::InvokeSwipe(Engine::Vector2 delta)
{
    if (OnSwipe)
        OnSwipe(delta);
}

void InputService::InvokeEndOfSwipe()
{
    if (OnSwipeEnd)
        OnSwipeEnd();
}
