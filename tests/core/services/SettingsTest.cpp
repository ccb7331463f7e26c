/*
 * Follows the settings record ProjectSettings.json from disk to the values the program reads,
 * along with the start-up gate that depends on it. The fixture gives each of its tests an empty
 * resource folder; a test writes a record there and calls settings(), which loads on the first
 * call and keeps the result until ResetForTests. A record must therefore be written before the
 * first read, and a second one takes effect only after a reset. Missing, damaged and partial
 * records are compared with the defaults. The closing tests cover small value types that need no
 * folder.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/localization/Language.h"
#include "core/logging/QEVDebugExtensions.h"
#include "core/scenes/PathInfo.h"
#include "core/services/AudioGroupSettings.h"
#include "core/services/AwakeStatic.h"
#include "core/services/EditorQEVSettings.h"
#include "core/services/QEVSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

using namespace QEV;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int counter = 0;
        // The process id keeps test runs going on side by side apart, and the counter keeps tests
        // within one process apart.
        _folder = fs::temp_directory_path() / ("qev-settings-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(_folder);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(_folder.string());
        // Tests call settings() without resetting first, so no earlier record may still be loaded
        // when SetUp ends.
        Engine::Reset();
    }

    void TearDown() override
    {
        Engine::Reset();
        // The old root goes back before the folder is deleted, so the engine is never left
        // pointing at a folder that is gone.
        Engine::Resources::SetRoot(_oldRoot);
        fs::remove_all(_folder);
    }

    void WriteRecord(const std::string& text)
    {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before settings() can read it. Opening truncates, so a second call replaces the
        // record instead of adding to it.
        std::ofstream(_folder / "ProjectSettings.json") << text;
    }

    // The fixed start of every damage report. The reason follows it and differs from record to
    // record.
    static constexpr const char* damagedPrefix = "QEV Game ► QEVSettings: ProjectSettings is damaged, using defaults: ";

    fs::path _folder;
    std::string _oldRoot;
};

// Serves only as a type argument for AwakeStatic::Done; no object of it is made.
struct Hook { };

TEST_F(SettingsTest, MissingRecordGivesTheDefaultsSilentlyAndKeepsStartUpOn)
{
    // The capture has to exist before the first settings() call, because that call does the
    // loading and would do the logging.
    Engine::LogCapture log;
    const QEVSettingsData& s = QEVSettings::settings();

    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(AwakeStatic::enabled);
    EXPECT_NO_THROW(AwakeStatic::Done<Hook>());

    EXPECT_EQ(s.click_btn_sound, "Button - Click");
    EXPECT_FALSE(s.audio_controller_debug);
    EXPECT_EQ(s.audio_standard_lang, Languages::Russian);
    // An assertion, not an expectation, because the next lines index the vector and must not run
    // if it is shorter.
    ASSERT_EQ(s.audio_groups.size(), 3u);
    // The group constants are used as indexes, so the default groups must stay in the order FX,
    // VOICE, MUSIC.
    EXPECT_EQ(s.audio_groups[Audio::AudioGroupSettings::FX], Audio::AudioGroupSettings("FX", false, false, 0.8f));
    EXPECT_EQ(s.audio_groups[Audio::AudioGroupSettings::VOICE], Audio::AudioGroupSettings("VOICE", false, false, 1.0f));
    EXPECT_EQ(s.audio_groups[Audio::AudioGroupSettings::MUSIC], Audio::AudioGroupSettings("MUSIC", true, true, 0.3f));
    EXPECT_FALSE(s.scene_loader_debug);
    EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
    EXPECT_EQ(s.first_scene_name, "MainMenu");
    EXPECT_EQ(s.video_player_scene_name, "VideoPlayer");
    EXPECT_EQ(s.splash_video_path, "");
    EXPECT_EQ(s.transition_method, SceneManagement::TransitionMethod::Tween);
    EXPECT_EQ(s.available_languages, (std::vector<Languages::Language> { Languages::English, Languages::Russian }));
    EXPECT_TRUE(s.localized_local_storage.empty());
    EXPECT_EQ(s.locale_text_format, TextFormat::none);
    EXPECT_EQ(s.localized_text_path, PathInfo("LanguageText/Text", ""));
    EXPECT_FALSE(s.asset_bundle_storage_enabled);
    EXPECT_EQ(s.global_bundle_storage_path, "");
    // This is the largest uint32_t value and acts as a special case: GlobalAssetsVersionAndFolder
    // below expects version 1 for it.
    EXPECT_EQ(s.custom_global_assets_version, 4294967295u);
    EXPECT_TRUE(s.asssetbundle_pathes.empty());
    EXPECT_FALSE(s.experimental_logic);
    EXPECT_FALSE(s.portrait_orientation_only);
    EXPECT_TRUE(s.static_awake_initialization);
    EXPECT_EQ(s.resized_capture_hotkey, Engine::KeyCode::F12);
    EXPECT_FALSE(s.locking_capture_aspects);
    EXPECT_EQ(s.hidden_menu_access_code, "7385");
}

TEST_F(SettingsTest, RecordWithStartUpOffTurnsTheGateOff)
{
    WriteRecord(R"({ "static_awake_initialization": false })");

    // The gate loads the record itself when nothing has.
    try {
        AwakeStatic::Done<Hook>();
        // FAIL returns from the test instead of throwing, so it cannot be mistaken for the
        // exception caught below.
        FAIL() << "Done did not raise";
    } catch (AwakeStatic::SkipAwakeStatic& e) {
        EXPECT_STREQ(e.what(), "by QEV Settings.");
        e.SetSource("somewhere");
        e.SetHelpLink("https://help");
        EXPECT_EQ(e.Source(), "");
        EXPECT_EQ(e.HelpLink(), "");
        EXPECT_EQ(e.StackTrace(), "");
    }
    EXPECT_FALSE(AwakeStatic::enabled);

    // The reset also turns the gate back on, so a record that switched it off does not affect the
    // next load. The loop over damaged records relies on this.
    QEVSettings::ResetForTests();
    EXPECT_TRUE(AwakeStatic::enabled);
}

TEST_F(SettingsTest, RecordFieldsReplaceDefaultsAndEnumsReadByNumberOrName)
{
    // Enums are given both ways here: 10 is English and 30 is Russian, while "German" and
    // "Taiwanese" are read by name and may share a list with numbers. The duration is written as
    // the whole number 1 and is still accepted for a float.
    WriteRecord(R"({
        "first_scene_name": "Garage",
        "scene_loader_debug": true,
        "transition_duration": 1,
        "audio_standard_lang": 10,
        "transition_method": "none",
        "locale_text_format": 4,
        "available_languages": ["German", 30, "Taiwanese"],
        "localized_text_path": { "postfix": ".json" },
        "asssetbundle_pathes": [ { "prefix": "main", "postfix": "cars" } ],
        "audio_groups": [ { "volume_multiplier": 0.25 }, { "name": "Ambient", "isMusicLike": true } ],
        "custom_global_assets_version": 0,
        "resized_capture_hotkey": "F5"
    })");
    Engine::LogCapture log;
    const QEVSettingsData& s = QEVSettings::settings();

    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(s.first_scene_name, "Garage");
    EXPECT_TRUE(s.scene_loader_debug);
    EXPECT_FLOAT_EQ(s.transition_duration, 1.0f);
    EXPECT_EQ(s.audio_standard_lang, Languages::English);
    EXPECT_EQ(s.transition_method, SceneManagement::TransitionMethod::None);
    EXPECT_EQ(s.locale_text_format, TextFormat::JsonSeveralRoot);
    EXPECT_EQ(s.available_languages,
        (std::vector<Languages::Language> { Languages::German, Languages::Russian, Languages::Taiwanese }));
    // An object is laid over the default field by field: only the postfix was given, so the
    // default prefix stays.
    EXPECT_EQ(s.localized_text_path, PathInfo("LanguageText/Text", ".json"));
    // The bool form with false sets the prefix to "main", so it equals the pair written in the
    // record.
    EXPECT_EQ(s.asssetbundle_pathes, (std::vector<PathInfo> { PathInfo("cars", false) }));
    // The list in the record sets the length, so two entries leave two groups and MUSIC is gone.
    // Entry 0 gives just a volume and keeps the name and flags of FX, going from 0.8 to 0.25.
    // Entry 1 gives a name and one flag and ends up with a multiplier of 1.
    ASSERT_EQ(s.audio_groups.size(), 2u);
    EXPECT_EQ(s.audio_groups[0], Audio::AudioGroupSettings("FX", false, false, 0.25f));
    EXPECT_EQ(s.audio_groups[1], Audio::AudioGroupSettings("Ambient", true, false, 1.0f));
    // Zero is a real value for this field and must not be taken for an absent one.
    EXPECT_EQ(s.custom_global_assets_version, 0u);
    EXPECT_EQ(s.resized_capture_hotkey, Engine::KeyCode::F5);
    // Untouched fields keep their defaults.
    EXPECT_EQ(s.video_player_scene_name, "VideoPlayer");
    EXPECT_TRUE(AwakeStatic::enabled);
}

TEST_F(SettingsTest, DamagedRecordIsReportedAndGivesTheDefaults)
{
    // The first three rows are wrong as a whole: no JSON, a cut-off object, and an array in place
    // of an object. The others hold one bad field. 1e300 is beyond a float, and 4294967296 is one
    // more than a uint32_t holds. 10.0 is refused for an enum although 10 is accepted. 260 is 256
    // + 4, so a reader that narrowed it to a byte before checking would wrongly accept it as
    // format 4.
    const char* records[] = {
        "not a record",
        R"({ "first_scene_name": "Garage", )",
        R"([ "static_awake_initialization", false ])",
        // The valid field before the bad one must not survive either.
        R"({ "static_awake_initialization": false, "scene_loader_debug": 1 })",
        R"({ "first_scene_name": null })",
        R"({ "transition_duration": true })",
        R"({ "transition_duration": 1e300 })",
        R"({ "custom_global_assets_version": -1 })",
        R"({ "custom_global_assets_version": 4294967296 })",
        R"({ "custom_global_assets_version": 2.5 })",
        R"({ "available_languages": [ 45 ] })",
        R"({ "available_languages": "English" })",
        R"({ "audio_standard_lang": "Englsh" })",
        R"({ "audio_standard_lang": 10.0 })",
        R"({ "locale_text_format": 260 })",
        R"({ "transition_method": "Fade" })",
        R"({ "locale_text_format": 6 })",
        R"({ "localized_text_path": "LanguageText" })",
        R"({ "audio_groups": [ { "isSoloGroup": "yes" } ] })",
        R"({ "resized_capture_hotkey": "f13" })",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        // All rows share one fixture, so without this reset the first result would stay loaded and
        // later rows would log nothing.
        QEVSettings::ResetForTests();
        WriteRecord(record);
        Engine::LogCapture log;

        const QEVSettingsData& s = QEVSettings::settings();

        auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
        // rfind from position 0 can match only at the very start, so this means "begins with". The
        // size check after it makes sure that some reason follows the prefix.
        EXPECT_EQ(lines[0].text.rfind(damagedPrefix, 0), 0u) << lines[0].text;
        EXPECT_GT(lines[0].text.size(), std::string(damagedPrefix).size());
        // Comparing the whole record shows that nothing read before the bad field was kept. One
        // bad field drops everything.
        EXPECT_EQ(s, QEVSettingsData());
        EXPECT_TRUE(AwakeStatic::enabled);
    }
}

// Something at the record's name that cannot be read is a damaged record, not a missing one.
TEST_F(SettingsTest, UnreadableRecordIsReportedAsDamagedAndGivesTheDefaults)
{
    const fs::path file = _folder / "ProjectSettings.json";
    const struct {
        const char* what;
        std::function<bool()> make; // false: this case cannot be made here
    } cases[] {
        { "a folder", [&] { return fs::create_directory(file); } },
        { "a pipe", [&] { return mkfifo(file.c_str(), 0600) == 0; } },
        { "a link to nothing", [&] { fs::create_symlink(_folder / "nowhere.json", file); return true; } },
        { "a file without read permission", [&] {
             // The text is a valid record that would turn the gate off, so finding the gate on
             // afterwards proves that it was not read.
             std::ofstream(file) << R"({ "static_awake_initialization": false })";
             fs::permissions(file, fs::perms::none);
             return geteuid() != 0; // root reads it anyway
         } },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        // Clears what the previous case made, be it a folder, a pipe or a link. On the first pass
        // there is nothing to remove, which is not an error.
        fs::remove_all(file);
        QEVSettings::ResetForTests();
        if (!item.make())
            continue;
        Engine::LogCapture log;

        const QEVSettingsData& s = QEVSettings::settings();

        // The count is taken over the full message, so a damage report with another reason would
        // not pass.
        EXPECT_EQ(log.Count(std::string(damagedPrefix) + "ProjectSettings.json is not a readable file", Engine::LogLevel::Error), 1u);
        EXPECT_EQ(s, QEVSettingsData());
        EXPECT_TRUE(AwakeStatic::enabled);
    }
    fs::remove_all(file);
}

TEST_F(SettingsTest, DamageReasonNamesTheField)
{
    // The first group is empty and valid, so the reason must point at the second one, counted from
    // zero: audio_groups[1].
    WriteRecord(R"({ "audio_groups": [ {}, { "volume_multiplier": "loud" } ] })");
    Engine::LogCapture log;
    QEVSettings::settings();
    EXPECT_EQ(log.Count("audio_groups[1].volume_multiplier", Engine::LogLevel::Error), 1u);
}

TEST_F(SettingsTest, UnknownFieldIsWarnedAndTheRestIsRead)
{
    WriteRecord(R"({ "first_scene_nam": "Garage", "splash_video_path": "Intro" })");
    Engine::LogCapture log;
    const QEVSettingsData& s = QEVSettings::settings();

    // An unknown name costs only a warning and its own value, while a bad value in a known field
    // discards the record.
    EXPECT_EQ(log.Count("QEV Game ► QEVSettings: ProjectSettings has an unknown field \"first_scene_nam\"", Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(s.first_scene_name, "MainMenu");
    EXPECT_EQ(s.splash_video_path, "Intro");
}

TEST_F(SettingsTest, RecordIsLoadedOnceUntilReset)
{
    WriteRecord(R"({ "first_scene_name": "Garage" })");
    QEVSettingsData& first = QEVSettings::settings();
    EXPECT_EQ(first.first_scene_name, "Garage");

    // The file changes but no reset follows, so the next read must still give the first record.
    WriteRecord(R"({ "first_scene_name": "Ride" })");
    EXPECT_EQ(QEVSettings::settings().first_scene_name, "Garage");

    // The reset allows one new load. settings() is called before the old reference is read again,
    // and that call refills the same object.
    QEVSettings::ResetForTests();
    EXPECT_EQ(QEVSettings::settings().first_scene_name, "Ride");
    // A reference taken before the reset still reads the current record.
    EXPECT_EQ(first.first_scene_name, "Ride");
}

TEST_F(SettingsTest, GameRecordHoldsEveryFieldAtItsDefaultButTheTextFormat)
{
    const char* source = std::getenv("DORLOBUS_SOURCE_DIR");
    // Without the environment variable the source tree is found from this file's own path, three
    // folders up from tests/core/services.
    fs::path root = source ? fs::path(source) : fs::path(__FILE__).parent_path() / "../../..";
    // Replaces the empty folder chosen in SetUp. TearDown restores the earlier root all the same.
    Engine::Resources::SetRoot((root / "game/resources").string());
    Engine::LogCapture log;

    QEVSettingsData expected;
    expected.locale_text_format = TextFormat::JsonSingleRoot; // the game ships its texts as JSON tables
    // The shipped record and the defaults in code have to change together, or this comparison
    // fails. The empty log also shows that the record has no unknown field.
    EXPECT_EQ(QEVSettings::settings(), expected);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, AllowedAssetBundlesFollowsTheRecordOutsideTheEditor)
{
    WriteRecord(R"({ "asset_bundle_storage_enabled": true })");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_TRUE(QEVSettings::AllowedAssetBundles());
    // There is no reset between the two checks: the platform is looked at on each call, so the
    // same loaded record gives true on Android and false in the editor.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
    EXPECT_FALSE(QEVSettings::AllowedAssetBundles());

    QEVSettings::ResetForTests();
    // An empty object is a valid record that leaves every default, and the default for bundles is
    // off.
    WriteRecord("{}");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_FALSE(QEVSettings::AllowedAssetBundles());
}

TEST_F(SettingsTest, InTheEditorOnlyTheEditorRecordAllowsAssetBundles)
{
    WriteRecord(R"({ "asset_bundle_storage_enabled": true })");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Editor);
    std::ofstream(_folder / "EditorQEVSettings.json") << R"({ "allow_asset_bundles_in_editor": true })";
    EXPECT_TRUE(QEVSettings::AllowedAssetBundles());

    // The reset drops the loaded editor record as well. Without it the damaged file written next
    // would not be read.
    QEVSettings::ResetForTests();
    std::ofstream(_folder / "EditorQEVSettings.json") << "{ damaged";
    Engine::LogCapture log;
    // A damaged editor record counts as none, so the permission it gave before is gone.
    EXPECT_FALSE(QEVSettings::AllowedAssetBundles());
    const std::string damaged = Utility::QEVDebugExtensions::GetTag(Utility::QEVDebug::Game)
        + "EditorQEVSettings: the record is damaged, ignoring it: ";
    EXPECT_EQ(log.Count(damaged, Engine::LogLevel::Error), 1u);

    // Outside the editor the editor record is never read.
    QEVSettings::ResetForTests();
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // The damaged file is still in the folder, yet outside the editor the result is an empty
    // optional.
    EXPECT_FALSE(QEV::EditorQEVSettings::settings().has_value());
}

TEST_F(SettingsTest, GlobalAssetsVersionAndFolder)
{
    struct Case {
        uint32_t custom;
        uint32_t version;
        const char* folder;
    };
    Engine::Application::SetVersion("2.10.3");
    // Three ways to get a version: the largest value gives 1, zero takes the application version
    // with its dots removed, so 2.10.3 becomes 2103, and another number such as 5 is used as it
    // is.
    for (Case c : { Case { 4294967295u, 1, "" }, Case { 0, 2103, "2103" }, Case { 5, 5, "5" } }) {
        SCOPED_TRACE(c.custom);
        QEVSettingsData record;
        record.custom_global_assets_version = c.custom;
        EXPECT_EQ(record.global_assets_version(), c.version);
        EXPECT_EQ(record.global_assets_version_folder(), c.folder);
    }
}

TEST(AudioGroupSettings, DefaultNameGroup)
{
    EXPECT_EQ(Audio::AudioGroupSettings::GetDefaultNameGroup(0), "FX");
    EXPECT_EQ(Audio::AudioGroupSettings::GetDefaultNameGroup(1), "VOICE");
    EXPECT_EQ(Audio::AudioGroupSettings::GetDefaultNameGroup(2), "MUSIC");
    // An index outside the three known groups, negative ones included, gets a made-up name that
    // contains the number.
    EXPECT_EQ(Audio::AudioGroupSettings::GetDefaultNameGroup(3), "Id 3");
    EXPECT_EQ(Audio::AudioGroupSettings::GetDefaultNameGroup(-1), "Id -1");
}

TEST(PathInfo, UniqueFlagChoosesBetweenNoRootAndMain)
{
    PathInfo shared("Sounds/", false);
    EXPECT_EQ(shared.prefix, "main");
    EXPECT_EQ(shared.postfix, "Sounds/");
    EXPECT_FALSE(shared.IsUnique());

    PathInfo unique("Sounds/", true);
    EXPECT_EQ(unique.prefix, "");
    EXPECT_TRUE(unique.IsUnique());

    // Changing the flag rewrites the prefix and leaves the postfix alone, so the record becomes
    // equal to one built with false.
    unique.SetUnique(false);
    EXPECT_EQ(unique, shared);
    shared.SetUnique(true);
    EXPECT_EQ(shared.prefix, "");

    // Two texts always mean prefix and postfix.
    PathInfo plain("https://cdn/", "a");
    EXPECT_EQ(plain.prefix, "https://cdn/");
    EXPECT_EQ(plain.postfix, "a");
    EXPECT_TRUE(plain.IsUnique());
    EXPECT_NE(plain, PathInfo("https://cdn/", "b"));
    // Prefixes are compared as plain text, so a trailing slash makes a different record.
    EXPECT_NE(plain, PathInfo("https://cdn", "a"));
}

TEST(Languages, NumbersAndNamesAreFixed)
{
    // Settings records may store languages as numbers, so renumbering one would change what
    // existing records mean.
    EXPECT_EQ(Languages::None, 0);
    EXPECT_EQ(Languages::English, 10);
    EXPECT_EQ(Languages::Russian, 30);
    EXPECT_EQ(Languages::Vietnamese, 39);
    EXPECT_EQ(Languages::Hindi, 50);
    EXPECT_EQ(Languages::Taiwanese, 53);
    EXPECT_EQ(EnumNames::Name(Languages::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(EnumNames::Name(static_cast<Languages::Language>(45)), "");
    // There are 44 names although the numbers run up to at least 53, so the numbering has gaps. A
    // range check alone would let through a number such as 45, which the damaged-record test
    // expects to be refused.
    EXPECT_EQ(EnumNames::Count<Languages::Language>(), 44u);
}

} // namespace
