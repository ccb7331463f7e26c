/*
 * Keeps one result per resource path, so that later loads of a path share the same data without
 * touching the file again. Load looks in the map first and only on a miss reads the text, parses
 * it and stores the outcome, whether data or null.
 */
#include "platform/skeleton/SkeletonDataCache.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonDataReader.h"
#include "platform/skeleton/SkeletonPlayback.h"

#include <map>
#include <string>

namespace Skeleton {
namespace {

    // Failed paths are kept too (as null), so that each is reported once.
    std::map<std::string, SkeletonDataPtr, std::less<>>& Paths()
    {
        static std::map<std::string, SkeletonDataPtr, std::less<>> paths;
        return paths;
    }

    SkeletonDataPtr Read(const std::string& path)
    {
        const std::string file = path + ".skeleton.json";
        std::optional<std::string> text = Engine::Resources::LoadText(file);
        if (!text) {
            Engine::Log::Error("Skeleton: no skeleton data \"" + path + "\" (the resource \"" + file + "\" is missing)");
            return nullptr;
        }
        return ReadSkeletonData(path, *text);
    }

} // namespace

SkeletonDataPtr SkeletonDataCache::Load(std::string_view path)
{
    // Done here as well as in SkeletonPlayback::Add, so that a reset empties the cache even if no
    // skeleton component was ever created.
    SkeletonPlayback::RegisterReset();
    auto& paths = Paths();
    // A stored null counts as found, so a failed path returns here without a second read.
    if (auto found = paths.find(path); found != paths.end())
        return found->second;
    std::string key(path);
    SkeletonDataPtr data = Read(key);
    paths.emplace(std::move(key), data);
    return data;
}

void SkeletonDataCache::Clear() { Paths().clear(); }

} // namespace Skeleton
