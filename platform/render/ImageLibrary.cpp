/*
 * Looks up textures by sprite name in two lazy steps. The first Find has Index collect the file
 * paths, and the first Find of each name loads its file; the entry in _pictures then remembers the
 * outcome, good or bad. The library owns the loaded textures.
 */
#include "platform/render/ImageLibrary.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Render {

ImageLibrary::ImageLibrary(SDL_Renderer* renderer)
    : _renderer(renderer)
{
}

// Has to run while the renderer still exists, since destroying an SDL renderer frees its textures
// too.
ImageLibrary::~ImageLibrary()
{
    for (auto& [name, picture] : _pictures)
        if (picture.texture)
            SDL_DestroyTexture(picture.texture);
}

void ImageLibrary::Index()
{
    // Set before the folder is checked, so that a missing folder is not looked for again on each
    // Find.
    _indexed = true;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = Engine::Resources::Root();
    if (!fs::is_directory(root, error))
        return;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator at(root, fs::directory_options::skip_permission_denied, error), end; !error && at != end;
         at.increment(error)) {
        if (at->is_regular_file(error) && at->path().extension() == ".png")
            files.push_back(at->path());
    }
    // Directory order is unspecified and try_emplace keeps the first path for a name, so the sort
    // decides which duplicate wins.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        _pictures.try_emplace(file.stem().string(), Picture { file.string() });
}

SDL_Texture* ImageLibrary::Find(const std::string& spriteName)
{
    if (!_indexed)
        Index();
    auto found = _pictures.find(spriteName);
    if (found == _pictures.end())
        return nullptr;
    Picture& picture = found->second;
    if (!picture.tried) {
        // Set before loading, so that a failed file is neither read nor logged a second time.
        picture.tried = true;
        picture.texture = IMG_LoadTexture(_renderer, picture.path.c_str());
        if (picture.texture)
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        else
            Engine::Log::Error("Renderer: the picture \"" + picture.path + "\" could not be read (" + IMG_GetError()
                + "); the sprite \"" + spriteName + "\" is drawn without it");
    }
    return picture.texture;
}

} // namespace Render
