/*
 * Turns a text and its style into a texture, stored under a 64-bit hash of both. Get looks up the
 * key, compares the stored fields to be sure of the match, and on a miss lets Render draw the
 * glyphs with a font from FontFor. EndFrame advances the counter that stamps each use and sweeps
 * out old entries. A failed render stays in the map without a texture, so it is not tried again
 * until the entry is dropped or replaced.
 */
#include "platform/render/TextCache.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace Render {

namespace {

    // An FNV-1a style hash over the bytes of the text and then the style values. Different inputs
    // can still share a key, which is why Get compares the fields too.
    uint64_t KeyOf(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, bool bold)
    {
        uint64_t hash = 14695981039346656037ull;
        auto mix = [&hash](uint64_t value) {
            hash ^= value;
            hash *= 1099511628211ull;
        };
        for (unsigned char c : text)
            mix(c);
        mix(static_cast<uint64_t>(pixelSize) << 1);
        mix(static_cast<uint64_t>(wrapWidth) << 3);
        // The alignment is 0 to 2, so adding 16 for bold keeps the two apart: Right gives 2, bold
        // Right gives 18.
        mix(static_cast<uint64_t>(align) + (bold ? 16u : 0u));
        return hash;
    }

    int WrappedAlign(LineAlign align)
    {
        switch (align) {
        case LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlign::Left: break;
        }
        return TTF_WRAPPED_ALIGN_LEFT;
    }

} // namespace

TextCache::TextCache(SDL_Renderer* renderer)
    : _renderer(renderer)
{
    _fontsReady = TTF_Init() == 0;
    if (!_fontsReady)
        Engine::Log::Error(std::string("Renderer: the font library did not start (") + TTF_GetError() + "); texts are not drawn");
}

// The order matters: fonts must be closed before TTF_Quit, and the textures need their renderer,
// so the cache has to go before the renderer does.
TextCache::~TextCache()
{
    for (auto& [key, entry] : _entries)
        Release(entry);
    for (OpenFont& open : _fonts)
        TTF_CloseFont(open.font);
    if (_fontsReady)
        TTF_Quit();
}

const char* TextCache::FontPath(bool bold)
{
    static const char* const regular[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    };
    static const char* const heavy[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    };
    // The overload with an error code reports an unreadable path as false instead of throwing.
    std::error_code error;
    for (const char* path : bold ? heavy : regular)
        if (std::filesystem::is_regular_file(path, error))
            return path;
    // Without a bold file the regular one serves; the recursion ends there, since FontPath(false)
    // answers null when it finds nothing.
    return bold ? FontPath(false) : nullptr;
}

TTF_Font* TextCache::FontFor(int pixelSize, bool bold)
{
    for (const OpenFont& open : _fonts)
        if (open.pixelSize == pixelSize && open.bold == bold)
            return open.font;
    if (!_fontsReady)
        return nullptr;
    const char* path = FontPath(bold);
    TTF_Font* font = path ? TTF_OpenFont(path, pixelSize) : nullptr;
    if (!font) {
        if (!_reportedNoFont)
            Engine::Log::Error(std::string("Renderer: no font could be opened (") + (path ? TTF_GetError() : "DejaVu Sans is not installed")
                + "); texts are not drawn");
        _reportedNoFont = true;
        return nullptr;
    }
    // Stored under the requested weight, even if FontPath fell back to the regular file, so the
    // next search finds it. Fonts stay open until the destructor.
    _fonts.push_back({ pixelSize, bold, font });
    return font;
}

const TextImage* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, bool bold)
{
    if (text.empty() || pixelSize < 1)
        return nullptr;
    // Negative widths all mean no wrapping, so they share one key with 0.
    wrapWidth = std::max(wrapWidth, 0);
    const uint64_t key = KeyOf(text, pixelSize, wrapWidth, align, bold);
    auto found = _entries.find(key);
    if (found != _entries.end()) {
        Entry& entry = found->second;
        if (entry.text == text && entry.pixelSize == pixelSize && entry.wrapWidth == wrapWidth && entry.align == align && entry.bold == bold) {
            entry.lastUsed = _frame;
            return entry.image.texture ? &entry.image : nullptr;
        }
        // Another text with the same key: this one takes the place.
        Release(entry);
    } else {
        found = _entries.emplace(key, Entry {}).first;
    }
    Entry& entry = found->second;
    entry.text.assign(text);
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    entry.align = align;
    entry.bold = bold;
    entry.lastUsed = _frame;
    // The pointer leads into the map entry. Rehashing does not move it, but a sweep or another
    // text with the same key can take its picture away.
    return Render(entry) ? &entry.image : nullptr;
}

bool TextCache::Render(Entry& entry)
{
    TTF_Font* font = FontFor(entry.pixelSize, entry.bold);
    if (!font)
        return false;
    // The alignment is a setting of the font, which entries of that size and weight share, so it
    // is set before each rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(entry.align));
    _scratch.assign(entry.text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, _scratch.c_str(), SDL_Color { 255, 255, 255, 255 },
        static_cast<Uint32>(entry.wrapWidth));
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (!texture) {
        if (!_reportedRenderFailure)
            Engine::Log::Error(std::string("Renderer: a text could not be drawn (") + SDL_GetError() + ")");
        _reportedRenderFailure = true;
        if (surface)
            SDL_FreeSurface(surface);
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The size is read from the surface, so this comes before the surface is freed.
    entry.image = { texture, surface->w, surface->h };
    SDL_FreeSurface(surface);
    return true;
}

void TextCache::Release(Entry& entry)
{
    if (entry.image.texture)
        SDL_DestroyTexture(entry.image.texture);
    entry.image = {};
}

void TextCache::EndFrame()
{
    ++_frame;
    if (_frame % SweepFrames != 0)
        return;
    // At frame 240 the limit is 120: a picture last used at 119 goes, one used at 120 stays until
    // a later sweep.
    const uint64_t oldest = _frame - SweepFrames;
    for (auto at = _entries.begin(); at != _entries.end();) {
        if (at->second.lastUsed < oldest) {
            Release(at->second);
            at = _entries.erase(at);
        } else {
            ++at;
        }
    }
}

} // namespace Render
