#pragma once
// OffscreenTarget: a picture in memory that a painter draws on with the software renderer; needs
// no display. It answers single pixels (for tests) and writes itself as a PNG file (screenshots).
// Main thread only.
#include "platform/engine/Color32.h"
#include "platform/render/Painter.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace Render {

class OffscreenTarget {
public:
    // A target of that many pixels; ok() tells whether it could be made (error() says why not).
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return _painter != nullptr; }
    const std::string& error() const { return _error; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Valid while ok().
    Painter& painter() { return *_painter; }

    // The pixel at x across and y up from the lower left corner, as the engine counts screen
    // pixels; transparent black outside the target.
    Engine::Color32 PixelAt(int x, int y) const;
    // Writes the picture as a PNG file: first beside it, then renamed over it, so that a failed
    // write leaves no half file. Answers false with the reason.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    int _width;
    int _height;
    SDL_Surface* _surface { nullptr };
    SDL_Renderer* _renderer { nullptr };
    std::unique_ptr<Painter> _painter;
    std::string _error;
};

} // namespace Render
