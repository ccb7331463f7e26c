#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "preferences-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _base = pattern;
        UseFolder(_base / "persistent");
    }

    void TearDown() override
    {
        Preferences::Reset();
        Application::Reset();
        std::error_code error;
        fs::remove_all(_base, error);
    }

    void UseFolder(const fs::path& folder)
    {
        Application::SetPersistentDataPath(folder.string());
        Preferences::Reset();
    }

    static std::string Read(const fs::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    static std::vector<std::string> Names(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path _base;
};

} // namespace

TEST_F(PreferencesTest, ValuesSurviveTheFile)
{
    Preferences::SetInt("money", 1250);
    Preferences::SetInt("lowest", INT32_MIN);
    Preferences::SetFloat("qevgroupvolumeMUSIC", 0.1f);
    Preferences::SetFloat("tiny", 1.17549435e-38f);
    Preferences::SetString("wheels", "3");
    Preferences::SetString("quoted", "say \"hi\"\n\xE2\x96\xBA");
    Preferences::SetString("empty", "");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveCount(), 1);

    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("money"));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("money"), 1250);
    EXPECT_EQ(Preferences::GetInt("lowest"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("qevgroupvolumeMUSIC"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(Preferences::GetString("wheels"), "3");
    EXPECT_EQ(Preferences::GetString("quoted"), "say \"hi\"\n\xE2\x96\xBA");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::SaveCount(), 0);

    nlohmann::json document = nlohmann::json::parse(Read(Preferences::FilePath()));
    EXPECT_EQ(document["format"], 1);
    EXPECT_EQ(document["values"]["money"], (nlohmann::json { { "type", "int" }, { "value", 1250 } }));
    EXPECT_EQ(document["values"]["wheels"]["type"], "string");
    EXPECT_EQ(document["values"]["tiny"]["type"], "float");
}

TEST_F(PreferencesTest, KeyOfAnotherTypeAnswersTheDefault)
{
    Preferences::SetInt("int", 5);
    Preferences::SetFloat("float", 2.5f);
    Preferences::SetString("string", "7");
    EXPECT_EQ(Preferences::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("float"), "");
    EXPECT_EQ(Preferences::GetInt("string", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("string", 9.0f), 9.0f);
    EXPECT_EQ(Preferences::GetInt("missing", 42), 42);

    // A new type replaces the old value.
    Preferences::SetString("int", "text");
    EXPECT_EQ(Preferences::GetInt("int", -1), -1);
    EXPECT_EQ(Preferences::GetString("int"), "text");
}

TEST_F(PreferencesTest, SavesOnlyWhenSomethingChanged)
{
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveCount(), 0);
    EXPECT_FALSE(fs::exists(Preferences::FilePath()));

    Preferences::SetInt("tutorial", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveCount(), 1);

    Preferences::SetInt("tutorial", 1); // same value: nothing to write
    Preferences::Save();
    EXPECT_EQ(Preferences::SaveCount(), 1);

    Preferences::SetInt("tutorial", 2);
    Preferences::Save();
    Preferences::DeleteKey("missing");
    Preferences::Save();
    Preferences::DeleteKey("tutorial");
    Preferences::Save();
    EXPECT_EQ(Preferences::SaveCount(), 3);

    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("tutorial"));
    EXPECT_EQ(Names(_base / "persistent"), std::vector<std::string> { "preferences.json" });
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideReportedAndKeptByteForByte)
{
    const std::string damaged[] = {
        "",
        "not json {",
        "[1, 2]",
        R"({"values": {}})",
        R"({"format": 2, "values": {}})",
        R"({"format": 1, "values": []})",
        R"({"format": 1, "values": {"money": 5}})",
        R"({"format": 1, "values": {"money": {"type": "int", "value": "5"}}})",
        R"({"format": 1, "values": {"money": {"type": "int", "value": 1.5}}})",
        R"({"format": 1, "values": {"money": {"type": "int", "value": 5000000000}}})",
        R"({"format": 1, "values": {"v": {"type": "float", "value": 1e300}}})",
        R"({"format": 1, "values": {"s": {"type": "string", "value": 3}}})",
        R"({"format": 1, "values": {"ok": {"type": "int", "value": 1}, "b": {"type": "bool", "value": true}}})",
    };
    const std::regex movedName(R"(preferences\.json\.damaged-\d{8}T\d{6})");
    int index = 0;
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        fs::path folder = _base / ("case" + std::to_string(index++));
        UseFolder(folder);
        std::ofstream(folder / "preferences.json", std::ios::binary) << content;

        LogCapture capture;
        Preferences::Load();
        EXPECT_FALSE(Preferences::HasKey("money"));
        EXPECT_FALSE(Preferences::HasKey("ok"));

        std::vector<std::string> names = Names(folder);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(std::regex_match(names[0], movedName)) << names[0];
        EXPECT_EQ(Read(folder / names[0]), content);
        EXPECT_EQ(capture.Count("Preferences: damaged file moved aside to " + (folder / names[0]).string(), LogLevel::Error), 1u);

        // The game goes on with empty preferences and a fresh file.
        Preferences::SetInt("money", 3);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Names(folder).size(), 2u);
    }
}

TEST_F(PreferencesTest, SecondDamagedFileDoesNotReplaceTheFirst)
{
    fs::path folder = _base / "persistent";
    std::ofstream(folder / "preferences.json") << "first";
    Preferences::Load();
    std::ofstream(folder / "preferences.json") << "second";
    Preferences::Load();

    std::vector<std::string> names = Names(folder);
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> contents { Read(folder / names[0]), Read(folder / names[1]) };
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string> { "first", "second" }));
}

TEST_F(PreferencesTest, DamagedFileThatCannotBeMovedAsideIsNeverSavedOver)
{
    // Every name it could be moved to is taken (for this second and the next two).
    fs::path folder = _base / "persistent";
    auto stamp = [](std::chrono::system_clock::time_point when) {
        std::time_t time = std::chrono::system_clock::to_time_t(when);
        std::tm parts {};
        ::gmtime_r(&time, &parts);
        char text[32] {};
        std::strftime(text, sizeof(text), "%Y%m%dT%H%M%S", &parts);
        return std::string(text);
    };
    auto now = std::chrono::system_clock::now();
    for (int second = 0; second < 3; ++second) {
        std::string name = "preferences.json.damaged-" + stamp(now + std::chrono::seconds(second));
        std::ofstream(folder / name) << "older";
        for (int suffix = 1; suffix < 1000; ++suffix)
            std::ofstream(folder / (name + "-" + std::to_string(suffix))) << "older";
    }
    std::ofstream(folder / "preferences.json") << "damaged";
    LogCapture log;
    Preferences::Load();
    EXPECT_EQ(log.Count("could not be moved aside", LogLevel::Error), 1u);

    Preferences::SetInt("money", 5);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Read(folder / "preferences.json"), "damaged");
    EXPECT_EQ(Preferences::GetInt("money"), 5) << "the values stay in memory";
    EXPECT_EQ(Names(folder).size(), 3u * 1000u + 1u) << "no older damaged file was replaced";
}

TEST_F(PreferencesTest, MissingFileGivesEmptyPreferencesSilently)
{
    Preferences::SetInt("stale", 1);
    LogCapture capture;
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("stale"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(Names(_base / "persistent").empty());
}

TEST_F(PreferencesTest, FailedSaveKeepsTheValuesAndReports)
{
    enum class Failure { FolderRemoved, FolderIsAFile };
    for (Failure failure : { Failure::FolderRemoved, Failure::FolderIsAFile }) {
        SCOPED_TRACE(static_cast<int>(failure));
        fs::path folder = _base / (failure == Failure::FolderRemoved ? "removed" : "file");
        UseFolder(folder);
        fs::remove_all(folder);
        if (failure == Failure::FolderIsAFile) {
            std::ofstream(folder) << "in the way";
        }

        Preferences::SetInt("money", 77);
        LogCapture capture;
        EXPECT_FALSE(Preferences::Save());
        EXPECT_EQ(capture.Count("Preferences: could not save " + Preferences::FilePath() + ": ", LogLevel::Error), 1u);
        EXPECT_EQ(Preferences::GetInt("money"), 77);
        EXPECT_EQ(Preferences::SaveCount(), 0);

        // Still unsaved: once the folder is back, the next save writes it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Preferences::SaveCount(), 1);
        EXPECT_EQ(Names(folder), std::vector<std::string> { "preferences.json" });
    }
}

TEST_F(PreferencesTest, FailedRenameLeavesNoTemporaryFile)
{
    fs::path folder = _base / "persistent";
    fs::create_directories(folder / "preferences.json"); // a folder where the file belongs
    fs::create_directories(folder / "preferences.json" / "keep");
    Preferences::SetString("stickers", "star");
    LogCapture capture;
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(capture.Count("Preferences: could not save", LogLevel::Error), 1u);
    EXPECT_EQ(Names(folder), std::vector<std::string> { "preferences.json" });
    EXPECT_TRUE(fs::exists(folder / "preferences.json" / "keep"));
}

TEST_F(PreferencesTest, ValueThatJsonCannotHoldIsRefused)
{
    Preferences::SetFloat("volume", 0.5f);
    LogCapture capture;
    Preferences::SetFloat("volume", std::nanf(""));
    Preferences::SetFloat("speed", INFINITY);
    EXPECT_EQ(capture.Count("Preferences: SetFloat", LogLevel::Warning), 2u);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(Preferences::HasKey("speed"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
}

TEST_F(PreferencesTest, TextThatJsonCannotHoldIsRefusedAndSavingGoesOn)
{
    Preferences::SetString("name", "Ann");
    LogCapture capture;
    Preferences::SetString("name", "\xFF\xFE"); // not UTF-8
    Preferences::SetString("cut", "\xE2\x96"); // a character cut in half
    Preferences::SetInt("\xC3", 1); // a key cut in half
    EXPECT_EQ(capture.Count("Preferences: SetString(", LogLevel::Warning), 2u);
    EXPECT_EQ(capture.Count("Preferences: a key that is not UTF-8 text is ignored", LogLevel::Warning), 1u);
    EXPECT_EQ(Preferences::GetString("name"), "Ann");
    EXPECT_FALSE(Preferences::HasKey("cut"));
    EXPECT_FALSE(Preferences::HasKey("\xC3"));

    Preferences::SetInt("money", 9);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_EQ(Preferences::GetString("name"), "Ann");
    EXPECT_EQ(Preferences::GetInt("money"), 9);
}

TEST_F(PreferencesTest, ResetEmptiesMemoryButLeavesTheFile)
{
    Preferences::SetInt("number_game", 4);
    Preferences::Save();
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("number_game"));
    EXPECT_EQ(Preferences::SaveCount(), 0);
    EXPECT_TRUE(fs::exists(Preferences::FilePath()));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("number_game"), 4);

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("number_game"));
    Preferences::Save();
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("number_game"));
}
