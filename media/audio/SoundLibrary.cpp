/*
 * Resolves a sound name to a clip through one shared, replaceable function, searching the built-in
 * folders itself while none is installed. An installed function takes over completely: its null is
 * the final answer, with no folder search and no error logged here.
 */
#include "media/audio/SoundLibrary.h"

#include "core/localization/Language.h"
#include "core/logging/QEVDebugExtensions.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/TextCompare.h"

#include <string>
#include <utility>

namespace QEV::Audio {
namespace {

    // Loads the folder's list on each call and returns the first match, so list order decides
    // between names differing in case alone.
    Engine::AudioClipPtr FindIn(std::string_view folder, std::string_view name)
    {
        for (const Engine::AudioClipPtr& clip : Engine::AudioClips::LoadAll(folder)) {
            if (Engine::EqualsIgnoringCase(clip->name(), name))
                return clip;
        }
        return nullptr;
    }

} // namespace

Engine::AudioClipPtr SoundLibrary::GetSound(std::string_view name)
{
    if (lookup)
        return lookup(name);
    return FindInResources(name);
}

void SoundLibrary::SetLookup(Lookup newLookup) { lookup = std::move(newLookup); }

void SoundLibrary::Reset() { lookup = {}; }

Engine::AudioClipPtr SoundLibrary::FindInResources(std::string_view name)
{
    // Read on every search, so a language change applies from the next call.
    const std::string language = EnumNames::ToString(Languages::GetLanguage());
    if (Engine::AudioClipPtr clip = FindIn(std::string(multilanguage_path) + language, name))
        return clip;
    if (Engine::AudioClipPtr clip = FindIn(nonlanguage_path, name))
        return clip;
    Utility::QEVDebugExtensions::Error(Utility::QEVDebug::Localization, "Sound [" + std::string(name) + "] not found!");
    return nullptr;
}

} // namespace QEV::Audio
