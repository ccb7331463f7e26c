#pragma once
// Pointer and key input. Events are queued at any time on the main thread and become this
// frame's state when the frame loop calls BeginFrame in its input phase. A frame takes at most
// one pointer down and one pointer up, and an up that follows a down in the queue waits for the
// next frame, so a tap (down, then up) shows as a pressed frame and then a released one. A key
// becomes down for exactly the frame that takes it. Positions are in pixels, origin lower left.
// The device's back button (KeyCode::Back) reads as Escape as well, as the engine reports it on
// Android, so that the back-key listeners that watch Escape hear it: a frame that takes a Back
// press has Escape down too.
// Mouse and touches: the pointer is the left mouse button (0) and touch 0 (finger id 0) on every
// platform; the other mouse buttons read as never pressed. Further fingers come only from
// QueueTouch and show only in the touch list (gestures and the UI follow the pointer alone).
// Main thread only; once the queues are warm, a frame allocates nothing.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

enum class KeyCode {
    None,
    Back,
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// Lower-case names: "back", "escape", "return", "space", "tab", "backspace", "delete", "up",
// "down", "left", "right", "0".."9", "a".."z", "f1".."f12". Case is ignored; unknown gives None.
KeyCode ParseKeyCode(std::string_view name);
const char* KeyCodeName(KeyCode key);

struct PointerPosition {
    float x { 0.0f };
    float y { 0.0f };
};

enum class PointerPhase { Down, Move, Up };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame: where it is, its movement since the last frame and its phase. A
// finger that ended or was cancelled shows in the frame that took that event, then goes.
struct Touch {
    int fingerId { 0 };
    float x { 0.0f };
    float y { 0.0f };
    float deltaX { 0.0f };
    float deltaY { 0.0f };
    TouchPhase phase { TouchPhase::Began };
};

struct PointerEvent {
    PointerPhase phase { PointerPhase::Move };
    float x { 0.0f };
    float y { 0.0f };
};

class Input {
public:
    // Queueing
    static void QueuePointerDown(float x, float y);
    static void QueuePointerMove(float x, float y);
    static void QueuePointerUp(float x, float y);
    static void QueueKey(KeyCode key);
    // A finger other than the pointer (fingerId 1 or more): Began, Moved, Ended or Canceled.
    // A frame takes one event per finger, in queue order (the rest wait); a Began for a finger
    // that is down, another phase for one that is not, finger 0 and Stationary (a finger without
    // an event is stationary) are ignored with a warning.
    static void QueueTouch(int fingerId, TouchPhase phase, float x, float y);

    // The frame loop's input phase: queued events become this frame's state.
    static void BeginFrame();

    // This frame's state
    static bool GetPointerDown() { return _pointerDown; }
    static bool GetPointer() { return _pointerHeld; }
    static bool GetPointerUp() { return _pointerUp; }
    // The last known pointer position; it stays after the pointer is lifted.
    static Engine::PointerPosition PointerPosition() { return _position; }
    static bool GetKeyDown(KeyCode key);
    // Mouse buttons: 0 is the pointer; other buttons answer false.
    static bool GetMouseButtonDown(int button) { return button == 0 && _pointerDown; }
    static bool GetMouseButton(int button) { return button == 0 && _pointerHeld; }
    static bool GetMouseButtonUp(int button) { return button == 0 && _pointerUp; }
    static Engine::PointerPosition mousePosition() { return _position; }
    // This frame's fingers: the pointer's first (while it is down, and in the frame it is lifted),
    // then the others in the order they went down. GetTouch outside [0, touchCount()) logs an
    // error and answers a default touch.
    static int touchCount() { return static_cast<int>(_touches.size()); }
    static Touch GetTouch(int index);
    // The back key went down this frame: Escape, or the device's back button.
    static bool GetBackKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // This frame's pointer events in queue order (valid until the next BeginFrame or Reset).
    static std::span<const PointerEvent> FramePointerEvents() { return _frameEvents; }

    // Empty queues, no pointer, no key (tests).
    static void Reset();

private:
    static constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);
    static void Queue(PointerPhase phase, float x, float y);
    struct QueuedTouch {
        int fingerId { 0 };
        TouchPhase phase { TouchPhase::Began };
        float x { 0.0f };
        float y { 0.0f };
    };
    static void BeginTouches(Engine::PointerPosition pointerBefore, bool pointerMoved);

    static inline std::vector<PointerEvent> _pending {};
    static inline std::vector<KeyCode> _pendingKeys {};
    static inline std::vector<PointerEvent> _frameEvents {};
    static inline std::vector<QueuedTouch> _pendingTouches {};
    static inline std::vector<Touch> _fingers {}; // fingers other than the pointer, in the order they went down
    static inline std::vector<Touch> _touches {}; // this frame's touch list
    static inline std::array<bool, KeyCount> _keysDown {};
    static inline Engine::PointerPosition _position {};
    static inline bool _pointerDown { false };
    static inline bool _pointerUp { false };
    static inline bool _pointerHeld { false };
};

} // namespace Engine
