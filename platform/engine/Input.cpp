/*
 * Collects pointer, touch and key events in queues and turns them into the state of one frame. The
 * queueing calls only append; nothing shows until BeginFrame, which clears the last frame's down
 * and up flags, takes pointer events up to the first that must wait, builds the touch list through
 * BeginTouches and then takes the keys. BeginTouches reads the flags and position that the pointer
 * loop has just set, so it has to run after that loop. Presses that one frame cannot show stay
 * queued for later frames.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Log.h"
#include "platform/engine/TextCompare.h"

#include <algorithm>

namespace Engine {

namespace {

// Room reserved up front, not a limit: a longer queue just grows its vector.
constexpr size_t WarmCapacity = 64;

struct KeyName {
    KeyCode key;
    const char* name;
};

// Rows must stand in the order of the enum, because KeyCodeName uses the key's value as the row
// index. The assert below checks only their number.
constexpr KeyName KeyNames[] = {
    { KeyCode::None, "none" },
    { KeyCode::Back, "back" },
    { KeyCode::Escape, "escape" },
    { KeyCode::Return, "return" },
    { KeyCode::Space, "space" },
    { KeyCode::Tab, "tab" },
    { KeyCode::Backspace, "backspace" },
    { KeyCode::Delete, "delete" },
    { KeyCode::UpArrow, "up" },
    { KeyCode::DownArrow, "down" },
    { KeyCode::LeftArrow, "left" },
    { KeyCode::RightArrow, "right" },
    { KeyCode::Alpha0, "0" }, { KeyCode::Alpha1, "1" }, { KeyCode::Alpha2, "2" }, { KeyCode::Alpha3, "3" },
    { KeyCode::Alpha4, "4" }, { KeyCode::Alpha5, "5" }, { KeyCode::Alpha6, "6" }, { KeyCode::Alpha7, "7" },
    { KeyCode::Alpha8, "8" }, { KeyCode::Alpha9, "9" },
    { KeyCode::A, "a" }, { KeyCode::B, "b" }, { KeyCode::C, "c" }, { KeyCode::D, "d" }, { KeyCode::E, "e" },
    { KeyCode::F, "f" }, { KeyCode::G, "g" }, { KeyCode::H, "h" }, { KeyCode::I, "i" }, { KeyCode::J, "j" },
    { KeyCode::K, "k" }, { KeyCode::L, "l" }, { KeyCode::M, "m" }, { KeyCode::N, "n" }, { KeyCode::O, "o" },
    { KeyCode::P, "p" }, { KeyCode::Q, "q" }, { KeyCode::R, "r" }, { KeyCode::S, "s" }, { KeyCode::T, "t" },
    { KeyCode::U, "u" }, { KeyCode::V, "v" }, { KeyCode::W, "w" }, { KeyCode::X, "x" }, { KeyCode::Y, "y" },
    { KeyCode::Z, "z" },
    { KeyCode::F1, "f1" }, { KeyCode::F2, "f2" }, { KeyCode::F3, "f3" }, { KeyCode::F4, "f4" },
    { KeyCode::F5, "f5" }, { KeyCode::F6, "f6" }, { KeyCode::F7, "f7" }, { KeyCode::F8, "f8" },
    { KeyCode::F9, "f9" }, { KeyCode::F10, "f10" }, { KeyCode::F11, "f11" }, { KeyCode::F12, "f12" },
};
static_assert(std::size(KeyNames) == static_cast<size_t>(KeyCode::Count), "every key has a name");

} // namespace

// Searches the table first, then the two aliases. "none" and an unknown name both give None, so a
// caller cannot tell them apart.
KeyCode ParseKeyCode(std::string_view name)
{
    for (const KeyName& entry : KeyNames) {
        if (EqualsIgnoringCase(name, entry.name)) {
            return entry.key;
        }
    }
    if (EqualsIgnoringCase(name, "esc")) {
        return KeyCode::Escape;
    }
    if (EqualsIgnoringCase(name, "enter")) {
        return KeyCode::Return;
    }
    return KeyCode::None;
}

const char* KeyCodeName(KeyCode key)
{
    // A negative value turns into a huge size_t, so the one comparison covers both ends.
    size_t index = static_cast<size_t>(key);
    return index < std::size(KeyNames) ? KeyNames[index].name : "none";
}

void Input::Queue(PointerPhase phase, float x, float y)
{
    if (_pending.capacity() == 0) {
        _pending.reserve(WarmCapacity);
    }
    _pending.push_back(PointerEvent { phase, x, y });
}

void Input::QueuePointerDown(float x, float y) { Queue(PointerPhase::Down, x, y); }
void Input::QueuePointerMove(float x, float y) { Queue(PointerPhase::Move, x, y); }
void Input::QueuePointerUp(float x, float y) { Queue(PointerPhase::Up, x, y); }

void Input::QueueTouch(int fingerId, TouchPhase phase, float x, float y)
{
    if (fingerId <= 0 || phase == TouchPhase::Stationary) {
        Log::Warning("Input: QueueTouch takes fingers from 1 on and the phases Began, Moved, Ended and Canceled");
        return;
    }
    if (_pendingTouches.capacity() == 0) {
        _pendingTouches.reserve(WarmCapacity);
    }
    _pendingTouches.push_back(QueuedTouch { fingerId, phase, x, y });
}

Touch Input::GetTouch(int index)
{
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input: GetTouch index out of range");
        // The default touch has finger id 0 and phase Began, so its fields alone do not tell it
        // from a pointer press.
        return {};
    }
    return _touches[static_cast<size_t>(index)];
}

void Input::BeginTouches(Engine::PointerPosition pointerBefore, bool pointerMoved)
{
    if (_touches.capacity() < WarmCapacity) {
        _touches.reserve(WarmCapacity);
    }
    if (_fingers.capacity() < WarmCapacity) {
        _fingers.reserve(WarmCapacity);
    }
    _touches.clear();

    // The pointer is finger 0.
    if (_pointerDown || _pointerUp || _pointerHeld) {
        Touch pointer { 0, _position.x, _position.y, 0.0f, 0.0f, TouchPhase::Stationary };
        // Began wins when the frame took an up and then a new down; the touch list then shows no
        // Ended.
        if (_pointerDown) {
            pointer.phase = TouchPhase::Began;
        } else {
            // Measured from the position before the frame's first event: from x 100, moves to 110
            // and 125 give a deltaX of 25. A release carries its movement too.
            pointer.deltaX = _position.x - pointerBefore.x;
            pointer.deltaY = _position.y - pointerBefore.y;
            pointer.phase = _pointerUp ? TouchPhase::Ended : pointerMoved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        _touches.push_back(pointer);
    }

    // Fingers that ended last frame go; the others are stationary until an event says otherwise.
    std::erase_if(_fingers, [](const Touch& finger) {
        return finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Canceled;
    });
    // Stationary also serves as the mark for a finger that has taken no event yet in this frame;
    // the loop below tests it.
    for (Touch& finger : _fingers) {
        finger.phase = TouchPhase::Stationary;
        finger.deltaX = 0.0f;
        finger.deltaY = 0.0f;
    }
    // One event per finger and frame, in queue order; the rest keep their order.
    size_t kept = 0;
    // Waiting events move to the front of the same vector; kept never passes i, so no unread event
    // is overwritten. Began, Moved and Ended queued for finger 2 take three frames, while a Began
    // of finger 3 behind them is still taken in the first.
    for (size_t i = 0; i < _pendingTouches.size(); ++i) {
        const QueuedTouch event = _pendingTouches[i];
        auto finger = std::find_if(_fingers.begin(), _fingers.end(), [&](const Touch& f) { return f.fingerId == event.fingerId; });
        const bool down = finger != _fingers.end();
        if (down && finger->phase != TouchPhase::Stationary) { // this finger took its event this frame
            _pendingTouches[kept++] = event;
            continue;
        }
        if (event.phase == TouchPhase::Began) {
            if (down) {
                Log::Warning("Input: a touch began for a finger that is already down; ignored");
                continue;
            }
            // This may move the vector's storage, so the iterator finger must not be used after
            // it.
            _fingers.push_back(Touch { event.fingerId, event.x, event.y, 0.0f, 0.0f, TouchPhase::Began });
            continue;
        }
        if (!down) {
            Log::Warning("Input: a touch event for a finger that is not down; ignored");
            continue;
        }
        // The deltas need the old position, so they come before it is overwritten.
        finger->deltaX = event.x - finger->x;
        finger->deltaY = event.y - finger->y;
        finger->x = event.x;
        finger->y = event.y;
        finger->phase = event.phase;
    }
    _pendingTouches.resize(kept);
    _touches.insert(_touches.end(), _fingers.begin(), _fingers.end());
}

void Input::QueueKey(KeyCode key)
{
    size_t index = static_cast<size_t>(key);
    // BeginFrame indexes _keysDown with queued keys unchecked, so a bad value has to stop here.
    if (key == KeyCode::None || index >= KeyCount) {
        Log::Warning("Input: QueueKey ignores a key that is not a key");
        return;
    }
    if (_pendingKeys.capacity() == 0) {
        _pendingKeys.reserve(WarmCapacity);
    }
    _pendingKeys.push_back(key);
}

void Input::BeginFrame()
{
    if (_frameEvents.capacity() < WarmCapacity) {
        _frameEvents.reserve(WarmCapacity);
    }
    _frameEvents.clear();
    _pointerDown = false;
    _pointerUp = false;
    _keysDown.fill(false);
    const Engine::PointerPosition pointerBefore = _position;
    bool pointerMoved = false;

    // Pointer events in order, until one must wait for the next frame; the rest keep their order.
    size_t taken = 0;
    // With Down, Move, Up, Down in the queue, the first frame takes Down and Move, the second
    // takes Up and the new Down. The loop stops at the first event that must wait, so later moves
    // cannot overtake it.
    for (; taken < _pending.size(); ++taken) {
        const PointerEvent& event = _pending[taken];
        if (event.phase == PointerPhase::Down && _pointerDown) {
            break;
        }
        if (event.phase == PointerPhase::Up && (_pointerUp || _pointerDown)) {
            break;
        }
        _frameEvents.push_back(event);
        _position = Engine::PointerPosition { event.x, event.y };
        // Only movement while pressed counts; a hover changes the position but no touch.
        if (event.phase == PointerPhase::Move && _pointerHeld) {
            pointerMoved = true;
        }
        if (event.phase == PointerPhase::Down) {
            _pointerDown = true;
            _pointerHeld = true;
        } else if (event.phase == PointerPhase::Up) {
            _pointerUp = true;
            _pointerHeld = false;
        }
    }
    _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(taken));
    BeginTouches(pointerBefore, pointerMoved);

    // Keys: a key pressed twice before a frame shows down in two frames, one press each.
    size_t kept = 0;
    // Compacts in place like the touches; the size changes only after the loop, so its iterators
    // stay valid.
    for (KeyCode key : _pendingKeys) {
        bool& down = _keysDown[static_cast<size_t>(key)];
        if (down) {
            _pendingKeys[kept++] = key;
        } else {
            down = true;
            if (key == KeyCode::Back) {
                // An Escape queued behind a Back therefore finds itself down already and waits for
                // the next frame.
                _keysDown[static_cast<size_t>(KeyCode::Escape)] = true;
            }
        }
    }
    _pendingKeys.resize(kept);
}

bool Input::GetKeyDown(KeyCode key)
{
    size_t index = static_cast<size_t>(key);
    return index < KeyCount && _keysDown[index];
}

void Input::Reset()
{
    _pending.clear();
    _pendingKeys.clear();
    _frameEvents.clear();
    _pendingTouches.clear();
    _fingers.clear();
    _touches.clear();
    _keysDown.fill(false);
    _position = {};
    _pointerDown = false;
    _pointerUp = false;
    _pointerHeld = false;
}

} // namespace Engine
