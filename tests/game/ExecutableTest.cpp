// The built executable, run as a child process: signals, resources beside the binary, the data
// folder and the seed, as a user or a phone's system meets them.
#include "tests/game/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Gives each test a new temporary folder that is also the child's working folder, so a relative
// path that the game wrongly used would show up in there and go with it.
class ExecutableTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable string, and the folder's
        // name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "dorlobus-executable-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    // Reads the bytes unchanged. A file that cannot be opened gives an empty text, not an error,
    // so check first that it exists where that matters.
    static std::string Read(const fs::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    // The options of a run with these arguments, started in the test's folder.
    ChildProcess::Options Run(std::vector<std::string> arguments) const
    {
        ChildProcess::Options options;
        options.arguments = std::move(arguments);
        options.workingFolder = _folder;
        return options;
    }

    fs::path _folder;
};

TEST_F(ExecutableTest, SigtermAndSigintEndTheRunThroughTheQuitPathWithExitZero)
{
    // Both rounds use the same data folder, so the second run starts on what the first one left.
    for (int signal : { SIGTERM, SIGINT }) {
        SCOPED_TRACE(strsignal(signal));
        // Real-time frames and no time limit: only the signal ends this run.
        ChildProcess game(Run({ "--data", (_folder / "data").string() }));
        // Wait for the end of start-up: a signal that came before the game handles it would kill
        // the process by default action.
        ASSERT_TRUE(game.ReadUntil("Start-up done in scene InitScene")) << game.Output();
        game.Signal(signal);
        // Wait reads the output to its end before it collects the status, so the log checks below
        // see the closing lines too.
        std::optional<int> status = game.Wait();
        ASSERT_TRUE(status.has_value()) << "the game did not end: " << game.Output();
        EXPECT_FALSE(WIFSIGNALED(*status)) << "killed by the signal: " << game.Output();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.Output();
        EXPECT_NE(game.Output().find("QEV Game ► Quit signal received"), std::string::npos) << game.Output();
        EXPECT_NE(game.Output().find("QEV Game ► Stopped after"), std::string::npos) << game.Output();
    }
}

// Compares the contents as well, so an outdated copy beside the executable fails just as a missing
// one does.
TEST_F(ExecutableTest, TheBuildPutsTheResourcesBesideTheExecutable)
{
    const fs::path root = SourceRoot();
    fs::path copied = fs::path(DORLOBUS_EXECUTABLE).parent_path() / "resources" / "ProjectSettings.json";
    ASSERT_TRUE(fs::exists(copied));
    EXPECT_EQ(Read(copied), Read(root / "game" / "resources" / "ProjectSettings.json"));
}

TEST_F(ExecutableTest, TheResourcesAreReadFromBesideTheExecutableWhereverItRuns)
{
    // A copy of the binary with resources of its own, run from another folder: it reads those,
    // not the source tree's.
    fs::create_directories(_folder / "bin" / "resources");
    fs::create_directories(_folder / "elsewhere");
    fs::copy_file(DORLOBUS_EXECUTABLE, _folder / "bin" / "dorlobus");
    // Damaged on purpose: the message about defaults, expected below, shows that this file was
    // read. The temporary stream closes at the end of the statement, so the text is on disk before
    // the child starts.
    std::ofstream(_folder / "bin" / "resources" / "ProjectSettings.json") << "{ not a record";
    ChildProcess::Options options = Run({ "--seconds", "0.05", "--fast", "--data", (_folder / "data").string() });
    // This folder has no resources, so a lookup relative to the working folder would not find the
    // damaged file.
    options.workingFolder = _folder / "elsewhere";
    options.executable = (_folder / "bin" / "dorlobus").string();
    ChildProcess game(options);
    EXPECT_EQ(game.WaitForExitCode(), 0) << game.Output();
    EXPECT_NE(game.Output().find("QEVSettings: ProjectSettings is damaged, using defaults"), std::string::npos)
        << game.Output();
}

TEST_F(ExecutableTest, AnUnusableDataFolderIsRefusedWithExitTwo)
{
    std::ofstream(_folder / "a-file") << "in the way";
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::vector<std::string> setEnvironment;
        std::vector<std::string> unsetEnvironment;
        std::string error;
    };
    // Each error is searched for as a part of the output, so a row may stop early: the text after
    // "cannot create the data folder" ends at the colon, before the reason, which can differ
    // between systems.
    const Case cases[] = {
        { "empty", { "--data", "" }, {}, {}, "dorlobus: --data needs a folder, got an empty name" },
        { "a file", { "--data", (_folder / "a-file").string() }, {}, {},
            "dorlobus: the data folder \"" + (_folder / "a-file").string() + "\" is not a folder" },
        { "under a file", { "--data", (_folder / "a-file" / "data").string() }, {}, {},
            "dorlobus: cannot create the data folder \"" + (_folder / "a-file" / "data").string() + "\": " },
        { "no home", {}, {}, { "HOME", "XDG_DATA_HOME" },
            "dorlobus: there is no home folder (HOME is not an absolute path) to keep the game's data in: give a "
            "folder with --data DIR" },
        { "relative XDG_DATA_HOME and no home", {}, { "XDG_DATA_HOME=relative" }, { "HOME" },
            "dorlobus: there is no home folder" },
        { "empty script name", { "--script", "" }, {}, {}, "dorlobus: --script needs a file, got an empty name" },
        { "a folder as script", { "--script", _folder.string() }, {}, {}, "the script is not a regular file" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildProcess::Options options = Run(c.arguments);
        // Should a bad folder be accepted, the run ends at once with another exit code instead of
        // running into the time-out. Added at the end, these arguments do not part an option from
        // its value.
        options.arguments.insert(options.arguments.end(), { "--seconds", "0", "--fast" });
        options.setEnvironment = c.setEnvironment;
        options.unsetEnvironment = c.unsetEnvironment;
        ChildProcess game(options);
        // ChildProcess itself uses 126 and 127 when the folder change or the start fails, so a 2
        // comes from the game.
        EXPECT_EQ(game.WaitForExitCode(), 2) << game.Output();
        EXPECT_NE(game.Output().find(c.error), std::string::npos) << game.Output();
        EXPECT_EQ(game.Output().find("starting on"), std::string::npos) << "the game did not start";
    }
    // A relative path would resolve against the child's working folder, which is _folder, hence
    // the place to look.
    EXPECT_FALSE(fs::exists(_folder / "relative")) << "a relative XDG_DATA_HOME is ignored";
}

TEST_F(ExecutableTest, TheDefaultDataFolderFollowsAnAbsoluteXdgDataHomeElseTheHomeFolder)
{
    struct Case {
        std::string xdg;
        fs::path expected;
    };
    // An empty XDG_DATA_HOME counts as unset, and a relative one is passed over; both lead to
    // .local/share under HOME.
    const Case cases[] = {
        { "XDG_DATA_HOME=" + (_folder / "xdg").string(), _folder / "xdg" / "dorlobus" },
        { "XDG_DATA_HOME=relative", _folder / "home" / ".local" / "share" / "dorlobus" },
        { "XDG_DATA_HOME=", _folder / "home" / ".local" / "share" / "dorlobus" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg);
        ChildProcess::Options options = Run({ "--seconds", "0", "--fast" });
        // HOME is set in every case, so the fallback lands in the test folder and not in the real
        // home of whoever runs the tests.
        options.setEnvironment = { c.xdg, "HOME=" + (_folder / "home").string() };
        ChildProcess game(options);
        EXPECT_EQ(game.WaitForExitCode(), 0) << game.Output();
        EXPECT_TRUE(fs::is_directory(c.expected / "cache")) << c.expected;
        // The last two cases expect the same folder: without the removal, the third would pass on
        // what the second left behind.
        fs::remove_all(c.expected);
    }
    EXPECT_FALSE(fs::exists(_folder / "relative"));
}

TEST_F(ExecutableTest, ARunWithoutASeedLogsTheSeedItDrewAndTheSeedReplaysIt)
{
    // Captures the seed twice, as drawn and as the log offers it for replay, so that the two can
    // be compared.
    const std::regex seedLine(R"(QEV Game ► Random seed (\d+) \(drawn from entropy; replay with --seed (\d+)\))");
    std::vector<std::string> seeds;
    for (int run = 0; run < 2; ++run) {
        ChildProcess game(Run({ "--seconds", "0", "--fast", "--data", (_folder / "data").string() }));
        EXPECT_EQ(game.WaitForExitCode(), 0) << game.Output();
        std::smatch match;
        // The match points into the output that game owns, so the seed is copied into seeds before
        // game goes out of scope.
        ASSERT_TRUE(std::regex_search(game.Output(), match, seedLine)) << game.Output();
        EXPECT_EQ(match[1], match[2]);
        seeds.push_back(match[1]);
    }
    EXPECT_NE(seeds[0], seeds[1]) << "each run draws its own seed";

    // Passing back a seed just drawn shows that --seed accepts what the game itself logs; the
    // message then names the option as its source, not entropy.
    ChildProcess replay(Run({ "--seconds", "0", "--fast", "--data", (_folder / "data").string(), "--seed", seeds[0] }));
    EXPECT_EQ(replay.WaitForExitCode(), 0) << replay.Output();
    EXPECT_NE(replay.Output().find("QEV Game ► Random seed " + seeds[0] + " (from --seed)"), std::string::npos)
        << replay.Output();
}

} // namespace
