/*
 * Answers which languages the app offers, which one is in use and which one to start with. The
 * functions keep no state of their own: the offered list comes from QEVSettings, the current
 * language from LocalizationManager and the saved choice from Preferences. Detection tries the
 * saved choice, then the device's language, then a related language, then the main one.
 * SetLanguage passes a change to LocalizationManager, and the storage calls SaveSetting once the
 * language is ready.
 */
#include "core/localization/Language.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationStorage.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/services/NextFrameCall.h"
#include "core/services/QEVSettings.h"
#include "core/utility/Utils.h"
#include "platform/android/JavaLocale.h"
#include "platform/android/JavaRef.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"

#include <algorithm>

using QEV::Utility::QEVDebug;
using QEV::Utility::QEVDebugExtensions;

namespace {

std::string NameOf(Languages::Language lang) { return QEV::EnumNames::ToString(lang); }

// The default locale's English display name, parsed as a language (English for a name that is
// none). A locale that cannot be read through the bridge is logged and gives English.
Languages::Language ReadAndroidLocale()
{
    try {
        Android::JavaRef localeClass = Android::JavaRef::ForClass(Android::JavaLocale::className);
        Android::JavaRef deviceLocale = Android::JavaRef::ForObject(localeClass.CallStatic("getDefault"));
        // The name is asked for in US English because it is parsed as an enum name: a German
        // device then gives "German", not "Deutsch".
        Android::JavaRef usLocale = Android::JavaRef::ForObject(localeClass.GetStatic("US"));
        std::string name = Android::JavaString(deviceLocale.Call("getDisplayLanguage", { usLocale.value() }));
        return QEV::Utils::ToEnum(name, Languages::English);
    } catch (...) {
        QEVDebugExtensions::LogCurrentException(QEVDebug::Localization, "Languages: could not read the device locale");
        return Languages::English;
    }
}

} // namespace

const std::vector<Languages::Language>& Languages::available_languages()
{
    return QEV::QEVSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang)
{
    const auto& list = available_languages();
    return std::find(list.begin(), list.end(), lang) != list.end();
}

// With local languages [English, Russian], Russian gives 1 and German gives -1. None gives -1
// whatever the list holds.
int Languages::IndexOfLocalStorage(Language lang)
{
    if (lang == None)
        return -1;
    const auto& local = QEV::QEVSettings::settings().localized_local_storage;
    auto found = std::find(local.begin(), local.end(), lang);
    return found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

bool Languages::IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

// Stored as the enumerator's number, which DetectLanguage casts back, so renumbering Language
// would change what existing saved choices mean.
void Languages::SaveSetting(Language lang)
{
    Engine::Preferences::SetInt(settings_lang_pref, static_cast<int32_t>(lang));
    QEV::NextFrameCall::SavePrefs();
}

void Languages::SetLanguage(Language lang)
{
    QEVDebugExtensions::Log(QEVDebug::Localization, "SetLanguage: " + NameOf(lang));
    QEV::LocalizationManager::SetLanguage(lang);
}

// Names must match exactly, case included; a name outside the available list changes nothing and
// logs nothing.
void Languages::SetLanguageByName(std::string_view lname)
{
    for (Language lang : available_languages()) {
        if (QEV::EnumNames::Name(lang) == lname) {
            SetLanguage(lang);
            return;
        }
    }
}

Languages::Language Languages::GetLanguage() { return QEV::LocalizationManager::GetLanguage(); }

std::string Languages::GetLanguageName() { return NameOf(GetLanguage()); }

Languages::Language Languages::GetMainLanguage()
{
    const auto& list = available_languages();
    // The empty test also keeps front() from being called on an empty list. [French, German] gives
    // French; add English anywhere and the answer is English.
    if (list.empty() || IsAvailable(English))
        return English;
    return list.front();
}

Languages::Language Languages::GetNextLanguage()
{
    Language current = GetLanguage();
    const auto& list = available_languages();
    auto found = std::find(list.begin(), list.end(), current);
    // A current language outside the list has no successor and is returned as it is. In [English,
    // French, German], French gives German and German wraps round to English.
    if (found == list.end())
        return current;
    ++found;
    return found == list.end() ? list.front() : *found;
}

Languages::Language Languages::GetSystemLanguage()
{
    Language lang = GetOSLanguage();
    QEVDebugExtensions::Log(QEVDebug::Localization, "Device language is " + NameOf(lang));
    return lang;
}

Languages::Language Languages::GetOSLanguage()
{
    Engine::SystemLanguage system = Engine::Device::systemLanguage();
    if (system == Engine::SystemLanguage::Unknown && Engine::Application::Platform() == Engine::RuntimePlatform::Android)
        return ReadAndroidLocale();
    // Catalan and both Chinese scripts have no language of their own; any other value keeps its
    // number (Afrikaans reads as None, Unknown off Android as a number no language has).
    return static_cast<Language>(static_cast<int>(FinlterNotSupported(system)));
}

Languages::Language Languages::DetectLanguage(bool checkAvailable)
{
    auto stored = static_cast<Language>(Engine::Preferences::GetInt(settings_lang_pref, 0));
    // A saved choice counts only while it is still offered, even when checkAvailable is false;
    // that flag governs only the device's language.
    if (stored != None && IsAvailable(stored))
        return stored;
    Language device = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(device))
        return device;
    // A Ukrainian device with [English, Russian] gets Russian; with [English, French] it gets
    // English. A language without a substitute comes back unchanged, fails the second test and
    // ends at the main language.
    Language substitute = GetOverrideLanguage(device);
    return IsAvailable(substitute) ? substitute : GetMainLanguage();
}

Languages::Language Languages::GetOverrideLanguage(Language target)
{
    switch (target) {
    case Belarusian:
    case Latvian:
    case Lithuanian:
    case Ukrainian:
        return Russian;
    default:
        return target;
    }
}

Engine::SystemLanguage Languages::FinlterNotSupported(Engine::SystemLanguage target)
{
    switch (target) {
    case Engine::SystemLanguage::Catalan:
        return Engine::SystemLanguage::Spanish;
    case Engine::SystemLanguage::ChineseSimplified:
    case Engine::SystemLanguage::ChineseTraditional:
        return Engine::SystemLanguage::Chinese;
    default:
        return target;
    }
}

// Judged by the device's language, not the one chosen in the app: a Turkish device with the app
// set to English still gives true.
bool Languages::IsMuslim()
{
    switch (GetOSLanguage()) {
    case Arabic:
    case Indonesian:
    case Turkish:
    case Kazakh:
        return true;
    default:
        return false;
    }
}

Languages::LangChangeEvent& Languages::OnLangChange() { return QEV::Localization::LocalizationStorage::OnLanguageLoaded; }
