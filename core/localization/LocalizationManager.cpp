/*
 * Routes language, sound and text requests through one shared State. Language changes and sound
 * lookups go to the installed storage; before one is installed they log an error. Texts take a
 * separate path: the storage calls InitLanguageText when a language becomes ready,
 * LoadableLangText fetches the table, and ResultLoadTextHandler installs it or falls back to the
 * main language. The text language can therefore differ from the storage's language.
 */
#include "core/localization/LocalizationManager.h"

#include "core/CoreReset.h"
#include "core/localization/LoadableLangText.h"
#include "core/localization/LocalizationStorage.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/QEVSettings.h"

namespace QEV {

using Localization::LocalizationStorage;
using Localization::LocalizationText;
using Engine::AudioClipPtr;
using Utility::QEVDebug;
using Utility::QEVDebugExtensions;

namespace {

// Whatever Reset must forget belongs in this struct, since Reset replaces it as a whole.
struct State {
    std::shared_ptr<LocalizationStorage> storage;
    std::shared_ptr<LocalizationText> text;
    Languages::Language requestedText { Languages::None };
};

State& TheState()
{
    static State state;
    return state;
}

std::string NameOf(Languages::Language lang) { return EnumNames::ToString(lang); }

} // namespace

// ---- Language --------------------------------------------------------------------------------

const std::shared_ptr<LocalizationStorage>& LocalizationManager::storage() { return TheState().storage; }

void LocalizationManager::SetStorage(std::shared_ptr<LocalizationStorage> storage)
{
    RegisterCoreResetHandler();
    TheState().storage = std::move(storage);
}

void LocalizationManager::Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Languages::Language target)
{
    SetStorage(std::move(storage_handler));
    const auto& installed = storage();
    // A null storage_handler replaces the old storage with none, and no language is made ready.
    if (!installed)
        return;
    if (target != Languages::None)
        installed->InitLanguage(target);
    else
        installed->InitLanguage();
}

void LocalizationManager::SetLanguage(Languages::Language lang)
{
    // An early request is logged and dropped, not queued, so the caller has to repeat it once a
    // storage is installed.
    if (!storage()) {
        QEVDebugExtensions::Error(QEVDebug::Localization,
            "You try to set the language " + NameOf(lang) + " early. " + earlyTryMessage);
        return;
    }
    storage()->InitLanguage(lang);
}

Languages::Language LocalizationManager::GetLanguage()
{
    // A storage without a ready language also falls back to DetectLanguage(false), so installing
    // one does not change the answer until a language is loaded.
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::AddSound(const AudioClipPtr& clip, bool multilanguage)
{
    // Tested first because the next error message reads clip->name().
    if (!clip) {
        QEVDebugExtensions::Error(QEVDebug::Localization, "You try to add the NULL AudioClip");
        return;
    }
    if (!storage()) {
        QEVDebugExtensions::Error(QEVDebug::Localization,
            "You try to add the AudioClip [" + clip->name() + "] early. " + earlyTryMessage);
        return;
    }
    storage()->AddSound(clip, multilanguage);
}

AudioClipPtr LocalizationManager::GetSound(std::string_view name)
{
    if (!storage()) {
        QEVDebugExtensions::Error(QEVDebug::Localization,
            "You try to get the AudioClip [" + std::string(name) + "] early. " + earlyTryMessage);
        return nullptr;
    }
    AudioClipPtr clip;
    // The order lets a language's own clip win over a language-free one of the same name.
    if (storage()->TryGetSoundLang(name, clip) || storage()->TryGetSoundNonLang(name, clip))
        return clip;
    QEVDebugExtensions::Error(QEVDebug::Localization, "Sound [" + std::string(name) + "] not found!");
    return nullptr;
}

SafeEvent<void(Languages::Language)>& LocalizationManager::OnLanguageLoaded()
{
    RegisterCoreResetHandler();
    return LocalizationStorage::OnLanguageLoaded;
}

// ---- Texts -----------------------------------------------------------------------------------

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue)
{
    if (const auto& table = localization_text())
        return table->Item(key, defValue);
    // InitLanguageText loads nothing for format none, so the default text is then the normal
    // answer and not an error.
    if (QEVSettings::settings().locale_text_format != TextFormat::none) {
        QEVDebugExtensions::Error(QEVDebug::Localization,
            "You try to get the string [" + std::string(key) + "] early. " + earlyTryMessage);
    }
    return std::string(defValue);
}

std::string LocalizationManager::GetString(std::string_view key) { return GetString(key, LocalizationText::empty); }

void LocalizationManager::InitLanguageText(Languages::Language lang)
{
    const auto& settings = QEVSettings::settings();
    if (settings.locale_text_format == TextFormat::none)
        return;
    RegisterCoreResetHandler();
    // The newest request wins, also over a load of another language still running.
    TheState().requestedText = lang;
    // Has to come after requestedText is set: with English loaded and French on its way, asking
    // for English again starts no load, but French no longer matches the request and is dropped on
    // arrival.
    if (loaded_text_lang() == lang)
        return;
    auto loadable = std::make_shared<Localization::LoadableLangText>(settings.localized_text_path,
        settings.locale_text_format, &LocalizationManager::ResultLoadTextHandler, lang);
    loadable->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
    Languages::Language lang)
{
    if (lang != TheState().requestedText) {
        QEVDebugExtensions::Log(QEVDebug::Localization, "Text file for " + NameOf(lang) + " arrived after "
                + NameOf(TheState().requestedText) + " was asked for; it is not used");
        return;
    }
    if (successfully && result) {
        // Stamped before the table is installed because loaded_text_lang reads it, and
        // InitLanguageText uses that to skip a repeated load.
        result->loaded_lang = lang;
        SetLocalizationText(std::move(result));
        return;
    }
    QEVDebugExtensions::Warning(QEVDebug::Localization, "Text file for " + NameOf(lang) + " not found !");
    Languages::Language main = Languages::GetMainLanguage();
    // The test ends the fallback when the main language itself fails. With German missing and
    // English as main, English is requested next; if that fails too, the table in force, if any,
    // stays.
    if (lang != main)
        InitLanguageText(main);
}

std::string LocalizationManager::FileExtension(TextFormat format)
{
    switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
        return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
        return ".xml";
    default:
        return {};
    }
}

const std::shared_ptr<LocalizationText>& LocalizationManager::localization_text() { return TheState().text; }

void LocalizationManager::SetLocalizationText(std::shared_ptr<LocalizationText> table)
{
    RegisterCoreResetHandler();
    TheState().text = std::move(table);
}

Languages::Language LocalizationManager::loaded_text_lang()
{
    return localization_text() ? localization_text()->loaded_lang : Languages::None;
}

Languages::Language LocalizationManager::requested_text_lang() { return TheState().requestedText; }

// requestedText goes back to None, so a load still running for a real language no longer matches
// and its table is dropped.
void LocalizationManager::Reset() { TheState() = State {}; }

} // namespace QEV
