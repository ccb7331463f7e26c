#pragma once
// A PNG file's pixels read as the engine counts screen pixels: x across and y up from the lower
// left corner. Reads the file with SDL2_image (no display, no renderer); shared by the probe tool
// and the tests of the screenshots.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace Game::Probe {

struct Rgba {
    uint8_t r { 0 };
    uint8_t g { 0 };
    uint8_t b { 0 };
    uint8_t a { 0 };
};

class PngPixels {
public:
    explicit PngPixels(const std::string& path)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            _error = IMG_GetError();
            return;
        }
        _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!_surface)
            _error = SDL_GetError();
    }
    ~PngPixels()
    {
        if (_surface)
            SDL_FreeSurface(_surface);
    }
    PngPixels(const PngPixels&) = delete;
    PngPixels& operator=(const PngPixels&) = delete;

    bool ok() const { return _surface != nullptr; }
    const std::string& error() const { return _error; }
    int width() const { return _surface ? _surface->w : 0; }
    int height() const { return _surface ? _surface->h : 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    // The pixel at x across and y up from the lower left; transparent black outside.
    Rgba At(int x, int y) const
    {
        if (!Contains(x, y))
            return {};
        const auto* row = static_cast<const uint8_t*>(_surface->pixels) + (height() - 1 - y) * _surface->pitch;
        const uint8_t* pixel = row + x * 4; // RGBA32: bytes in R, G, B, A order
        return { pixel[0], pixel[1], pixel[2], pixel[3] };
    }

private:
    SDL_Surface* _surface { nullptr };
    std::string _error;
};

} // namespace Game::Probe
