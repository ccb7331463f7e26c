// The scripted ride as CI runs it: the executable started in "Runner" with the script under
// tests/game/scripts drives, changes strips with the buttons, runs into the barricade, confirms
// the warning panel, has the ride handed back and quits with exit 0; the log shows every state of
// the game flow on the way.
#include "tests/game/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path SourceRoot()
{
    const char* source = std::getenv("DORLOBUS_SOURCE_DIR");
    return source ? fs::path(source) : fs::path(__FILE__).parent_path() / "../..";
}

TEST(RideScriptRun, TheCrashScriptPlaysEveryStateOfTheHandOverAndExitsWithZero)
{
    std::string pattern = (fs::temp_directory_path() / "dorlobus-ride-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;

    ChildProcess::Options options;
    options.arguments = { "--fast", "--scene", "Runner", "--seed", "1", "--data", (folder / "data").string(), "--script",
        (SourceRoot() / "tests" / "game" / "scripts" / "ride-crash.script").string() };
    options.workingFolder = folder;
    ChildProcess game(options);
    EXPECT_EQ(game.WaitForExitCode(), 0) << game.Output();

    // In this order, each once.
    const std::vector<std::string> lines {
        "QEV Game ► GameController: state Runner",
        "QEV Game ► GameController: crash Body on Road2",
        "QEV Game ► GameController: hand-over to HoodRepare",
        "QEV Game ► GameController: state HoodRepare",
        "QEV Game ► Mini-game placeholder HoodRepare: done",
        "QEV Game ► GameController: hand-over to Runner",
        "QEV Game ► GameController: state Runner",
        "QEV Game ► Stopped after",
    };
    const std::string& log = game.Output();
    size_t from = 0;
    for (const std::string& line : lines) {
        const size_t at = log.find(line, from);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        from = at + line.size();
    }
    EXPECT_EQ(log.find("GameController: state", from), std::string::npos) << log;
    EXPECT_EQ(log.find("[EXCEPTION] QEV Game"), std::string::npos) << log;

    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
