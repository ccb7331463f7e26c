#pragma once
// LocalizationResources: the language storage fed from the built-in resource folders: the
// language-free sounds of "Sounds/NonLanguage/" at construction, and for each language made
// ready the sounds of "Sounds/MultiLanguage/<Name>/". The clips come from the clip folder loader
// (by default: one clip per file in the folder, named by the file name without extension).
#include "core/localization/LocalizationStorage.h"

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

    // The audio layer's loader of clips; null restores the default.
    static void SetClipFolderLoader(ClipFolderLoader loader);
    static std::vector<SoundClipPtr> LoadClips(std::string_view folder);
};

} // namespace QEV::Localization
