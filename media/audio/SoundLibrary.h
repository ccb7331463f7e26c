#pragma once
// SoundLibrary: turns a sound name into a clip for the audio controller. By default it looks in
// the built-in clip folders: first the current language's "Sounds/MultiLanguage/<Language>", then
// "Sounds/NonLanguage"; names compare ignoring case. A name found in neither logs
// "Sound [<name>] not found!" on the Localization channel and gives null. The localisation
// installs its own lookup (its language storage) with SetLookup; an empty lookup restores the
// default. Engine::Reset restores the default (media's reset handler). Main thread only.
#include "platform/audio/AudioClip.h"

#include <functional>
#include <string_view>

namespace QEV::Audio {

class SoundLibrary {
public:
    using Lookup = std::function<Engine::AudioClipPtr(std::string_view name)>;

    SoundLibrary() = delete;

    static Engine::AudioClipPtr GetSound(std::string_view name);
    static void SetLookup(Lookup lookup);

    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage";
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";

    static void Reset();

private:
    static Engine::AudioClipPtr FindInResources(std::string_view name);
    static inline Lookup lookup {};
};

} // namespace QEV::Audio
