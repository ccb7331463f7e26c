#pragma once
// LocalizationResources: the language storage fed from the built-in resource folders: the
// language-free sounds of "Sounds/NonLanguage/" at construction, and for each language made
// ready the sounds of "Sounds/MultiLanguage/<Name>/". The clips are the audio layer's clips of
// each folder's clip list (Engine::AudioClips), so the audio controller plays what it looks up.
#include "core/localization/LocalizationStorage.h"

#include <string_view>
#include <vector>

namespace QEV::Localization {

class LocalizationResources final : public LocalizationStorage {
public:
    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";

    LocalizationResources();

    // With the detected language.
    void InitLanguage() override;
    // Nothing for the language already loaded; an unavailable language is logged and the one in
    // force announced again.
    void InitLanguage(Languages::Language required_lang) override;
    void InitLanguageSounds(Languages::Language required_lang);

    // Every clip of a built-in resource folder (a trailing "/" is allowed).
    static std::vector<Engine::AudioClipPtr> LoadClips(std::string_view folder);
};

} // namespace QEV::Localization
