#pragma once
// InputService: turns the frame's pointer input into swipes: OnSwipe with the movement since the
// last report (screen pixels) while a finger or the mouse drags, and OnSwipeEnd when it lets go.
// The owner (the map's camera) makes the form for its platform (EditorInputService reads the
// mouse, MobileInputService one touch) and calls HandleInput once per frame. Plain events:
// handlers run in subscription order and a throwing one stops the later ones. Main thread only.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Vector.h"

class InputService {
public:
    virtual ~InputService() = default;

    QEV::PlainEvent<void(Engine::Vector2)> OnSwipe;
    QEV::PlainEvent<void()> OnSwipeEnd;

    // Reads this frame's input and raises the events.
    virtual void HandleInput() = 0;

    // Raise the events when they have subscribers.
    void InvokeSwipe(Engine::Vector2 delta);
    void InvokeEndOfSwipe();

    bool IsTouching() const { return _isTouching; }

protected:
    Engine::Vector2 _prevTouchPosition {};
    bool _isTouching { false };
};
