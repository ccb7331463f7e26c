#pragma once
// TextCache: texts drawn in white at a pixel size, as pictures of one renderer that the painter
// tints. A text drawn again in the following frames is the same picture, so steady frames render
// no glyphs and allocate nothing; pictures not asked for during SweepFrames frames are dropped.
// Fonts are opened on first use from the system's font files (FontPath). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Render {

struct TextImage {
    SDL_Texture* texture { nullptr };
    int width { 0 };
    int height { 0 };
};

// How the lines of a wrapped text sit against each other.
enum class LineAlign { Left, Center, Right };

class TextCache {
public:
    static constexpr uint64_t SweepFrames = 120;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The picture of the text at that pixel size, broken into lines at its line breaks and, when
    // wrapWidth is above 0, wherever a line would grow wider than wrapWidth pixels. Null for an
    // empty text, a size below 1, or when no font file opens or the glyphs cannot be drawn
    // (logged once per cause).
    const TextImage* Get(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, bool bold);
    // Counts a frame; every SweepFrames frames drops the pictures not asked for since the last sweep.
    void EndFrame();
    size_t size() const { return _entries.size(); }

    // The first font file of the system that exists (DejaVu Sans, regular or bold), or null.
    static const char* FontPath(bool bold);

private:
    struct Entry {
        std::string text;
        int pixelSize { 0 };
        int wrapWidth { 0 };
        LineAlign align { LineAlign::Left };
        bool bold { false };
        TextImage image;
        uint64_t lastUsed { 0 };
    };
    struct OpenFont {
        int pixelSize { 0 };
        bool bold { false };
        TTF_Font* font { nullptr };
    };

    TTF_Font* FontFor(int pixelSize, bool bold);
    bool Render(Entry& entry);
    static void Release(Entry& entry);

    SDL_Renderer* _renderer;
    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<OpenFont> _fonts;
    std::string _scratch; // the text with its terminating zero, for the font library
    uint64_t _frame { 0 };
    bool _fontsReady { false };
    bool _reportedNoFont { false };
    bool _reportedRenderFailure { false };
};

} // namespace Render
