/*
 * Checks how the preferences store keeps typed values in memory and writes them to a JSON file in
 * the persistent data folder. The fixture points the static store at a fresh temporary folder for
 * each test; tests then change values, save, load, and look at the file, the folder listing, the
 * captured log and the save count. Beyond the plain round trip they cover damaged files, failed
 * saves, values JSON cannot hold, and several processes working on one folder. Because the store
 * is static, it has to be reset whenever the folder changes, or values of one test would reach the
 * next.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "preferences-test-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so the pattern holds the
        // real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _base = pattern;
        UseFolder(_base / "persistent");
    }

    void TearDown() override
    {
        Preferences::Reset();
        Application::Reset();
        // With an error code remove_all does not throw, so a failed cleanup cannot turn into a
        // test failure.
        std::error_code error;
        fs::remove_all(_base, error);
    }

    // Points the store at another folder and drops what it held for the previous one. Tests write
    // files into the folder right after this call without creating it, so they depend on it
    // existing by then.
    void UseFolder(const fs::path& folder)
    {
        Application::SetPersistentDataPath(folder.string());
        Preferences::Reset();
    }

    // Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
    // empty string instead of an error.
    static std::string Read(const fs::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    // The files of the folder, without the lock file that every save and load leaves.
    static std::vector<std::string> Names(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != "preferences.lock")
                names.push_back(entry.path().filename().string());
        }
        // The order of directory iteration is unspecified; sorting lets tests compare whole lists
        // and use fixed indexes.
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
    // The smallest normal float: it comes back equal only if enough digits are written. The exact
    // comparisons below depend on the same thing for 0.1f.
    Preferences::SetFloat("tiny", 1.17549435e-38f);
    // A text that looks like a number must come back as a text, which is why the file stores a
    // type beside each value.
    Preferences::SetString("wheels", "3");
    Preferences::SetString("quoted", "say \"hi\"\n\xE2\x96\xBA");
    Preferences::SetString("empty", "");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::SaveCount(), 1);

    Preferences::Reset();
    // Proves that the reset emptied the memory, so the values checked after the load can only come
    // from the file.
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
    // Values are not converted between types: the stored 5 is not read as 5.0, nor the text "7" as
    // 7. The caller's default comes back, just as for a missing key.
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
    // Saving with nothing changed counts as success, yet creates no file and leaves the save count
    // alone.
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
    // One write for the value 1, one for the value 2 and one for the deletion. Setting an equal
    // value and deleting a missing key add none.
    EXPECT_EQ(Preferences::SaveCount(), 3);

    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("tutorial"));
    EXPECT_EQ(Names(_base / "persistent"), std::vector<std::string> { "preferences.json" });
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideReportedWithItsReasonAndKeptByteForByte)
{
    struct Case {
        std::string content;
        std::string reason;
    };
    // Each content breaks one rule, from the document as a whole down to a single entry.
    // 5000000000 is a valid JSON integer above the 32-bit maximum of 2147483647, and 1e300 fits a
    // double but not a float. The entry "ok" is valid beside a bad one, and the last key holds an
    // escape character that the report must show in escaped form.
    const Case cases[] = {
        { "", "parse_error: " },
        { "not json {", "parse_error: " },
        { "[1, 2]", "the document is not an object" },
        { R"({"values": {}})", "\"format\" is not 1" },
        { R"({"format": 2, "values": {}})", "\"format\" is not 1" },
        { R"({"format": 1, "values": []})", "\"values\" is not an object" },
        { R"({"format": 1, "values": {"money": 5}})", "the entry \"money\" is not an object" },
        { R"({"format": 1, "values": {"money": {"type": "int"}}})", "the entry \"money\" has no \"type\" text or no \"value\"" },
        { R"({"format": 1, "values": {"money": {"type": "int", "value": "5"}}})", "the entry \"money\" is not a 32-bit integer" },
        { R"({"format": 1, "values": {"money": {"type": "int", "value": 1.5}}})", "the entry \"money\" is not a 32-bit integer" },
        { R"({"format": 1, "values": {"money": {"type": "int", "value": 5000000000}}})", "the entry \"money\" is not a 32-bit integer" },
        { R"({"format": 1, "values": {"v": {"type": "float", "value": 1e300}}})", "the entry \"v\" is not a float" },
        { R"({"format": 1, "values": {"s": {"type": "string", "value": 3}}})", "the entry \"s\" is not a text" },
        { R"({"format": 1, "values": {"ok": {"type": "int", "value": 1}, "b": {"type": "bool", "value": true}}})",
            "the entry \"b\" has the unknown type \"bool\"" },
        { "{\"format\": 1, \"values\": {\"a\\u001b[2J\": 5}}", "the entry \"a\\u001b[2J\" is not an object" },
    };
    // Date and time with no suffix: every case has its own folder, so the first name tried is
    // free.
    const std::regex movedName(R"(preferences\.json\.damaged-\d{8}T\d{6})");
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        fs::path folder = _base / ("case" + std::to_string(index++));
        UseFolder(folder);
        std::ofstream(folder / "preferences.json", std::ios::binary) << c.content;

        // A new capture for each case, so the counts of 1 below cover this load alone.
        LogCapture capture;
        Preferences::Load();
        EXPECT_FALSE(Preferences::HasKey("money"));
        // One bad entry rejects the whole file; its valid entries are not loaded either.
        EXPECT_FALSE(Preferences::HasKey("ok"));

        std::vector<std::string> names = Names(folder);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(std::regex_match(names[0], movedName)) << names[0];
        EXPECT_EQ(Read(folder / names[0]), c.content);
        std::string report = "Preferences: damaged file " + (folder / "preferences.json").string() + " (";
        EXPECT_EQ(capture.Count(report + c.reason, LogLevel::Error), 1u);
        EXPECT_EQ(capture.Count(") moved aside to " + (folder / names[0]).string(), LogLevel::Error), 1u);

        // The game goes on with empty preferences and a fresh file.
        Preferences::SetInt("money", 3);
        EXPECT_TRUE(Preferences::Save());
        // The damaged copy and the newly saved file.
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
    // Both loads may fall within the same second, so the test compares the contents and expects
    // nothing of the names beyond their being different.
    std::vector<std::string> contents { Read(folder / names[0]), Read(folder / names[1]) };
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string> { "first", "second" }));
}

TEST_F(PreferencesTest, DamagedFileThatCannotBeMovedAsideIsNeverSavedOver)
{
    // Every name it could be moved to is taken (for this second and the next two).
    fs::path folder = _base / "persistent";
    // Builds the same UTC time stamp that the damaged file's name carries, so that the test can
    // occupy those names in advance.
    auto stamp = [](std::chrono::system_clock::time_point when) {
        std::time_t time = std::chrono::system_clock::to_time_t(when);
        std::tm parts {};
        ::gmtime_r(&time, &parts);
        char text[32] {};
        std::strftime(text, sizeof(text), "%Y%m%dT%H%M%S", &parts);
        return std::string(text);
    };
    auto now = std::chrono::system_clock::now();
    // For each second this takes the plain name and the suffixes 1 to 999, which makes 1000 files.
    // Three seconds are covered because the clock moves on while the files are created; the load
    // has to happen within that span for the test to hold.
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
    // Saving now would destroy the only copy of the damaged content, so the store refuses while
    // the file is still in place.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Read(folder / "preferences.json"), "damaged");
    EXPECT_EQ(Preferences::GetInt("money"), 5) << "the values stay in memory";
    // The 3000 older files plus the damaged one, still under its own name.
    EXPECT_EQ(Names(folder).size(), 3u * 1000u + 1u) << "no older damaged file was replaced";
}

TEST_F(PreferencesTest, MissingFileGivesEmptyPreferencesSilently)
{
    // A load replaces what is in memory even when there is no file, so this unsaved value has to
    // disappear.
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
        // Removed only after UseFolder, so that the folder is gone at the moment of the save. The
        // save must report this and not create the folder again.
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
        // Succeeds with no further change to a value: a failed save must leave the store marked as
        // changed, or this call would have nothing to write.
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Preferences::SaveCount(), 1);
        EXPECT_EQ(Names(folder), std::vector<std::string> { "preferences.json" });
    }
}

TEST_F(PreferencesTest, FailedRenameLeavesNoTemporaryFile)
{
    fs::path folder = _base / "persistent";
    // A file cannot be renamed over a directory, so the save gets as far as its last step and
    // fails there. The inner folder shows that the obstacle was not cleared away.
    fs::create_directories(folder / "preferences.json"); // a folder where the file belongs
    fs::create_directories(folder / "preferences.json" / "keep");
    Preferences::SetString("stickers", "star");
    LogCapture capture;
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(capture.Count("Preferences: could not save", LogLevel::Error), 1u);
    // The listing holds just the obstacle, so the temporary file was removed after the failed
    // rename.
    EXPECT_EQ(Names(folder), std::vector<std::string> { "preferences.json" });
    EXPECT_TRUE(fs::exists(folder / "preferences.json" / "keep"));
}

TEST_F(PreferencesTest, ValueThatJsonCannotHoldIsRefused)
{
    Preferences::SetFloat("volume", 0.5f);
    LogCapture capture;
    // JSON has no notation for NaN or infinity. A refused value leaves the key as it was: "volume"
    // keeps 0.5 and "speed" is never created.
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
    // JSON text has to be valid Unicode, and the JSON library by default throws when it writes a
    // string that is not UTF-8. Refusing such text when it is set keeps one bad value from
    // blocking every later save.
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
    // DeleteAll changes memory only; this save carries the deletion to the file, so the load after
    // it finds nothing.
    Preferences::Save();
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("number_game"));
}

TEST_F(PreferencesTest, SaveReplacesTheFileAtOnceSoAHardLinkKeepsTheOldBytes)
{
    Preferences::SetInt("money", 1);
    ASSERT_TRUE(Preferences::Save());
    fs::path old = _base / "old-preferences.json";
    // The link is a second name for the same file data. Writing in place would change what both
    // names show, while renaming a new file over the path leaves the old data to the link.
    fs::create_hard_link(Preferences::FilePath(), old);
    std::string before = Read(old);

    Preferences::SetInt("money", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Read(old), before) << "the old file was written in place";
    EXPECT_NE(Read(Preferences::FilePath()), before);
    EXPECT_EQ(Names(_base / "persistent"), std::vector<std::string> { "preferences.json" });
}

TEST_F(PreferencesTest, ThingsAtTemporaryNamesAreNeitherFollowedNorWaitedFor)
{
    fs::path folder = _base / "persistent";
    std::string path = Preferences::FilePath();
    // Temporary names consist of the path, the process id and a counter. The entries below occupy
    // the counters 0 to 3, so the save has to go past all of them.
    std::string numbered = path + ".tmp-" + std::to_string(::getpid()) + "-";
    fs::path victim = _base / "victim";
    std::ofstream(victim) << "untouched";
    // The fixed name of older builds, and the first names a save of this process tries.
    fs::create_symlink(victim, path + ".tmp");
    fs::create_symlink(victim, numbered + "0");
    // Opening a FIFO for writing blocks until a reader appears, so a save that opened this one
    // would hang.
    ASSERT_EQ(::mkfifo((numbered + "1").c_str(), 0600), 0);
    // A link to nothing: opening it with permission to create would make the file "nowhere"
    // outside the folder.
    fs::create_symlink(_base / "nowhere", numbered + "2");
    std::ofstream(numbered + "3") << "another save's file";
    ASSERT_EQ(::mkfifo((path + ".tmp-fifo").c_str(), 0600), 0);

    Preferences::SetString("wheels", "4");
    // Runs on another thread so that a hanging save shows up as a timeout and does not stop the
    // whole test run.
    std::future<bool> saved = std::async(std::launch::async, [] { return Preferences::Save(); });
    if (saved.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the save blocks on a FIFO";
        // Lets a writer that opened a FIFO go, so that the test can end.
        for (const std::string& fifo : { numbered + "1", path + ".tmp-fifo" }) {
            int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            // The reader stays open for a moment, because the blocked writer needs time to
            // complete its own open.
            saved.wait_for(std::chrono::milliseconds(200));
            ::close(reader);
        }
    }
    EXPECT_TRUE(saved.get());
    EXPECT_EQ(Read(victim), "untouched");
    EXPECT_TRUE(fs::is_symlink(path + ".tmp"));
    EXPECT_TRUE(fs::is_symlink(numbered + "0"));
    EXPECT_TRUE(fs::is_fifo(numbered + "1"));
    EXPECT_EQ(Read(numbered + "3"), "another save's file");
    // symlink_status does not follow links, so a link in place of the saved file would fail here.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    Preferences::Load();
    EXPECT_EQ(Preferences::GetString("wheels"), "4");
    // The six planted entries and preferences.json make seven.
    EXPECT_EQ(Names(folder).size(), 7u) << "no temporary file is left behind";
}

TEST_F(PreferencesTest, TwoProcessesSavingToOneFolderNeverTearTheFile)
{
    // Two writers save different, long contents over and over; the parent reads the file all
    // the while. Every read must be one writer's whole document.
    Preferences::SetInt("writer", 0);
    // Gives the parent a complete file to read before either writer has saved. It has writer 0 and
    // no padding, so the loop below skips the padding check for it.
    ASSERT_TRUE(Preferences::Save());
    pid_t writers[2] {};
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = ::fork();
        ASSERT_GE(writers[writer], 0);
        if (writers[writer] == 0) {
            bool ok = true;
            for (int round = 0; round < 150 && ok; ++round) {
                Preferences::SetInt("writer", writer + 1);
                Preferences::SetInt("round", round);
                // Writer 1 saves 2000 times "a" and writer 2 saves 5000 times "b". With different
                // lengths and letters, a mixture of the two documents cannot pass for either one.
                Preferences::SetString("padding", std::string(static_cast<size_t>(2000 + 3000 * writer), 'a' + writer));
                ok = Preferences::Save();
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    int reads = 0;
    int torn = 0;
    // Collects writers that have ended, without blocking, and reports whether both are done. A
    // collected id is set to 0 so that it is not waited for again; waitpid would fail for it, and
    // the loop would never end.
    auto finished = [&] {
        for (pid_t& pid : writers) {
            if (pid > 0) {
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
                    pid = 0;
                }
            }
        }
        return writers[0] == 0 && writers[1] == 0;
    };
    while (!finished()) {
        std::string text = Read(Preferences::FilePath());
        ++reads;
        // With exceptions turned off, broken text gives a discarded document, which is counted as
        // torn and does not end the test.
        nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded() || !document.contains("values")) {
            ++torn;
            continue;
        }
        int writer = document["values"]["writer"]["value"];
        if (writer > 0) {
            std::string padding = document["values"]["padding"]["value"];
            if (padding != std::string(static_cast<size_t>(2000 + 3000 * (writer - 1)), 'a' + (writer - 1)))
                ++torn;
        }
    }
    EXPECT_EQ(torn, 0) << "in " << reads << " reads";
    Preferences::Load();
    EXPECT_GT(Preferences::GetInt("writer"), 0);
    // Both writers end with round 149 and every save writes the whole document, so the last round
    // is the same whichever writer finished later.
    EXPECT_EQ(Preferences::GetInt("round"), 149);
}

TEST_F(PreferencesTest, ASaveWaitsForAnotherProcessOnTheFolderThenRefusesWithAClearError)
{
    // Another open file description on the lock file stands in for another process.
    int other = ::open((_base / "persistent" / "preferences.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    // Released after a moment: the save waits for it, then writes.
    Preferences::SetInt("money", 1);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::flock(other, LOCK_UN);
    });
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Preferences::Save());
    // The releasing thread may begin its 300 ms sleep before the start time is taken, so the limit
    // is 250 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    release.join();

    // Never released: the save gives up, says why, and keeps the values for a later save.
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    // The value has to change, since a save with nothing to write would succeed without showing
    // that it gives up on the lock.
    Preferences::SetInt("money", 2);
    LogCapture capture;
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(capture.Count("Preferences: could not save " + Preferences::FilePath()
                      + ": the folder is locked by another process (waited 5 s)",
                  LogLevel::Error),
        1u);
    ::close(other);
    // Closing the descriptor dropped its lock. The value 2 was kept as unsaved, so this save
    // writes it and the load reads it back.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("money"), 2);
}
