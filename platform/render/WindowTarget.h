#pragma once
// WindowTarget: a window on the display that a painter draws on with the software renderer, on
// the window's own surface. It starts SDL's video subsystem when it opens and stops it when it
// goes; nothing else starts it, so headless runs never touch a display. The window has the
// engine screen's aspect, at most MaxWidth pixels wide and within the display's usable area.
// Main thread only.
#include "platform/render/Painter.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Render {

class WindowTarget {
public:
    static constexpr int MaxWidth = 1280;

    // Opens the window; ok() tells whether it could (error() says why not, e.g. no display).
    explicit WindowTarget(const char* title);
    ~WindowTarget();
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    bool ok() const { return _painter != nullptr; }
    const std::string& error() const { return _error; }
    // The window's size in the pixels of its events (mouse positions).
    int width() const { return _width; }
    int height() const { return _height; }
    uint32_t windowId() const { return _windowId; }
    // Valid while ok(). Call Prepare first in each frame: the painter may be new afterwards.
    Painter& painter() { return *_painter; }

    // Makes sure the painter draws on the window's current surface, which the system may replace
    // (a resize, a display change); answers ok().
    bool Prepare();
    // Shows what was drawn.
    void Present();

    // The largest size of the screen's aspect within MaxWidth and the bounds (a zero bound is no
    // bound), at least 1 x 1.
    static void FitSize(int screenWidth, int screenHeight, int boundWidth, int boundHeight, int& width, int& height);

private:
    bool Attach();
    void Detach();

    SDL_Window* _window { nullptr };
    SDL_Surface* _surface { nullptr };
    SDL_Renderer* _renderer { nullptr };
    std::unique_ptr<Painter> _painter;
    std::string _error;
    int _width { 0 };
    int _height { 0 };
    uint32_t _windowId { 0 };
    bool _videoStarted { false };
};

} // namespace Render
