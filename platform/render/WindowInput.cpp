/*
 * Drains SDL's event queue and turns mouse, touch and key events into calls on Engine::Input's
 * queues. Pump passes each event to Handle, then Flush sends the finger moves that were held back.
 * Handle queues presses and releases at once but only marks a finger's move in its slot, where
 * later moves overwrite the position. The slot given at finger down decides for the whole gesture
 * whether that finger acts as the pointer or as a touch.
 */
#include "platform/render/WindowInput.h"

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

#include <SDL.h>

namespace Render {

namespace {

    struct ScreenPoint {
        float x;
        float y;
    };

    // Window pixels (origin upper left) to screen pixels (origin lower left).
    ScreenPoint FromWindow(int x, int y, int windowWidth, int windowHeight)
    {
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        // A window without a size would divide by zero below.
        if (windowWidth <= 0 || windowHeight <= 0)
            return { 0.0f, 0.0f };
        // With a 640 x 360 window and a 1280 x 720 screen, window point (160, 90) becomes x = 320
        // and y = 720 - 180 = 540.
        return { static_cast<float>(x) * width / static_cast<float>(windowWidth),
            height - static_cast<float>(y) * height / static_cast<float>(windowHeight) };
    }

    // A finger's normalised position (0 to 1 across and down) to screen pixels.
    ScreenPoint FromTouch(float x, float y)
    {
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        return { x * width, height - y * height };
    }

} // namespace

void WindowInput::Pump(int windowWidth, int windowHeight)
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, windowWidth, windowHeight);
    Flush();
}

int WindowInput::SlotOf(int64_t touchId, int64_t fingerId) const
{
    for (int slot = 0; slot < MaxFingers; ++slot) {
        const Finger& finger = _fingers[static_cast<size_t>(slot)];
        // The down flag is tested first, so the zeroed ids of a free slot cannot pass for a
        // finger.
        if (finger.down && finger.touchId == touchId && finger.fingerId == fingerId)
            return slot;
    }
    return -1;
}

void WindowInput::FlushMove(int slot)
{
    Finger& finger = _fingers[static_cast<size_t>(slot)];
    if (!finger.moved)
        return;
    finger.moved = false;
    if (slot == 0)
        Engine::Input::QueuePointerMove(finger.x, finger.y);
    else
        Engine::Input::QueueTouch(slot, Engine::TouchPhase::Moved, finger.x, finger.y);
}

void WindowInput::Flush()
{
    // Moves go out in slot order, not in the order they arrived; free slots have no move pending.
    for (int slot = 0; slot < MaxFingers; ++slot)
        FlushMove(slot);
}

void WindowInput::Handle(const SDL_Event& event, int windowWidth, int windowHeight)
{
    switch (event.type) {
    case SDL_QUIT:
        // Only a flag: events still waiting behind this one are handled as usual.
        _closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            _closeRequested = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            break;
        const ScreenPoint at = FromWindow(event.button.x, event.button.y, windowWidth, windowHeight);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            Engine::Input::QueuePointerDown(at.x, at.y);
        else
            Engine::Input::QueuePointerUp(at.x, at.y);
        break;
    }
    case SDL_MOUSEMOTION: {
        // Only a drag: a finger has no hover.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
            break;
        const ScreenPoint at = FromWindow(event.motion.x, event.motion.y, windowWidth, windowHeight);
        Engine::Input::QueuePointerMove(at.x, at.y);
        break;
    }
    case SDL_FINGERDOWN: {
        // Touches that SDL makes up from the mouse are dropped, as the mouse events already count.
        // A second down of a finger already followed is dropped too.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || SlotOf(event.tfinger.touchId, event.tfinger.fingerId) >= 0)
            break;
        // The lowest free slot is taken. If the pointer finger lifts while slot 1 is still down,
        // the next finger gets slot 0 and becomes the pointer.
        int slot = 0;
        while (slot < MaxFingers && _fingers[static_cast<size_t>(slot)].down)
            ++slot;
        // A finger without a slot is ignored to its end, since SlotOf finds nothing for its later
        // moves and its release.
        if (slot == MaxFingers)
            break;
        const ScreenPoint at = FromTouch(event.tfinger.x, event.tfinger.y);
        _fingers[static_cast<size_t>(slot)] = { true, false, event.tfinger.touchId, event.tfinger.fingerId, at.x, at.y };
        if (slot == 0)
            Engine::Input::QueuePointerDown(at.x, at.y);
        else
            Engine::Input::QueueTouch(slot, Engine::TouchPhase::Began, at.x, at.y);
        break;
    }
    case SDL_FINGERMOTION: {
        const int slot = SlotOf(event.tfinger.touchId, event.tfinger.fingerId);
        if (slot < 0)
            break;
        Finger& finger = _fingers[static_cast<size_t>(slot)];
        const ScreenPoint at = FromTouch(event.tfinger.x, event.tfinger.y);
        finger.x = at.x;
        finger.y = at.y;
        finger.moved = true;
        break;
    }
    case SDL_FINGERUP: {
        const int slot = SlotOf(event.tfinger.touchId, event.tfinger.fingerId);
        if (slot < 0)
            break;
        // The held move must go out before the release, and before the slot is cleared, which
        // would erase it.
        FlushMove(slot);
        Finger& finger = _fingers[static_cast<size_t>(slot)];
        const ScreenPoint at = FromTouch(event.tfinger.x, event.tfinger.y);
        // Frees the slot for the next finger; the release below uses the position from the event.
        finger = {};
        if (slot == 0)
            Engine::Input::QueuePointerUp(at.x, at.y);
        else
            Engine::Input::QueueTouch(slot, Engine::TouchPhase::Ended, at.x, at.y);
        break;
    }
    case SDL_KEYDOWN:
        // A key held down sends repeats; only the first press counts.
        if (event.key.repeat)
            break;
        if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE)
            Engine::Input::QueueKey(Engine::KeyCode::Escape);
        else if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
            Engine::Input::QueueKey(Engine::KeyCode::Back);
        break;
    default:
        break;
    }
}

} // namespace Render
