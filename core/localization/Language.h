#pragma once
// The languages the system knows. The numbers are fixed (they are stored in preferences and
// settings records); the value names are also the names of sound folders, text-file language
// parts, CSV columns and flag sprites (EnumNames gives them). Languages is the static language
// API over the settings record's language lists. Main thread only.
#include "core/utility/EnumNames.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/SystemLanguage.h"

#include <string>
#include <string_view>
#include <vector>

class Languages {
public:
    enum Language : int {
        None = 0,
        Arabic = 1,
        Basque = 2,
        Belarusian = 3,
        Bulgarian = 4,
        Catalan = 5,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Estonian = 11,
        Faroese = 12,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Hebrew = 17,
        Hungarian = 18,
        Icelandic = 19,
        Indonesian = 20,
        Italian = 21,
        Japanese = 22,
        Korean = 23,
        Latvian = 24,
        Lithuanian = 25,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        SerboCroatian = 31,
        Slovak = 32,
        Slovenian = 33,
        Spanish = 34,
        Swedish = 35,
        Thai = 36,
        Turkish = 37,
        Ukrainian = 38,
        Vietnamese = 39,
        Hindi = 50,
        Filipino = 51,
        Kazakh = 52,
        Taiwanese = 53,
    };

    using LangChangeEvent = QEV::SafeEvent<void(Language)>;

    // The stored choice: the chosen language's number; 0 or absent means no choice.
    static constexpr const char* settings_lang_pref = "CurrentLanguage";

    // ---- Availability (the settings record) ---------------------------------------------------
    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    // Index in localized_local_storage; -1 for None or when absent.
    static int IndexOfLocalStorage(Language lang);
    static bool IsLocalStorage(Language lang);

    // ---- The current language -----------------------------------------------------------------
    // Stores the choice and asks for a save of the preferences on the next frame.
    static void SaveSetting(Language lang);
    static void SetLanguage(Language lang);
    // The first available language whose value name equals lname exactly; nothing when none.
    static void SetLanguageByName(std::string_view lname);
    // LocalizationManager::GetLanguage.
    static Language GetLanguage();
    static std::string GetLanguageName();
    // English when the list is empty or holds it; else its first entry.
    static Language GetMainLanguage();
    // The available language after the current one, wrapping; the current one when not listed.
    static Language GetNextLanguage();

    // ---- Detection ----------------------------------------------------------------------------
    // GetOSLanguage, logged.
    static Language GetSystemLanguage();
    // The device language: the engine's system language, read through the Android system locale
    // when the engine does not know it on Android.
    static Language GetOSLanguage();
    // The stored choice when it is available, else the device language (with checkAvailable:
    // substituted, else the main language).
    static Language DetectLanguage(bool checkAvailable);
    // Belarusian, Latvian, Lithuanian and Ukrainian give Russian.
    static Language GetOverrideLanguage(Language target);
    // Catalan gives Spanish, both Chinese scripts give Chinese.
    static Engine::SystemLanguage FinlterNotSupported(Engine::SystemLanguage target);
    static bool IsMuslim();

    // Raised when a language is ready (LocalizationManager::OnLanguageLoaded, the same event).
    static LangChangeEvent& OnLangChange();
};

template <>
struct QEV::EnumValues<Languages::Language> {
    static constexpr EnumEntry<Languages::Language> values[] {
            { Languages::None, "None" },
            { Languages::Arabic, "Arabic" },
            { Languages::Basque, "Basque" },
            { Languages::Belarusian, "Belarusian" },
            { Languages::Bulgarian, "Bulgarian" },
            { Languages::Catalan, "Catalan" },
            { Languages::Chinese, "Chinese" },
            { Languages::Czech, "Czech" },
            { Languages::Danish, "Danish" },
            { Languages::Dutch, "Dutch" },
            { Languages::English, "English" },
            { Languages::Estonian, "Estonian" },
            { Languages::Faroese, "Faroese" },
            { Languages::Finnish, "Finnish" },
            { Languages::French, "French" },
            { Languages::German, "German" },
            { Languages::Greek, "Greek" },
            { Languages::Hebrew, "Hebrew" },
            { Languages::Hungarian, "Hungarian" },
            { Languages::Icelandic, "Icelandic" },
            { Languages::Indonesian, "Indonesian" },
            { Languages::Italian, "Italian" },
            { Languages::Japanese, "Japanese" },
            { Languages::Korean, "Korean" },
            { Languages::Latvian, "Latvian" },
            { Languages::Lithuanian, "Lithuanian" },
            { Languages::Norwegian, "Norwegian" },
            { Languages::Polish, "Polish" },
            { Languages::Portuguese, "Portuguese" },
            { Languages::Romanian, "Romanian" },
            { Languages::Russian, "Russian" },
            { Languages::SerboCroatian, "SerboCroatian" },
            { Languages::Slovak, "Slovak" },
            { Languages::Slovenian, "Slovenian" },
            { Languages::Spanish, "Spanish" },
            { Languages::Swedish, "Swedish" },
            { Languages::Thai, "Thai" },
            { Languages::Turkish, "Turkish" },
            { Languages::Ukrainian, "Ukrainian" },
            { Languages::Vietnamese, "Vietnamese" },
            { Languages::Hindi, "Hindi" },
            { Languages::Filipino, "Filipino" },
            { Languages::Kazakh, "Kazakh" },
            { Languages::Taiwanese, "Taiwanese" },
    };
};
