#pragma once
// LocalizationStorage: the abstract language storage: the current language's sounds and the
// sounds of every language, keyed by lower-case clip name, and the language made ready. A
// subclass loads a language's sounds (InitLanguage) and then makes it ready (SetReadyLanguage),
// which starts its text table, stores the choice and raises OnLanguageLoaded. A storage lives
// for the process once installed. Main thread only.
#include "core/localization/Language.h"
#include "core/utility/SafeEvent.h"
#include "platform/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace QEV::Localization {

class LocalizationStorage {
public:
    using SoundMap = std::unordered_map<std::string, Engine::AudioClipPtr>;

    LocalizationStorage() = default;
    virtual ~LocalizationStorage() = default;
    LocalizationStorage(const LocalizationStorage&) = delete;
    LocalizationStorage& operator=(const LocalizationStorage&) = delete;

    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Languages::Language required_lang) = 0;
    // loaded_lang; when none is ready yet, the detected language (without availability check).
    virtual Languages::Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const;
    virtual bool TryGetSoundLang(std::string_view name, Engine::AudioClipPtr& clip) const;
    // True with no clip when there are no language-free sounds at all.
    virtual bool TryGetSoundNonLang(std::string_view name, Engine::AudioClipPtr& clip) const;

    // Adds under the lower-cased clip name; a name already present keeps its clip (logged).
    void AddSound(const Engine::AudioClipPtr& clip, SoundMap& dictionary);
    // The language-free dictionary when multilanguage is false, else the current language's.
    void AddSound(const Engine::AudioClipPtr& clip, bool multilanguage);

    // Raised when a language is ready (its sounds loaded; its text table may still be loading).
    static inline SafeEvent<void(Languages::Language)> OnLanguageLoaded;

    SoundMap language_sounds;
    SoundMap nonlanguage_sounds;
    Languages::Language loaded_lang { Languages::None };

protected:
    void SetReadyLanguage(Languages::Language lang, bool save);
};

// ASCII lower case: clip names and queries compare without regard to capitals.
std::string LowerClipName(std::string_view name);

} // namespace QEV::Localization
