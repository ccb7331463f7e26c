#pragma once
// TouchGestures: the touch-gesture kind of the platform. It reads the engine's pointer input (the
// mouse, or a finger, acts as one touch with finger id 0) and raises gesture events with the
// touch's record (Gesture).
//
// When: in frame phase 7, through one frame animator (registered on first use, again after
// Engine::Reset), so that the frame's input, frame hooks and routines have run and every collider
// stands where this frame put it. The frame's pointer events are taken in queue order; per event:
//   down  a held touch first ends as if lifted where it is; then the new touch starts: the topmost
//         collider under it is picked (Physics2D, on the world plane z = 0 through the main
//         camera, within the pick layer mask) and TouchStart is raised;
//   move  (while a touch is held) once the touch is further than the drag threshold from its
//         start, DragStart; every later move, Drag;
//   up    a move to the up's position as above; then DragEnd (when dragging); SwipeEnd (when the
//         swipe is at least the minimum swipe length and, with a maximum duration set, not
//         longer); TouchUp; the touch is over.
// After the events, TouchDown is raised once when a touch is held (also in its start frame).
// A move or up with no touch held is ignored. Settings and events go back to their defaults on
// Engine::Reset. A frame without touches allocates nothing. Main thread only.
#include "platform/gestures/Gesture.h"
#include "platform/gestures/GestureEvent.h"

#include <cstdint>

namespace Gestures {

class TouchGestures {
public:
    TouchGestures() = delete;

    // ---- Events -----------------------------------------------------------------------------
    static GestureEvent& TouchStart();
    // Every frame while a touch is held, the frame of its start included.
    static GestureEvent& TouchDown();
    static GestureEvent& TouchUp();
    static GestureEvent& DragStart();
    static GestureEvent& Drag();
    static GestureEvent& DragEnd();
    static GestureEvent& SwipeEnd();

    // ---- Settings ---------------------------------------------------------------------------
    // Pixels a touch moves from its start before it drags (default 10). Negative values read 0.
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    // The shortest swipe, in pixels, that raises SwipeEnd (default 50). Negative values read 0.
    static float minSwipeLength();
    static void SetMinSwipeLength(float pixels);
    // The longest swipe in unscaled seconds; 0 (the default) for no limit.
    static float maxSwipeDuration();
    static void SetMaxSwipeDuration(float seconds);
    // Layers whose colliders a touch start may pick (default: all).
    static int32_t pickLayerMask();
    static void SetPickLayerMask(int32_t layerMask);

    // ---- State ------------------------------------------------------------------------------
    // The touch being held, or null.
    static const Gesture* CurrentTouch();
    static int TouchCount() { return CurrentTouch() ? 1 : 0; }

    // The frame step (the frame animator calls it). Refused with an error log from inside a
    // gesture event.
    static void Advance();

private:
    static void Begin(Engine::Vector2 position);
    static void MoveTo(Engine::Vector2 position);
    static void End();
    static void Raise(GestureEvent& event);
};

} // namespace Gestures
