/*
 * Exercises text lookup against a temporary directory tree, and template lookup against a registry
 * held in memory. The fixture points the process-wide resource root at a folder one level below
 * the temporary directory, which leaves room for a file outside the root. Tests write files
 * beneath that root and load them by relative name. Afterwards the former root is restored and the
 * templates are cleared, because both outlive a single test.
 */
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the trailing XXXXXX in place, so the pattern has to be a writable
        // string that ends with them.
        std::string pattern = (fs::temp_directory_path() / "resources-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _base = pattern;
        fs::create_directories(_base / "root");
        // Must be read before SetRoot replaces it, since TearDown puts it back.
        _previousRoot = Resources::Root();
        Resources::SetRoot((_base / "root").string());
    }

    void TearDown() override
    {
        Resources::SetRoot(_previousRoot);
        Resources::ClearTemplates();
        fs::remove_all(_base);
    }

    void Write(const std::string& relative, const std::string& text)
    {
        fs::path file = _base / "root" / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a test loads it.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path _base;
    std::string _previousRoot;
};

} // namespace

TEST_F(ResourcesTest, ExtensionsAreTriedInOrder)
{
    struct Case {
        std::vector<std::string> present;
        std::string expected;
    };
    // Files are listed in another order than the lookup's, so creation order cannot explain the
    // result.
    const Case cases[] = {
        { { ".json", ".xml", ".csv", ".txt" }, ".json" },
        { { ".txt", ".csv", ".xml" }, ".xml" },
        { { ".txt", ".csv" }, ".csv" },
        { { ".txt" }, ".txt" },
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets its own name; otherwise the .json of case0 would win in the later cases
        // too.
        std::string name = "tables/case" + std::to_string(index++);
        for (const std::string& extension : c.present) {
            Write(name + extension, "from " + extension);
        }
        std::optional<std::string> text = Resources::LoadText(name);
        ASSERT_TRUE(text.has_value()) << name;
        EXPECT_EQ(*text, "from " + c.expected) << name;
    }
}

TEST_F(ResourcesTest, PathWithAnExtensionIsReadAsGiven)
{
    Write("Settings.xml", "<xml/>");
    // Without an extension this .json would be preferred; naming Settings.xml has to bypass that
    // order.
    Write("Settings.json", "{}");
    EXPECT_EQ(Resources::LoadText("Settings.xml"), "<xml/>");
    Write("v1..2/Lang.txt", "dots inside a name are no parent segment");
    EXPECT_EQ(Resources::LoadText("v1..2/Lang"), "dots inside a name are no parent segment");
}

TEST_F(ResourcesTest, MissingResourceAnswersNullQuietly)
{
    // A directory whose name matches a tried extension must count as missing, not as a readable
    // file.
    fs::create_directories(_base / "root" / "folder.json");
    LogCapture capture;
    EXPECT_FALSE(Resources::LoadText("Nothing").has_value());
    EXPECT_FALSE(Resources::LoadText("Nothing.json").has_value());
    EXPECT_FALSE(Resources::LoadText("folder").has_value());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused)
{
    std::ofstream(_base / "secret.json") << "outside";
    std::ofstream(_base / "root" / "inside.json") << "inside";
    // Refusal goes by the form of the path: "sub/.." stays within the root and "sub\\inside" has
    // no parent segment, yet both are refused.
    const char* refused[] = { "../secret", "../secret.json", "sub/../../secret", "..", "sub/..", "/etc/passwd",
        "..\\secret", "sub\\inside", "" };
    for (const char* path : refused) {
        // A fresh capture for each path ties the single expected warning to that path.
        LogCapture capture;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_EQ(capture.Count("Resources: refused", LogLevel::Warning), 1u) << path;
    }
    EXPECT_EQ(Resources::LoadText("./inside"), "inside");
}

TEST_F(ResourcesTest, TemplatesAreFoundByPathUntilRemoved)
{
    Resources::RegisterTemplate("FadeScreen", Template { "FadeScreen", [](SceneObject&) { } });
    Resources::RegisterTemplate("WarningPanel", Template { "WarningPanel", [](SceneObject&) { } });
    const Template* fade = Resources::LoadTemplate("FadeScreen");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->name, "FadeScreen");
    EXPECT_EQ(Resources::LoadTemplate("ServiceMessage"), nullptr);

    Resources::UnregisterTemplate("FadeScreen");
    EXPECT_EQ(Resources::LoadTemplate("FadeScreen"), nullptr);
    EXPECT_NE(Resources::LoadTemplate("WarningPanel"), nullptr);
    Resources::ClearTemplates();
    EXPECT_EQ(Resources::LoadTemplate("WarningPanel"), nullptr);

    LogCapture capture;
    // A template without a build function is not registered and leaves one warning.
    Resources::RegisterTemplate("Empty", Template { "Empty", nullptr });
    EXPECT_EQ(Resources::LoadTemplate("Empty"), nullptr);
    EXPECT_EQ(capture.Count("Empty", LogLevel::Warning), 1u);
}
