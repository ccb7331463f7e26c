#pragma once
// Gesture: the record of one touch that the gesture events hand to their handlers. It lives from
// the touch start to the touch up; handlers get it by reference and copy what they keep.
//
// Positions are screen pixels (origin lower left). The picked collider is the topmost 2D collider
// under the touch when it started (Physics2D's rule); it stays the touch's picked collider while
// the finger moves, and reads null once it is destroyed.
#include "platform/engine/Handle.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collider2D.h"

namespace Gestures {

// The main direction of a swipe: the axis along which it moved further (a tie counts as
// horizontal); None for no movement.
enum class SwipeDirection { None, Left, Right, Up, Down };

const char* SwipeDirectionName(SwipeDirection direction);
// The direction of a movement in screen pixels.
SwipeDirection DirectionOf(Engine::Vector2 movement);

class Gesture {
public:
    // ---- The touch --------------------------------------------------------------------------
    // 0 for the pointer (the mouse acts as one touch).
    int fingerId() const { return _fingerId; }
    Engine::Vector2 position() const { return _position; }
    Engine::Vector2 startPosition() const { return _startPosition; }
    // The movement since the previous event raised for this touch (zero at its touch start).
    Engine::Vector2 deltaPosition() const { return _deltaPosition; }
    // Unscaled seconds: when the touch started, and how long it has lasted.
    double startTime() const { return _startTime; }
    float duration() const;
    // The finger moved past the drag threshold; drag events follow it.
    bool isDragging() const { return _dragging; }

    // ---- Swipe ------------------------------------------------------------------------------
    // The movement from the start to now, its main direction and its length in pixels.
    Engine::Vector2 swipeVector() const { return _position - _startPosition; }
    SwipeDirection swipeDirection() const { return DirectionOf(swipeVector()); }
    float swipeLength() const { return swipeVector().Magnitude(); }

    // ---- What it touched --------------------------------------------------------------------
    // Null when nothing was under the touch at its start, or it is gone.
    Engine::Collider2D* pickedCollider() const { return _picked.Get(); }
    // The picked collider's object (the "touched object"), or null.
    Engine::SceneObject* pickedObject() const;

    // ---- Conversion -------------------------------------------------------------------------
    // The touch's position turned into a world point through the main camera, `depth` world units
    // in front of it. Without a main camera: zero, with a warning.
    Engine::Vector3 TouchToWorldPoint(float depth = 0.0f) const;
    Engine::Vector3 StartToWorldPoint(float depth = 0.0f) const;

private:
    friend class TouchGestures;

    int _fingerId { 0 };
    Engine::Vector2 _position {};
    Engine::Vector2 _startPosition {};
    Engine::Vector2 _deltaPosition {};
    Engine::Vector2 _reportedPosition {}; // where the previous event of this touch was raised
    double _startTime { 0.0 };
    bool _dragging { false };
    Engine::Handle<Engine::Collider2D> _picked {};
};

} // namespace Gestures
