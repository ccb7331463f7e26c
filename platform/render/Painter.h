#pragma once
// Painter: draws on one SDL renderer in the engine's screen points (pixels of Engine::Screen,
// origin lower left). The target may have another size than the engine's screen: BeginFrame
// reads the screen's size and every point is scaled to the target's pixels (origin upper left).
// Colours blend by their alpha. It owns the renderer's text and picture caches. Once warm, a
// frame allocates nothing. Main thread only.
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/render/ImageLibrary.h"
#include "platform/render/TextCache.h"
#include "platform/ui/TextAnchor.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace Render {

// Corners of a picture on the screen: lower left, upper left, upper right, lower right of the
// picture as it is meant to be seen.
using Quad = std::array<Engine::Vector2, 4>;

// The smallest upright rectangle that holds the corners.
Engine::Rect BoundsOf(const Quad& corners);

class Painter {
public:
    // The renderer must outlive the painter; width and height are the target's pixels. A
    // software renderer names the surface it draws on, so that half-transparent rectangles are
    // blended on it directly, which is many times faster than the renderer's own blending.
    Painter(SDL_Renderer* renderer, int width, int height, SDL_Surface* softwareSurface = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    // Target pixels per screen point, across and up.
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }

    // ---- Frames -----------------------------------------------------------------------------
    // Reads the screen's size and clears the whole target to the colour (no clipping).
    void BeginFrame(Engine::Color clear);
    // Lets the caches drop what was not used for a while.
    void EndFrame();

    // ---- Shapes -----------------------------------------------------------------------------
    void FillRect(const Engine::Rect& rect, Engine::Color color);
    // A frame of the thickness (screen points) inside the rectangle.
    void OutlineRect(const Engine::Rect& rect, Engine::Color color, float thickness = 2.0f);
    // Any four corners in order around the shape.
    void FillQuad(const Quad& corners, Engine::Color color);
    // A fan of triangles from the centre through the rim points in order (a pie slice, a circle).
    void FillFan(Engine::Vector2 centre, std::span<const Engine::Vector2> rim, Engine::Color color);

    // ---- Pictures ---------------------------------------------------------------------------
    // The picture stretched over the quad, tinted by the colour (alpha included).
    void DrawImage(SDL_Texture* picture, const Quad& corners, Engine::Color tint);
    ImageLibrary& images() { return _images; }

    // ---- Texts ------------------------------------------------------------------------------
    // The size of the text block in screen points at the font size (screen points), wrapped at
    // wrapWidth screen points when above 0; zero for what cannot be drawn.
    Engine::Vector2 MeasureText(std::string_view text, float fontSize, float wrapWidth, bool bold = false);
    // The text block placed in the box by the alignment (its lines aligned the same way across),
    // wrapped at the box's width when wrap is on; it may reach out of the box.
    void DrawText(std::string_view text, float fontSize, const Engine::Rect& box, UI::TextAnchor alignment,
        Engine::Color color, bool wrap, bool bold = false);
    TextCache& texts() { return _texts; }

    // ---- Clipping ---------------------------------------------------------------------------
    // Draws only inside the rectangle, within any clip pushed before; PopClip restores the last.
    void PushClip(const Engine::Rect& rect);
    void PopClip();

    // A screen point in target pixels (origin upper left).
    Engine::Vector2 ToTarget(Engine::Vector2 point) const;

private:
    const TextImage* TextFor(std::string_view text, float fontSize, float wrapWidth, LineAlign align, bool bold);
    void ApplyClip();
    void SetDrawColor(Engine::Color color);
    // Blends the colour over the box (target pixels) on the software surface; false when the
    // surface's pixels are not 32-bit with red, green and blue in the bytes 2, 1 and 0.
    bool BlendOnSurface(int x, int y, int width, int height, Engine::Color color);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    int _width;
    int _height;
    float _scaleX { 1.0f };
    float _scaleY { 1.0f };
    float _screenHeight { 0.0f };
    TextCache _texts;
    ImageLibrary _images;
    std::vector<Engine::Rect> _clips; // in target pixels, each within the one before
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Render
