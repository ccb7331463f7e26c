/*
 * Builds a surface in memory, a software renderer that draws into it and a painter on top, in that
 * order, and takes them down in reverse. If a step fails the painter stays null and _error holds
 * the reason. PixelAt and SavePng read the surface itself, not the renderer.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

namespace Render {

OffscreenTarget::OffscreenTarget(int width, int height)
    : _width(width)
    , _height(height)
{
    if (width <= 0 || height <= 0) {
        _error = "the picture needs a width and a height above 0";
        return;
    }
    // This layout has the 32-bit colour masks that Painter::BlendOnSurface asks for; another one
    // would send translucent rectangles down the slower path.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    if (!_renderer) {
        _error = SDL_GetError();
        return;
    }
    _painter = std::make_unique<Painter>(_renderer, width, height, _surface);
}

OffscreenTarget::~OffscreenTarget()
{
    _painter.reset(); // its pictures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

Engine::Color32 OffscreenTarget::PixelAt(int x, int y) const
{
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height)
        return {};
    // Surface rows run from the top: at height 100, y = 0 is row 99.
    const int row = _height - 1 - y;
    const auto* pixels = static_cast<const Uint8*>(_surface->pixels);
    // The pitch is the row length in bytes and may exceed width * 4, so rows are stepped by it.
    const Uint32 value = *reinterpret_cast<const Uint32*>(pixels + row * _surface->pitch + x * 4);
    Engine::Color32 color;
    SDL_GetRGBA(value, _surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool OffscreenTarget::SavePng(const std::string& path, std::string& error) const
{
    if (!_surface) {
        error = _error;
        return false;
    }
    // In the same folder, so that the rename stays within one file system.
    const std::string partial = path + ".partial";
    if (IMG_SavePNG(_surface, partial.c_str()) != 0) {
        error = std::string("cannot write ") + partial + ": " + IMG_GetError();
        std::remove(partial.c_str());
        return false;
    }
    std::error_code renameError;
    // The overload with an error code reports a failure instead of throwing, so the partial file
    // can still be removed below.
    std::filesystem::rename(partial, path, renameError);
    if (renameError) {
        error = "cannot rename " + partial + " to " + path + ": " + renameError.message();
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

} // namespace Render
