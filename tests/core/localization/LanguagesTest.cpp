// Which language the system speaks: the stored choice, the device language with its
// substitutions, and the list operations.
#include "tests/core/localization/LocalizationTestSupport.h"

#include "platform/android/JavaBridge.h"
#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

using namespace LocalizationTest;
using L = Languages;
using S = Engine::SystemLanguage;

namespace {

// These tests pin down how a language is chosen from three shared inputs: the available list in
// the settings, the stored preference and the language the device reports. With the availability
// check on, a stored choice wins if it is in the list, then the device language after its
// substitutions, then the main language. The inputs are global state that outlives a single call,
// so a test sets the ones it depends on before it asks. The tables run many combinations through
// the same calls, one row after another.
class LanguagesTest : public LocalizationFixture { };

TEST_F(LanguagesTest, DetectLanguageTakesTheStoredChoiceOrTheDeviceLanguage)
{
    struct Case {
        const char* name;
        std::vector<L::Language> available;
        int stored;
        S device;
        bool checkAvailable;
        L::Language expected;
    };
    // Stored Russian with only English and French on offer is passed over, and the French device
    // decides. 45 is no language at all, so the Russian device decides there too. When neither
    // source fits, a list of Russian and Spanish gives its first entry, Russian, and an empty list
    // gives English.
    const Case cases[] = {
        { "Ukrainian device gives Russian", { L::English, L::Russian }, 0, S::Ukrainian, true, L::Russian },
        { "German device gives English", { L::English, L::Russian }, 0, S::German, true, L::English },
        { "French device with French", { L::French, L::Russian }, 0, S::French, true, L::French },
        { "German device, first entry", { L::Russian, L::Spanish }, 0, S::German, true, L::Russian },
        { "stored choice wins", { L::English, L::Russian }, L::Russian, S::German, true, L::Russian },
        { "stored choice no longer available", { L::English, L::French }, L::Russian, S::French, true, L::French },
        { "stored value that is no language", { L::English, L::Russian }, 45, S::Russian, true, L::Russian },
        { "empty list gives English", {}, 0, S::German, true, L::English },
        { "without the check the device wins", { L::English, L::Russian }, 0, S::German, false, L::German },
        { "Catalan device reads as Spanish", { L::English, L::Spanish }, 0, S::Catalan, true, L::Spanish },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetAvailable(c.available);
        // Written even when it is 0, since the preference set for the previous row would otherwise
        // still be in force and win over the device language.
        Engine::Preferences::SetInt(L::settings_lang_pref, c.stored);
        Engine::Device::SetSystemLanguage(c.device);
        EXPECT_EQ(L::DetectLanguage(c.checkAvailable), c.expected);
    }
}

TEST_F(LanguagesTest, TheDeviceLanguageComesFromTheEngineOrTheAndroidLocale)
{
    struct Case {
        const char* name;
        S system;
        Engine::RuntimePlatform platform;
        const char* locale;
        int expected;
    };
    // Platform and locale count only in the Unknown rows: Turkish on Android stays Turkish
    // although the locale says "ru", while Unknown with that same locale gives Russian.
    const Case cases[] = {
        { "Catalan", S::Catalan, Engine::RuntimePlatform::IOS, "en", L::Spanish },
        { "Chinese Traditional", S::ChineseTraditional, Engine::RuntimePlatform::Android, "en", L::Chinese },
        { "Chinese Simplified", S::ChineseSimplified, Engine::RuntimePlatform::Desktop, "en", L::Chinese },
        { "Afrikaans reads as None", S::Afrikaans, Engine::RuntimePlatform::Android, "en", L::None },
        { "known engine language", S::Turkish, Engine::RuntimePlatform::Android, "ru", L::Turkish },
        { "unknown on Android: locale Russian", S::Unknown, Engine::RuntimePlatform::Android, "ru", L::Russian },
        { "unknown on Android: locale Kazakh", S::Unknown, Engine::RuntimePlatform::Android, "kk", L::Kazakh },
        { "unknown on Android: no language name", S::Unknown, Engine::RuntimePlatform::Android, "tlh", L::English },
        { "unknown off Android keeps its number", S::Unknown, Engine::RuntimePlatform::IOS, "ru", 42 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Device::SetSystemLanguage(c.system);
        Engine::Application::SetPlatform(c.platform);
        Android::JavaLocale::SetDefault(c.locale);
        // Compared as numbers because the last row expects the engine's own value, 42, to come
        // through unconverted.
        EXPECT_EQ(static_cast<int>(L::GetOSLanguage()), c.expected);
        // Every bridge object was released after use.
        EXPECT_EQ(Android::JavaBridge::OpenReferences(), 0u);
    }
}

TEST_F(LanguagesTest, AnUnreadableAndroidLocaleIsLoggedAndGivesEnglish)
{
    Engine::Device::SetSystemLanguage(S::Unknown);
    // With the class gone the lookup throws on the Java side. The error has to end up in the log
    // and the caller still gets a usable language.
    Android::JavaBridge::UnregisterClass(Android::JavaLocale::className);
    EXPECT_EQ(L::GetOSLanguage(), L::English);
    EXPECT_TRUE(log.Contains("Languages: could not read the device locale: JavaException: "
                             "java.lang.ClassNotFoundException: java/util/Locale"));
}

TEST_F(LanguagesTest, ListOperations)
{
    SetAvailable({ L::English, L::Russian, L::German });
    EXPECT_EQ(L::GetMainLanguage(), L::English);
    EXPECT_EQ(L::IndexOfLocalStorage(L::None), -1);
    // The order differs from the available list on purpose: English is at 0 there and at 1 here,
    // so the index shows which list was searched.
    Settings().localized_local_storage = { L::Russian, L::English };
    EXPECT_EQ(L::IndexOfLocalStorage(L::English), 1);
    EXPECT_FALSE(L::IsLocalStorage(L::German));

    // Without a storage the current language is the detected one (the stored choice here).
    Engine::Preferences::SetInt(L::settings_lang_pref, L::German);
    // German is the last of the three entries, so the next one wraps round to index 0.
    EXPECT_EQ(L::GetNextLanguage(), L::English);
    Engine::Preferences::SetInt(L::settings_lang_pref, L::English);
    EXPECT_EQ(L::GetNextLanguage(), L::Russian);

    SetAvailable({ L::Russian, L::Spanish });
    // The main language follows the list's first entry, and English is only the answer when the
    // list is empty.
    EXPECT_EQ(L::GetMainLanguage(), L::Russian);
    SetAvailable({});
    EXPECT_EQ(L::GetMainLanguage(), L::English);
}

TEST_F(LanguagesTest, IsMuslimReadsTheDeviceNotTheChoice)
{
    SetAvailable({ L::English, L::Turkish });
    // The stored choice stays English throughout, so the change of result below can come only from
    // the device language.
    Engine::Preferences::SetInt(L::settings_lang_pref, L::English);
    Engine::Device::SetSystemLanguage(S::Turkish);
    EXPECT_TRUE(L::IsMuslim());
    Engine::Device::SetSystemLanguage(S::German);
    EXPECT_FALSE(L::IsMuslim());
}

} // namespace
