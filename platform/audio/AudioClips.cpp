/*
 * Reads a folder's clip list on the first request and answers later ones from a cache. LoadAll
 * trims the folder to a cache key, loads the text resource and has Parse turn it into shared
 * clips; Load searches that list by name. An empty result is cached too, so a missing or damaged
 * list is not read again until Clear. LoadAll returns a reference into the cache, which Clear
 * makes invalid.
 */
#include "platform/audio/AudioClips.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <mutex>
#include <string>

namespace Engine {
namespace {

    std::map<std::string, std::vector<AudioClipPtr>, std::less<>>& Folders()
    {
        static std::map<std::string, std::vector<AudioClipPtr>, std::less<>> folders;
        return folders;
    }

    void RegisterReset()
    {
        static std::once_flag registered;
        std::call_once(registered, [] { RegisterResetHandler(&AudioClips::Clear); });
    }

    std::string Trimmed(std::string_view folder)
    {
        // "Sounds/" and "Sounds//" both become "Sounds", so they share one cache entry.
        while (!folder.empty() && folder.back() == '/')
            folder.remove_suffix(1);
        return std::string(folder);
    }

    std::vector<AudioClipPtr> Parse(const std::string& path, const std::string& text)
    {
        std::vector<AudioClipPtr> clips;
        // The false argument turns parse exceptions off; bad text comes back as a discarded value,
        // which is tested first below.
        nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded() || !document.is_object() || !document.contains("clips")
            || !document["clips"].is_array()) {
            Log::Error("AudioClips: the clip list \"" + path + "\" is damaged (a JSON object with a \"clips\" array is expected)");
            return clips;
        }
        size_t index = 0;
        for (const auto& entry : document["clips"]) {
            const bool fits = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                && entry.contains("length") && entry["length"].is_number() && entry.contains("sampleRate")
                && entry["sampleRate"].is_number_integer();
            // Values are read only from an entry that fits, since get would throw on a wrong type.
            const double length = fits ? entry["length"].get<double>() : 0.0;
            const int64_t rate = fits ? entry["sampleRate"].get<int64_t>() : 0;
            const std::string name = fits ? entry["name"].get<std::string>() : std::string();
            // The upper limit on the rate keeps the cast to 32 bits below in range.
            if (!fits || name.empty() || !std::isfinite(length) || length <= 0.0 || rate <= 0 || rate > 1'000'000) {
                Log::Warning("AudioClips: entry " + std::to_string(index) + " of \"" + path
                    + "\" is skipped (a name, a length above 0 and a sample rate above 0 are needed)");
            } else {
                clips.push_back(std::make_shared<AudioClip>(name, float(length), int32_t(rate)));
            }
            // Skipped entries count too, so the number in a warning is the entry's place in the
            // list, from 0.
            ++index;
        }
        return clips;
    }

} // namespace

const std::vector<AudioClipPtr>& AudioClips::LoadAll(std::string_view folder)
{
    RegisterReset();
    auto& folders = Folders();
    const std::string key = Trimmed(folder);
    if (auto found = folders.find(key); found != folders.end())
        return found->second;
    const std::string path = key + "/Clips";
    std::vector<AudioClipPtr> clips;
    if (std::optional<std::string> text = Resources::LoadText(path))
        clips = Parse(path, *text);
    return folders.emplace(key, std::move(clips)).first->second;
}

AudioClipPtr AudioClips::Load(std::string_view folder, std::string_view name)
{
    // When names repeat, the first in the list wins.
    for (const AudioClipPtr& clip : LoadAll(folder)) {
        if (clip->name() == name)
            return clip;
    }
    return nullptr;
}

void AudioClips::Clear() { Folders().clear(); }

} // namespace Engine
