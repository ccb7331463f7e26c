/*
 * Opens a window and gives a Painter a software renderer over the window's surface. The
 * constructor starts video, sizes the window with FitSize and calls Attach, which builds renderer
 * and painter; Detach takes them down in reverse. A frame runs Prepare, drawing, then Present.
 */
#include "platform/render/WindowTarget.h"

#include "platform/engine/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace Render {

void WindowTarget::FitSize(int screenWidth, int screenHeight, int boundWidth, int boundHeight, int& width, int& height)
{
    // A screen without a valid size counts as 16:9, which also keeps the division sound.
    const double aspect = screenWidth > 0 && screenHeight > 0 ? static_cast<double>(screenWidth) / screenHeight : 16.0 / 9.0;
    double w = MaxWidth;
    // A 1000 x 500 screen has aspect 2; within 600 x 200 the width drops from 1280 to 600, then to
    // 200 * 2 = 400, giving 400 x 200.
    if (boundWidth > 0)
        w = std::min(w, static_cast<double>(boundWidth));
    if (boundHeight > 0)
        w = std::min(w, boundHeight * aspect);
    width = std::max(1, static_cast<int>(w));
    height = std::max(1, static_cast<int>(w / aspect + 0.5));
}

WindowTarget::WindowTarget(const char* title)
{
    // SIGINT and SIGTERM stay the application's own (its quit path), not SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = std::string("cannot start the video system: ") + SDL_GetError();
        return;
    }
    _videoStarted = true;
    // The usable area leaves the panels and the title bar room; a little margin more.
    SDL_Rect usable {};
    int boundWidth = 0;
    int boundHeight = 0;
    // If this fails, both bounds stay 0 and only MaxWidth limits the window.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        boundWidth = usable.w * 95 / 100;
        boundHeight = usable.h * 90 / 100;
    }
    int width = 0;
    int height = 0;
    FitSize(Engine::Screen::Width(), Engine::Screen::Height(), boundWidth, boundHeight, width, height);
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (!_window) {
        _error = std::string("cannot open the window: ") + SDL_GetError();
        return;
    }
    _windowId = SDL_GetWindowID(_window);
    Attach();
}

WindowTarget::~WindowTarget()
{
    // Painter and renderer go first, because they draw on a surface that the window owns.
    Detach();
    if (_window)
        SDL_DestroyWindow(_window);
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowTarget::Attach()
{
    SDL_GetWindowSize(_window, &_width, &_height);
    _surface = SDL_GetWindowSurface(_window);
    _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    if (!_renderer) {
        _error = std::string("cannot draw on the window: ") + SDL_GetError();
        // Only forgotten, not freed, as it belongs to the window. With no painter, the next
        // Prepare tries again.
        _surface = nullptr;
        return false;
    }
    _painter = std::make_unique<Painter>(_renderer, _surface->w, _surface->h, _surface);
    return true;
}

void WindowTarget::Detach()
{
    _painter.reset(); // its pictures belong to the renderer
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    _surface = nullptr;
}

bool WindowTarget::Prepare()
{
    if (!_window)
        return false;
    // The same surface while it is valid; a new one after the system dropped the old.
    if (SDL_GetWindowSurface(_window) != _surface || !_painter) {
        Detach();
        Attach();
    }
    return ok();
}

void WindowTarget::Present()
{
    if (_renderer) {
        // The renderer must finish its queued drawing into the surface before the surface is
        // copied to the window.
        SDL_RenderPresent(_renderer);
        SDL_UpdateWindowSurface(_window);
    }
}

} // namespace Render
