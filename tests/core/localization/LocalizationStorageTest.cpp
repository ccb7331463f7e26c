// The language storage over the built-in resources: making a language ready, the stored choice,
// the event, and sound lookups by name.
#include "tests/core/localization/LocalizationTestSupport.h"

#include "core/localization/LocalizationResources.h"
#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LocalizationTest;
using namespace QEV;
using namespace QEV::Localization;
using L = Languages;

namespace {

// Drives the language storage through the manager, with small clip lists on disk standing for the
// built-in sounds. Set-up writes one language-free folder and one folder for each of two
// languages, then subscribes to the loaded event, so each announcement ends up in a vector the
// tests compare. A test then installs a storage with Initialize and changes the language or looks
// up sounds. Clip files have to be in place before Initialize, and the manager, preferences and
// log are shared state reached through static calls.
class LocalizationStorageTest : public LocalizationFixture {
protected:
    void SetUp() override
    {
        // Has to run first: it creates the resource folder and makes it the root, and WriteClips
        // below writes into it.
        LocalizationFixture::SetUp();
        SetAvailable({ L::English, L::Russian });
        Engine::Device::SetSystemLanguage(Engine::SystemLanguage::English);
        WriteClips("Sounds/NonLanguage", { "Click" });
        WriteClips("Sounds/MultiLanguage/English", { "Hello_World", "Bye" });
        WriteClips("Sounds/MultiLanguage/Russian", { "Hello_World" });
        // Connected before any test calls Initialize, so that the first announcement is recorded
        // as well.
        connection = LocalizationManager::OnLanguageLoaded().Connect([this](L::Language lang) { announced.push_back(lang); });
    }

    // The folder's clip list, one clip of 1 s per name.
    void WriteClips(const std::string& folder, const std::vector<std::string>& names)
    {
        std::string list = R"({"clips": [)";
        // A comma goes in front of every clip but the first, which is recognised by the list still
        // ending in its opening bracket. An empty name list therefore gives a valid file with no
        // clips.
        for (const std::string& name : names)
            list += (list.back() == '[' ? "" : ", ") + (R"({"name": ")" + name + R"(", "length": 1, "sampleRate": 8000})");
        WriteResource(folder + "/Clips.json", list + "]}");
    }

    std::vector<L::Language> announced;
    // Declared after the vector, so it is destroyed first, while the vector its callback fills
    // still exists.
    Connection connection;
};

TEST_F(LocalizationStorageTest, ALanguageChangeLoadsItsSoundsStoresTheChoiceAndAnnouncesItOnce)
{
    // None leaves the choice to detection, which finds English from the device language set above.
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), L::None);
    EXPECT_EQ(announced, std::vector<L::Language> { L::English });
    EXPECT_EQ(LocalizationManager::GetLanguage(), L::English);

    L::SetLanguage(L::Russian);
    EXPECT_EQ(announced, (std::vector<L::Language> { L::English, L::Russian }));
    EXPECT_EQ(Engine::Preferences::GetInt(L::settings_lang_pref), L::Russian);
    EXPECT_TRUE(log.Contains("SetLanguage: Russian"));
    EXPECT_TRUE(log.Contains("Initialization resources for Russian"));
    EXPECT_EQ(LocalizationManager::GetSound("bye"), nullptr); // the English sounds are gone

    // Taken before the tick because the preference is readable at once but written out only on the
    // next frame, with a single save.
    int saves = Engine::Preferences::SaveCount();
    Tick();
    EXPECT_EQ(Engine::Preferences::SaveCount(), saves + 1);

    // The language in force: nothing happens.
    L::SetLanguage(L::Russian);
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(LocalizationStorageTest, AnUnavailableLanguageKeepsTheCurrentOneAndAnnouncesItAgain)
{
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), L::Russian);
    // Clears whatever Initialize may have stored, so the missing key at the end shows that the
    // refused German was not stored.
    Engine::Preferences::DeleteAll();
    L::SetLanguage(L::German);
    EXPECT_TRUE(log.Contains("Language are not available for project German"));
    EXPECT_EQ(announced, (std::vector<L::Language> { L::Russian, L::Russian }));
    EXPECT_EQ(LocalizationManager::GetLanguage(), L::Russian);
    EXPECT_FALSE(Engine::Preferences::HasKey(L::settings_lang_pref));
}

TEST_F(LocalizationStorageTest, SoundsAreFoundByNameInAnyCase)
{
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), L::English);
    for (const char* name : { "hello_world", "HELLO_WORLD", "Hello_World" }) {
        Engine::AudioClipPtr clip = LocalizationManager::GetSound(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), "Hello_World");
    }
    // Click exists only in the language-free folder, so this lookup goes beyond the sounds of the
    // current language.
    EXPECT_EQ(LocalizationManager::GetSound("CLICK")->name(), "Click");
    EXPECT_EQ(LocalizationManager::GetSound("missing"), nullptr);
    EXPECT_TRUE(log.Contains("Sound [missing] not found!"));
}

TEST_F(LocalizationStorageTest, WithoutLanguageFreeSoundsAMissingNameGivesNullSilently)
{
    // Replaces the list from set-up and must come before Initialize reads it. With no
    // language-free clips loaded, the "not found" line of the previous test must not appear.
    WriteClips("Sounds/NonLanguage", {});
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), L::English);
    size_t lines = log.Lines().size();
    EXPECT_EQ(LocalizationManager::GetSound("missing"), nullptr);
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(LocalizationStorageTest, ADuplicateClipKeepsTheFirstAndIsLogged)
{
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), L::English);
    auto first = LocalizationManager::GetSound("bye");
    // Collides with the loaded "Bye" because names are compared without regard to case.
    LocalizationManager::AddSound(std::make_shared<Engine::AudioClip>("BYE", 1.0f, 8000), true);
    EXPECT_TRUE(log.Contains("Can't add sound [BYE]"));
    EXPECT_EQ(LocalizationManager::GetSound("bye"), first);
    LocalizationManager::AddSound(nullptr, true);
    EXPECT_TRUE(log.Contains("You try to add the NULL AudioClip"));
}

TEST_F(LocalizationStorageTest, BeforeAStorageIsInstalledSoundsFailWithTheEarlyMessage)
{
    // Initialize is left out here on purpose, so there is no storage to search.
    EXPECT_EQ(LocalizationManager::GetSound("Bye"), nullptr);
    EXPECT_TRUE(log.Contains("You try to get the AudioClip [Bye] early. Resources are still being analyzed. "
                             "Everything should be ready during the transition from the initialization scene."));
    // German is not in the available list of English and Russian, which is what tells this answer
    // from a checked one.
    Engine::Device::SetSystemLanguage(Engine::SystemLanguage::German);
    EXPECT_EQ(LocalizationManager::GetLanguage(), L::German); // detected, not checked
}

} // namespace
