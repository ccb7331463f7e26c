#pragma once
// LocalizationManager: the static localisation facade. Its language half holds the current
// language storage (none until a start-up hook installs one), answers the current language,
// looks sounds up by name and forwards language changes. Its text half holds the current text
// table and answers texts by key; each language made ready starts the load of its table.
//
// Only the newest asked-for language's table is taken: a load that completes after another
// language was asked for is dropped, so that a slow earlier load never overwrites a newer
// language's texts. Statics live for the process (Engine::Reset clears them). Main thread only.
#include "core/localization/Language.h"
#include "core/localization/LocalizationText.h"
#include "core/localization/TextFormat.h"
#include "platform/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace QEV {

namespace Localization {
class LocalizationStorage;
}

class LocalizationManager {
public:
    LocalizationManager() = delete;

    static constexpr const char* earlyTryMessage
        = "Resources are still being analyzed. Everything should be ready during the transition from the initialization scene.";

    // ---- Language -----------------------------------------------------------------------------
    static const std::shared_ptr<Localization::LocalizationStorage>& storage();
    static void SetStorage(std::shared_ptr<Localization::LocalizationStorage> storage);
    // Installs the storage and makes the target (or, for None, the detected) language ready.
    static void Initialize(std::shared_ptr<Localization::LocalizationStorage> storage_handler, Languages::Language target);
    static void SetLanguage(Languages::Language lang);
    // The storage's language; the detected one (no availability check) without a storage.
    static Languages::Language GetLanguage();
    static void AddSound(const Engine::AudioClipPtr& clip, bool multilanguage);
    // The clip by name in any case: the language's sounds first, then the language-free ones.
    static Engine::AudioClipPtr GetSound(std::string_view name);
    static SafeEvent<void(Languages::Language)>& OnLanguageLoaded();

    // ---- Texts --------------------------------------------------------------------------------
    static std::string GetString(std::string_view key, std::string_view defValue);
    // A missing key gives "####".
    static std::string GetString(std::string_view key);
    static void InitLanguageText(Languages::Language lang);
    static void ResultLoadTextHandler(std::shared_ptr<Localization::LocalizationText> result, bool successfully,
        Languages::Language lang);
    // ".json", ".xml", or empty.
    static std::string FileExtension(TextFormat format);
    static const std::shared_ptr<Localization::LocalizationText>& localization_text();
    static void SetLocalizationText(std::shared_ptr<Localization::LocalizationText> table);
    static Languages::Language loaded_text_lang();
    // The language whose table was asked for last (None before the first request).
    static Languages::Language requested_text_lang();

    // Forgets the storage, the table and the request (Engine::Reset calls it).
    static void Reset();
};

} // namespace QEV
