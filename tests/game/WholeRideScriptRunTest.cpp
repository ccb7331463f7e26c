// A whole first ride as CI runs it: the executable started in "Runner" on a fresh data folder
// with tests/game/scripts/whole-ride.script plays the road to the final stop, the cut scene, the
// cleaning and Next: exit 0, the log showing each step in order, and afterwards the stored wallet
// holding what the ride earned and the ride count one more than before.
#include "platform/engine/Preferences.h"
#include "tests/game/ChildProcess.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Engine::Preferences;

class WholeRideScriptRun : public EngineTest { };

TEST_F(WholeRideScriptRun, AFirstRidePlaysFromTheRoadThroughTheCutSceneAndTheCleaningToTheMap)
{
    const fs::path data = TempDir() / "persistent";
    ChildProcess::Options options;
    options.arguments = { "--fast", "--scene", "Runner", "--seed", "1", "--data", data.string(), "--script",
        (SourceRoot() / "tests" / "game" / "scripts" / "whole-ride.script").string() };
    options.workingFolder = TempDir();
    ChildProcess game(options);
    // About 155 s of game time: allow for a slow machine and the sanitizer builds.
    const std::optional<int> status = game.Wait(std::chrono::seconds(180));
    ASSERT_TRUE(status.has_value()) << "the game did not end: " << game.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.Output();

    const std::string& log = game.Output();
    const std::vector<std::string> lines {
        "QEV Game ► GameController: state Runner",
        "QEV Game ► GameController: the ride is over",
        "QEV Game ► GameController: the cut scene begins",
        "QEV Game ► GameController: switch to CleanBus",
        "Complete TransitionHandlerMain: CleanBus",
        "QEV Game ► CleanBus: the bus is clean",
        "QEV Game ► CleanBus: paid ",
        "Complete TransitionHandlerMain: Map",
        "QEV Game ► Stopped after",
    };
    ASSERT_TRUE(LogHasInOrder(log, lines));
    EXPECT_EQ(log.find("[EXCEPTION] QEV Game"), std::string::npos) << log;

    Preferences::Reset();
    Preferences::Load();
    const int earned = Preferences::GetInt("posible_money");
    EXPECT_GT(earned, 0) << "the ride picked coins";
    EXPECT_EQ(Preferences::GetInt("money"), earned) << "the wallet was empty before the ride";
    EXPECT_EQ(Preferences::GetInt("number_game"), 1);
}

} // namespace
