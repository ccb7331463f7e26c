// The scripted ride as CI runs it: the executable started in "Runner" with a script under
// tests/game/scripts, exit 0, and the log showing every state of the game flow on the way, in
// order. The crash script drives, changes strips with the buttons, runs into the barricade,
// confirms the warning panel and has the ride handed back.
#include "tests/game/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ScriptedRide {
    const char* script;
    std::vector<std::string> lines; // in this order, and no other state change after the last
};

TEST(RideScriptRun, EachScriptedRidePlaysEveryStateOfItsHandOverAndExitsWithZero)
{
    const ScriptedRide rides[] {
        { "ride-crash.script",
            {
                "QEV Game ► GameController: state Runner",
                "QEV Game ► GameController: crash Body on Road2",
                "QEV Game ► GameController: hand-over to HoodRepare",
                "QEV Game ► GameController: state HoodRepare",
                "QEV Game ► Mini-game placeholder HoodRepare: done",
                "QEV Game ► GameController: hand-over to Runner",
                "QEV Game ► GameController: state Runner",
                "QEV Game ► Stopped after",
            } },
    };
    for (const ScriptedRide& ride : rides) {
        SCOPED_TRACE(ride.script);
        std::string pattern = (fs::temp_directory_path() / "dorlobus-ride-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        const fs::path folder = pattern;

        ChildProcess::Options options;
        options.arguments = { "--fast", "--scene", "Runner", "--seed", "1", "--data", (folder / "data").string(),
            "--script", (SourceRoot() / "tests" / "game" / "scripts" / ride.script).string() };
        options.workingFolder = folder;
        ChildProcess game(options);
        EXPECT_EQ(game.WaitForExitCode(), 0) << game.Output();

        const std::string& log = game.Output();
        size_t from = 0;
        ASSERT_TRUE(LogHasInOrder(log, ride.lines, &from));
        EXPECT_EQ(log.find("GameController: state", from), std::string::npos) << log;
        EXPECT_EQ(log.find("[EXCEPTION] QEV Game"), std::string::npos) << log;

        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

} // namespace
