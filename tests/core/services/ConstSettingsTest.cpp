/*
 * Checks the values that ConstSettings derives from application state: a version number, store
 * links, the application alias and the path of a stored icon. Platform, identifier, version and
 * data path are set on Engine::Application first, and ConstSettings is asked afterwards, so the
 * order within a test matters. On iOS the alias comes from a store record provider and then feeds
 * the links, while the other platforms use the application identifier. The fixture resets this
 * process-wide state around each of its tests and gives each a temporary folder. Failures show up
 * as empty results, with log lines captured where they matter.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/services/ConstSettings.h"
#include "core/services/QEVSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

using namespace QEV;
using Engine::RuntimePlatform;
namespace fs = std::filesystem;

namespace {

constexpr const char* marketError = "ConstSettings: GetMarketURL( app_alias ) is empty";

class ConstSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart and the counter keeps tests within one process
        // apart, so no two tests share a folder.
        static int counter = 0;
        _folder = fs::temp_directory_path() / ("qev-const-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(_folder / "resources");
        // Must be read before SetRoot replaces it, because TearDown puts it back.
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot((_folder / "resources").string());
        // Reset comes before the values below, so each test starts from them and not from what an
        // earlier test left.
        Engine::Reset();
        Engine::Application::SetIdentifier("com.qev.game");
        QEVSettings::settings().ios_store_host = "store.test";
        // The alias replaces {alias}: 123456 gives the host id123456.link.test. Fixed hosts let
        // the tests compare links with plain literals.
        QEVSettings::settings().dynamic_link_host = "id{alias}.link.test";
    }

    void TearDown() override
    {
        // The provider is static and would go on answering in later tests, some of which rely on
        // having no store record.
        ConstSettings::SetStoreRecordProvider(nullptr);
        Engine::Reset();
        // The root is restored before the folder is removed, so it does not point to a deleted
        // directory.
        Engine::Resources::SetRoot(_oldRoot);
        fs::remove_all(_folder);
    }

    static void SetStoreRecord(std::string bundleId, std::string trackId)
    {
        // Captures by copy because the provider is called after this function has returned, when
        // references to its parameters would dangle.
        ConstSettings::SetStoreRecordProvider([=] {
            return std::optional<ConstSettings::StoreRecordIds>({ bundleId, trackId });
        });
    }

    fs::path _folder;
    std::string _oldRoot;
};

TEST(ConstSettings, VersionNumberJoinsTheDigits)
{
    struct Case {
        const char* text;
        uint32_t number;
    };
    // Non-digits are dropped and the remaining digits are read as one number, so "2.10.3" gives
    // 2103 and "0.0.7" gives 7. Text without digits gives 1, as does a number above 4294967295.
    // The twenty nines exceed even 64 bits, so a wider accumulator alone would not catch that
    // overflow.
    for (Case c : { Case { "", 1 }, Case { "1.2.3", 123 }, Case { "2.10.3", 2103 }, Case { "v1-b2", 12 },
             Case { "abc", 1 }, Case { "4294967295", 4294967295u }, Case { "4294967296", 1 },
             Case { "99999999999999999999", 1 }, Case { "0.0.7", 7 } }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConstSettings::GetVersionNumber(c.text), c.number);
    }
}

TEST_F(ConstSettingsTest, VersionNumberWithoutArgumentReadsTheApplicationVersion)
{
    Engine::Application::SetVersion("3.0.12-beta");
    EXPECT_EQ(ConstSettings::GetVersionNumber(), 3012u);
}

TEST_F(ConstSettingsTest, LinkBuilderPerPlatform)
{
    struct Case {
        RuntimePlatform platform;
        const char* alias;
        const char* source;
        const char* medium;
        const char* campaign;
        const char* bundle;
        const char* link;
    };
    // An empty source drops all tracking, even when medium and campaign are given; an empty medium
    // or campaign drops only its own part. Android puts the tracking inside one referrer
    // parameter, so "a b" becomes a%20b and then a%2520b, while iOS encodes it once. The bundle
    // adds ibi and isi on iOS and changes nothing on Android. The editor gets the plain market
    // link and the desktop gets none.
    const Case cases[] = {
        { RuntimePlatform::Android, "com.qev.game", "OpenSelf", "qev_referral", "", "com.qev.game",
            "market://details?id=com.qev.game&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqev_referral" },
        { RuntimePlatform::Android, "com.qev.game", "Promo", "", "spring", "",
            "market://details?id=com.qev.game&referrer=utm_source%3DPromo%26utm_campaign%3Dspring" },
        { RuntimePlatform::Android, "com.qev.game", "", "qev_referral", "spring", "",
            "market://details?id=com.qev.game" },
        // Values are encoded for the inner query and again for the referrer parameter.
        { RuntimePlatform::Android, "com.qev.game", "a b", "x&y=z", "50%", "",
            "market://details?id=com.qev.game&referrer=utm_source%3Da%2520b%26utm_medium%3Dx%2526y%253Dz"
            "%26utm_campaign%3D50%2525" },
        { RuntimePlatform::IOS, "123456", "OpenSelf", "qev_referral", "", "com.qev.game",
            "https://id123456.link.test/?link=https://store.test/us/app/id123456&ibi=com.qev.game&isi=123456"
            "&utm_source=OpenSelf&utm_medium=qev_referral&efr=1" },
        { RuntimePlatform::IOS, "123456", "QEVTargetAd", "qev_lastpage", "987", "",
            "https://id123456.link.test/?link=https://store.test/us/app/id123456"
            "&utm_source=QEVTargetAd&utm_medium=qev_lastpage&utm_campaign=987&efr=1" },
        { RuntimePlatform::IOS, "123456", "a b", "", "x&y", "",
            "https://id123456.link.test/?link=https://store.test/us/app/id123456&utm_source=a%20b"
            "&utm_campaign=x%26y&efr=1" },
        { RuntimePlatform::IOS, "123456", "", "qev_referral", "", "com.qev.game", "https://store.test/us/app/id123456" },
        { RuntimePlatform::Editor, "com.qev.game", "OpenSelf", "qev_referral", "", "com.qev.game",
            "market://details?id=com.qev.game" },
        { RuntimePlatform::Desktop, "com.qev.game", "OpenSelf", "qev_referral", "", "com.qev.game", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::RuntimePlatformName(c.platform)) + " " + c.link);
        Engine::Application::SetPlatform(c.platform);
        // A new capture per row, opened after the platform is set, so a stray line is blamed on
        // the right row. It also shows that the desktop's empty link is a silent result, not an
        // error.
        Engine::LogCapture log;
        EXPECT_EQ(ConstSettings::GetUTMLink(c.alias, c.source, c.medium, c.campaign, c.bundle), c.link);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(ConstSettingsTest, ShortAliasLogsAnErrorAndGivesNoLink)
{
    // The length check applies before the platform matters: even the desktop, which otherwise
    // returns its empty link silently, logs the error here.
    for (auto platform : { RuntimePlatform::Android, RuntimePlatform::IOS, RuntimePlatform::Desktop }) {
        for (const char* alias : { "", "a" }) {
            SCOPED_TRACE(alias);
            Engine::Application::SetPlatform(platform);
            Engine::LogCapture log;
            EXPECT_EQ(ConstSettings::GetMarketURL(alias), "");
            EXPECT_EQ(ConstSettings::GetUTMLink(alias, "OpenSelf", "qev_referral", "", ""), "");
            // One error from each of the two calls. GetUTMLink reports a short alias once, not
            // twice.
            EXPECT_EQ(log.Count(marketError, Engine::LogLevel::Error), 2u);
        }
    }
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    // Two characters is the shortest alias accepted.
    EXPECT_EQ(ConstSettings::GetMarketURL("ab"), "market://details?id=ab");
}

TEST_F(ConstSettingsTest, ApplicationAliasOnIOSComesFromAMatchingStoreRecord)
{
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::Android), "com.qev.game");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::Editor), "com.qev.game");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::Desktop), "com.qev.game");
    // No provider is set yet. This and the three cases below, no record, a record for another
    // bundle and a matching record with an empty track id, all give an empty alias. Only a
    // matching bundle with an id yields 555.
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IOS), "");

    ConstSettings::SetStoreRecordProvider([] { return std::optional<ConstSettings::StoreRecordIds>(); });
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IOS), "");
    SetStoreRecord("com.qev.other", "555");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IOS), "");
    SetStoreRecord("com.qev.game", "");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IOS), "");
    SetStoreRecord("com.qev.game", "555");
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IOS), "555");

    Engine::Application::SetPlatform(RuntimePlatform::IOS);
    // Without an argument the current platform decides, so the result matches the explicit iOS
    // call above.
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "555");
}

TEST_F(ConstSettingsTest, ApplicationMarketURL)
{
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
        "market://details?id=com.qev.game&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqev_referral");

    // iOS names the app by its bundle identifier, not by the store id.
    Engine::Application::SetPlatform(RuntimePlatform::IOS);
    // The id 555 ends up in the host, the store address and isi, while ibi carries the bundle
    // identifier. Both are needed, which is why the record has to be in place before the link is
    // built.
    SetStoreRecord("com.qev.game", "555");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
        "https://id555.link.test/?link=https://store.test/us/app/id555&ibi=com.qev.game&isi=555"
        "&utm_source=OpenSelf&utm_medium=qev_referral&efr=1");

    Engine::Application::SetPlatform(RuntimePlatform::Desktop);
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
}

TEST_F(ConstSettingsTest, IOSWithoutStoreRecordGivesNoLinks)
{
    Engine::Application::SetPlatform(RuntimePlatform::IOS);
    Engine::LogCapture log;
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
    EXPECT_EQ(ConstSettings::GetMarketURL(ConstSettings::GetApplicationAlias()), "");
    // Asking for the alias is silent even when it is empty. The two errors come from
    // GetApplicationMarketURL and GetMarketURL, one each.
    EXPECT_EQ(log.Count(marketError, Engine::LogLevel::Error), 2u);
}

TEST_F(ConstSettingsTest, StorageIconPathCreatesTheFolder)
{
    fs::path persistent = _folder / "persistent";
    Engine::Application::SetPersistentDataPath(persistent.string());

    auto path = ConstSettings::GetStorageIconPath("com.a.b/x");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, persistent.string() + "/QEVPromo/com.a.b.png");
    EXPECT_TRUE(fs::is_directory(persistent / "QEVPromo"));
    // A second call finds the folder in place.
    EXPECT_EQ(ConstSettings::GetStorageIconPath("com.a.b"), path);
}

// The name is the alias up to its first "/", then ".png": it always names a file inside the
// folder, whatever the alias holds. Only an empty alias has no path.
TEST_F(ConstSettingsTest, StorageIconPathIsTheAliasUpToItsFirstSlashInsideTheFolder)
{
    fs::path persistent = _folder / "persistent";
    Engine::Application::SetPersistentDataPath(persistent.string());
    // Has to run before the cases below, which create the folder: an empty alias must return
    // before anything is written to disk.
    EXPECT_EQ(ConstSettings::GetStorageIconPath(""), std::nullopt);
    EXPECT_FALSE(fs::exists(persistent / "QEVPromo"));

    const std::string folder = persistent.string() + "/QEVPromo/";
    // The cut at the first slash leaves ".." from "../../etc/x", and adding ".png" makes "...png",
    // an ordinary file name and not a parent reference. "/x" has nothing before its slash, so only
    // ".png" remains. A backslash is no separator on POSIX systems and stays in the name.
    const struct {
        const char* alias;
        const char* file;
    } cases[] {
        { "..", "...png" },
        { "../../etc/x", "...png" },
        { "/x", ".png" },
        { ".hidden", ".hidden.png" },
        { "a\\..\\b", "a\\..\\b.png" },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.alias);
        auto path = ConstSettings::GetStorageIconPath(item.alias);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, folder + item.file);
        // The folder string ends in a slash, so its parent_path is the folder itself without that
        // slash, which is what the icon's parent must equal.
        EXPECT_EQ(fs::path(*path).parent_path(), fs::path(folder).parent_path());
    }
}

TEST_F(ConstSettingsTest, StorageIconFolderThatCannotBeCreatedIsLogged)
{
    fs::path persistent = _folder / "persistent";
    Engine::Application::SetPersistentDataPath(persistent.string());
    // A regular file with the folder's name makes creating the directory fail. An ofstream creates
    // no directories itself, so this works only if the persistent folder exists by now.
    std::ofstream(persistent / "QEVPromo") << "a file in the way";
    Engine::LogCapture log;

    EXPECT_EQ(ConstSettings::GetStorageIconPath("com.a.b"), std::nullopt);
    // The failure reaches the caller as an empty optional, not as a thrown exception, and is
    // logged once at Exception level.
    EXPECT_EQ(log.Count("Create storage icon", Engine::LogLevel::Exception), 1u);
}

} // namespace
