#pragma once
// ImageLibrary: the pictures that ship with the game, as pictures of one renderer. A sprite named
// "Bus" is drawn from "Bus.png" anywhere under the built-in resources folder
// (Engine::Resources::Root()); where two folders hold the name, the first path in name order wins.
// The folder is read once, on the first request; each file is read on its first request. A file
// that cannot be read is reported once and the sprite is drawn as having no picture. Main thread
// only.
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Render {

class ImageLibrary {
public:
    explicit ImageLibrary(SDL_Renderer* renderer);
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // The picture for the sprite name, or null when none ships or it cannot be read.
    SDL_Texture* Find(const std::string& spriteName);

private:
    struct Picture {
        std::string path;
        SDL_Texture* texture { nullptr };
        bool tried { false };
    };

    void Index();

    SDL_Renderer* _renderer;
    std::unordered_map<std::string, Picture> _pictures; // by file name without ".png"
    bool _indexed { false };
};

} // namespace Render
