#pragma once
// WindowInput: the window's events as the engine's input, on the path that the input script
// takes (Engine::Input's queues). The left mouse button is the pointer: its press, its drag and
// its release, at the window position mapped to the engine screen's pixels (origin lower left).
// On a touch screen the first finger down is the pointer and further fingers are touches 1, 2,
// ...; the mouse events that the system makes up from touches are ignored, so that a tap counts
// once. Escape is the back key as on a desktop, the Android back key is the device's back button
// (both read as the back key). Closing the window asks for the end of the run. Main thread only.
#include <array>
#include <cstdint>

union SDL_Event;

namespace Render {

class WindowInput {
public:
    // Hands every waiting event of the system to the engine's input; the window's size (in the
    // pixels of its mouse events) maps positions to the screen.
    void Pump(int windowWidth, int windowHeight);
    // One event; Pump calls it for each. Finger moves are kept until Flush (a frame takes one
    // event per finger), so that a finger's moves between two frames make one.
    void Handle(const SDL_Event& event, int windowWidth, int windowHeight);
    void Flush();
    // True once the window's close was asked for.
    bool closeRequested() const { return _closeRequested; }

    // The most touches followed at once, the pointer included; more are ignored.
    static constexpr int MaxFingers = 10;

private:
    struct Finger {
        bool down { false };
        bool moved { false };
        int64_t touchId { 0 };
        int64_t fingerId { 0 };
        float x { 0.0f };
        float y { 0.0f };
    };

    // The slot of the finger (0 is the pointer), or -1.
    int SlotOf(int64_t touchId, int64_t fingerId) const;
    void FlushMove(int slot);

    std::array<Finger, MaxFingers> _fingers {};
    bool _closeRequested { false };
};

} // namespace Render
