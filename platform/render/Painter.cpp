/*
 * Converts shapes, pictures and texts from screen points to target pixels and draws them through
 * SDL. BeginFrame must come first in a frame, because it sets the scale and screen height that
 * ToTarget and the text methods use. Upright rectangles end in FillRect, which blends translucent
 * ones straight on the software surface where it can; other shapes and pictures go out as
 * triangles. The clip stack is kept in target pixels and reaches the renderer through ApplyClip,
 * while BlendOnSurface reads its top entry itself.
 */
#include "platform/render/Painter.h"

#include "platform/engine/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

    SDL_Color ToSdl(Engine::Color color)
    {
        const Engine::Color32 bytes = color.ToColor32();
        return { bytes.r, bytes.g, bytes.b, bytes.a };
    }

    LineAlign LineAlignOf(UI::TextAnchor anchor)
    {
        const float across = UI::HorizontalFactor(anchor);
        return across < 0.25f ? LineAlign::Left : (across > 0.75f ? LineAlign::Right : LineAlign::Center);
    }

} // namespace

// Works for corners in any order, mirrored or turned, since each one is compared.
Engine::Rect BoundsOf(const Quad& corners)
{
    Engine::Vector2 low = corners[0], high = corners[0];
    for (const Engine::Vector2& corner : corners) {
        low = { std::min(low.x, corner.x), std::min(low.y, corner.y) };
        high = { std::max(high.x, corner.x), std::max(high.y, corner.y) };
    }
    return Engine::Rect::MinMax(low.x, low.y, high.x, high.y);
}

Painter::Painter(SDL_Renderer* renderer, int width, int height, SDL_Surface* softwareSurface)
    : _renderer(renderer)
    , _surface(softwareSurface)
    , _width(width)
    , _height(height)
    , _texts(renderer)
    , _images(renderer)
{
    _clips.reserve(16);
    // A fan of n vertices needs 3 * (n - 2) indices, so 768 indices cover one that fills the 256
    // vertices. Larger fans make the vectors grow.
    _vertices.reserve(256);
    _indices.reserve(768);
}

// Defaulted here because the header only declares SDL_Vertex, and destroying the vector of them
// needs the full type.
Painter::~Painter() = default;

void Painter::BeginFrame(Engine::Color clear)
{
    // At least 1, so that a screen without a size does not cause a division by zero below.
    const int screenWidth = std::max(Engine::Screen::Width(), 1);
    const int screenHeight = std::max(Engine::Screen::Height(), 1);
    _scaleX = static_cast<float>(_width) / static_cast<float>(screenWidth);
    _scaleY = static_cast<float>(_height) / static_cast<float>(screenHeight);
    _screenHeight = static_cast<float>(screenHeight);
    // A clip pushed but not popped in the last frame ends here, in the list and in the renderer
    // alike.
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const SDL_Color c = ToSdl(clear);
    // The target is cleared opaque, whatever alpha the clear colour has.
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(_renderer);
}

void Painter::EndFrame()
{
    _texts.EndFrame();
}

Engine::Vector2 Painter::ToTarget(Engine::Vector2 point) const
{
    // The flip happens in screen points, before scaling. With a screen 1080 high and a target 540
    // high, y = 1080 lands on row 0 and y = 0 on 540.
    return { point.x * _scaleX, (_screenHeight - point.y) * _scaleY };
}

void Painter::SetDrawColor(Engine::Color color)
{
    const SDL_Color c = ToSdl(color);
    // An opaque colour needs no blending, which the software renderer fills much faster.
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
}

void Painter::FillRect(const Engine::Rect& rect, Engine::Color color)
{
    if (color.a <= 0.0f)
        return;
    const Engine::Vector2 upperLeft = ToTarget({ rect.xMin(), rect.yMax() });
    const Engine::Vector2 lowerRight = ToTarget({ rect.xMax(), rect.yMin() });
    // Whole pixels, edges rounded, so that rectangles that meet leave no gap and do not overlap.
    const float left = std::round(upperLeft.x);
    const float top = std::round(upperLeft.y);
    // The size is the difference of the rounded edges, not a rounded size. At scale 1, a span from
    // 10.4 to 20.6 covers 10 to 21, and a neighbour starting at 20.6 begins at exactly 21.
    const SDL_Rect box { static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::round(lowerRight.x) - left),
        static_cast<int>(std::round(lowerRight.y) - top) };
    // Slivers whose edges round to the same pixel are dropped, as are rectangles of negative size.
    if (box.w <= 0 || box.h <= 0)
        return;
    // True means the box is dealt with, even if nothing of it was visible; on false the renderer
    // draws it.
    if (color.a < 1.0f && BlendOnSurface(box.x, box.y, box.w, box.h, color))
        return;
    SetDrawColor(color);
    SDL_RenderFillRect(_renderer, &box);
}

// Writes the pixels directly, bypassing the renderer and therefore also its clip rectangle. The
// surface's own alpha byte is kept.
bool Painter::BlendOnSurface(int x, int y, int width, int height, Engine::Color color)
{
    if (!_surface || _surface->format->BytesPerPixel != 4 || _surface->format->Rmask != 0x00ff0000u
        || _surface->format->Gmask != 0x0000ff00u || _surface->format->Bmask != 0x000000ffu)
        return false;
    // Within the target and the clip.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, _surface->w), y1 = std::min(y + height, _surface->h);
    // PushClip stores rounded edges, so these casts lose nothing.
    if (!_clips.empty()) {
        const Engine::Rect& clip = _clips.back();
        x0 = std::max(x0, static_cast<int>(clip.x));
        y0 = std::max(y0, static_cast<int>(clip.y));
        x1 = std::min(x1, static_cast<int>(clip.x + clip.width));
        y1 = std::min(y1, static_cast<int>(clip.y + clip.height));
    }
    // Nothing is visible, which counts as done; false would make the renderer draw the box for no
    // result.
    if (x0 >= x1 || y0 >= y1)
        return true;
    // What the renderer has queued lands first, so that the order of drawing holds.
    SDL_RenderFlush(_renderer);
    // Only some surfaces need a lock before their pixels may be touched. If it fails, nothing has
    // been written yet and the renderer can still take over.
    const bool locked = SDL_MUSTLOCK(_surface);
    if (locked && SDL_LockSurface(_surface) != 0)
        return false;
    const SDL_Color c = ToSdl(color);
    // In 256ths: red and blue are blended together in one word, green in another.
    const Uint32 alpha = c.a + (c.a >> 7);
    // The shift adds 1 to alphas from 128 up, so 255 becomes 256 and keeps nothing of the old
    // pixel, while 0 stays 0. An alpha of 128 becomes 129 and keeps 127.
    const Uint32 keep = 256 - alpha;
    // Two channels can share a word because the weights add up to 256: a blended channel is at
    // most 255 * 256 = 65280, which fits 16 bits, so blue never carries into red.
    const Uint32 addRedBlue = ((Uint32(c.r) << 16) | c.b) * alpha;
    const Uint32 addGreen = (Uint32(c.g) << 8) * alpha;
    auto* pixels = static_cast<Uint8*>(_surface->pixels);
    for (int row = y0; row < y1; ++row) {
        // The row offset is in bytes, so it is added before the cast to 32-bit pixels.
        Uint32* at = reinterpret_cast<Uint32*>(pixels + row * _surface->pitch) + x0;
        for (int column = x0; column < x1; ++column, ++at) {
            const Uint32 d = *at;
            // For blue 200 under 100 at alpha 129: 200 * 127 + 100 * 129 = 38300, shifted to 149.
            // The mask removes red's fraction bits, which the shift leaves between the two
            // channels.
            const Uint32 redBlue = (((d & 0x00ff00ffu) * keep + addRedBlue) >> 8) & 0x00ff00ffu;
            const Uint32 green = (((d & 0x0000ff00u) * keep + addGreen) >> 8) & 0x0000ff00u;
            *at = (d & 0xff000000u) | redBlue | green;
        }
    }
    if (locked)
        SDL_UnlockSurface(_surface);
    return true;
}

void Painter::OutlineRect(const Engine::Rect& rect, Engine::Color color, float thickness)
{
    // Capped at half the shorter side so that opposite bars cannot overlap. A 10 by 4 rectangle
    // with thickness 3 gets 2, and its side bars shrink to no height and are skipped by FillRect.
    const float t = std::min({ thickness, std::abs(rect.width) * 0.5f, std::abs(rect.height) * 0.5f });
    if (t <= 0.0f)
        return;
    const float x0 = rect.xMin(), y0 = rect.yMin(), x1 = rect.xMax(), y1 = rect.yMax();
    FillRect(Engine::Rect::MinMax(x0, y1 - t, x1, y1), color);
    FillRect(Engine::Rect::MinMax(x0, y0, x1, y0 + t), color);
    // The side bars fit between the top and bottom ones; overlapping corners would be blended
    // twice with a translucent colour.
    FillRect(Engine::Rect::MinMax(x0, y0 + t, x0 + t, y1 - t), color);
    FillRect(Engine::Rect::MinMax(x1 - t, y0 + t, x1, y1 - t), color);
}

void Painter::FillQuad(const Quad& corners, Engine::Color color)
{
    if (color.a <= 0.0f)
        return;
    // An upright rectangle (the common case) is filled as one, which is faster.
    const bool upright = (corners[0].x == corners[1].x && corners[1].y == corners[2].y && corners[2].x == corners[3].x
                             && corners[3].y == corners[0].y)
        || (corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y
            && corners[3].x == corners[0].x);
    // The two patterns cover a first edge that runs vertically and, after a quarter turn, one that
    // runs horizontally. The comparison is exact, so a slightly tilted quad takes the fan.
    if (upright) {
        FillRect(BoundsOf(corners), color);
        return;
    }
    // Splits the quad along the diagonal from corner 0 to corner 2, which suits convex shapes.
    FillFan(corners[0], std::span<const Engine::Vector2>(corners.data() + 1, 3), color);
}

// Draws one triangle fewer than there are rim points and does not join the last point to the
// first; a closed circle has to repeat its first point.
void Painter::FillFan(Engine::Vector2 centre, std::span<const Engine::Vector2> rim, Engine::Color color)
{
    if (color.a <= 0.0f || rim.size() < 2)
        return;
    const SDL_Color c = ToSdl(color);
    // Clearing keeps the capacity, so later fans reuse the memory.
    _vertices.clear();
    _indices.clear();
    auto vertex = [&](Engine::Vector2 point) {
        const Engine::Vector2 at = ToTarget(point);
        _vertices.push_back(SDL_Vertex { SDL_FPoint { at.x, at.y }, c, SDL_FPoint { 0.0f, 0.0f } });
    };
    vertex(centre);
    for (Engine::Vector2 point : rim)
        vertex(point);
    // Vertex 0 is the centre. Three rim points give the triangles 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(_vertices.size()); ++i) {
        _indices.push_back(0);
        _indices.push_back(i);
        _indices.push_back(i + 1);
    }
    // Set each time because an opaque FillRect leaves blending off.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
        static_cast<int>(_indices.size()));
}

void Painter::DrawImage(SDL_Texture* picture, const Quad& corners, Engine::Color tint)
{
    if (!picture || tint.a <= 0.0f)
        return;
    const SDL_Color c = ToSdl(tint);
    // Texture coordinates run down from the top, so the lower left corner, first in a Quad, takes
    // v = 1.
    static constexpr SDL_FPoint TextureCorners[4] = { { 0.0f, 1.0f }, { 0.0f, 0.0f }, { 1.0f, 0.0f }, { 1.0f, 1.0f } };
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector2 at = ToTarget(corners[static_cast<size_t>(i)]);
        vertices[i] = SDL_Vertex { SDL_FPoint { at.x, at.y }, c, TextureCorners[i] };
    }
    static constexpr int Indices[6] = { 0, 1, 2, 0, 2, 3 };
    // With a texture, SDL uses the texture's own blend mode, which ImageLibrary sets on loading,
    // not the renderer's draw mode.
    SDL_RenderGeometry(_renderer, picture, vertices, 4, Indices, 6);
}

const TextImage* Painter::TextFor(std::string_view text, float fontSize, float wrapWidth, LineAlign align, bool bold)
{
    // Text is requested at its size in target pixels, so it needs no scaling when drawn.
    const int pixels = static_cast<int>(std::lround(fontSize * _scaleY));
    // 0 stands for no wrapping, so a positive width that rounds down to 0 is raised to 1.
    const int wrap = wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::floor(wrapWidth * _scaleX))) : 0;
    return _texts.Get(text, pixels, wrap, align, bold);
}

Engine::Vector2 Painter::MeasureText(std::string_view text, float fontSize, float wrapWidth, bool bold)
{
    const TextImage* image = TextFor(text, fontSize, wrapWidth, LineAlign::Left, bold);
    if (!image)
        return {};
    // The image is measured in target pixels, so dividing by the scale returns to screen points.
    return { static_cast<float>(image->width) / _scaleX, static_cast<float>(image->height) / _scaleY };
}

void Painter::DrawText(std::string_view text, float fontSize, const Engine::Rect& box, UI::TextAnchor alignment,
    Engine::Color color, bool wrap, bool bold)
{
    if (color.a <= 0.0f)
        return;
    const TextImage* image = TextFor(text, fontSize, wrap ? std::abs(box.width) : 0.0f, LineAlignOf(alignment), bold);
    if (!image)
        return;
    const Engine::Vector2 upperLeft = ToTarget({ box.xMin(), box.yMax() });
    const float boxWidth = std::abs(box.width) * _scaleX;
    const float boxHeight = std::abs(box.height) * _scaleY;
    // The factor shares out the spare width: a box of 100 pixels, a text of 60 and a factor of 0.5
    // give an offset of 20. A text of 140 gives -20 and sticks out equally on both sides.
    const float left = upperLeft.x + (boxWidth - static_cast<float>(image->width)) * UI::HorizontalFactor(alignment);
    const float top = upperLeft.y + (boxHeight - static_cast<float>(image->height)) * UI::VerticalFactor(alignment);
    // Whole pixels and the image's own size let it be copied one to one, without blurring.
    const SDL_FRect where { std::round(left), std::round(top), static_cast<float>(image->width), static_cast<float>(image->height) };
    const SDL_Color c = ToSdl(color);
    // The colour is not part of the TextFor request, so one image can serve several colours; the
    // tint stays on the texture and must be set before each copy.
    SDL_SetTextureColorMod(image->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(image->texture, c.a);
    SDL_RenderCopyF(_renderer, image->texture, nullptr, &where);
}

void Painter::PushClip(const Engine::Rect& rect)
{
    const Engine::Vector2 upperLeft = ToTarget({ rect.xMin(), rect.yMax() });
    const Engine::Vector2 lowerRight = ToTarget({ rect.xMax(), rect.yMin() });
    // Rounded like FillRect, so a clip and a fill of the same rectangle share their edges. In
    // target pixels yMin is the upper edge.
    Engine::Rect clip = Engine::Rect::MinMax(std::round(upperLeft.x), std::round(upperLeft.y), std::round(lowerRight.x),
        std::round(lowerRight.y));
    if (!_clips.empty()) {
        const Engine::Rect& outer = _clips.back();
        clip = Engine::Rect::MinMax(std::max(clip.xMin(), outer.xMin()), std::max(clip.yMin(), outer.yMin()),
            std::min(clip.xMax(), outer.xMax()), std::min(clip.yMax(), outer.yMax()));
        // Clips that do not meet give a negative size: 0..10 within 20..30 leaves -10. Making it
        // empty keeps clips nested inside it empty too.
        if (clip.width < 0.0f || clip.height < 0.0f)
            clip = Engine::Rect(clip.xMin(), clip.yMin(), 0.0f, 0.0f);
    }
    // Pushed even when empty, so that each PushClip has an entry for its PopClip to remove.
    _clips.push_back(clip);
    ApplyClip();
}

// An extra call on an empty stack does no harm to it and leaves clipping off.
void Painter::PopClip()
{
    if (!_clips.empty())
        _clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip()
{
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Engine::Rect& clip = _clips.back();
    // An empty clip rectangle would turn clipping off; one pixel outside the target clips all.
    SDL_Rect box { static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width), static_cast<int>(clip.height) };
    if (box.w <= 0 || box.h <= 0)
        box = SDL_Rect { -2, -2, 1, 1 };
    SDL_RenderSetClipRect(_renderer, &box);
}

} // namespace Render
