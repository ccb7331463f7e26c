// The scripted cleaning as CI runs it: the executable started in "CleanBus" over a stored dirt
// layout and a ride's earnings, every litter item dragged to the bin and every window wiped by
// the script, Next tapped: exit 0, the log showing the clean bus, the pay-out and the switch to
// the map, and the stored wallet and ride count moved on by exactly one ride.
#include "game/scenes/DirtLayoutValues.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "tests/game/ChildProcess.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Engine::Preferences;

class CleanBusScriptRun : public EngineTest { };

TEST_F(CleanBusScriptRun, TheScriptedCleaningPaysTheRideOnceAndLeadsToTheMap)
{
    const fs::path data = TempDir() / "persistent";
    // Every slot shown, with fixed types: litter 0 to 5, window dirt 13 to 16.
    for (int i = 0; i < Game::DirtLayout::LitterSpotCount; ++i) {
        Preferences::SetInt("ea" + std::to_string(i), 0);
        Preferences::SetInt("et" + std::to_string(i), i);
    }
    for (int i = 0; i < Game::DirtLayout::WindowSpotCount; ++i) {
        Preferences::SetInt("wa" + std::to_string(i), 0);
        Preferences::SetInt("wt" + std::to_string(i), 13 + i);
    }
    Preferences::SetInt("money", 20);
    Preferences::SetInt("posible_money", 9);
    Preferences::SetInt("number_game", 1);
    Preferences::SetInt("LocationIndex", 3);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_EQ(fs::path(Preferences::FilePath()).parent_path(), data);

    ChildProcess::Options options;
    options.arguments = { "--fast", "--scene", "CleanBus", "--seed", "1", "--data", data.string(), "--script",
        (SourceRoot() / "tests" / "game" / "scripts" / "clean-bus.script").string() };
    options.workingFolder = TempDir();
    ChildProcess game(options);
    EXPECT_EQ(game.WaitForExitCode(), 0) << game.Output();

    const std::string& log = game.Output();
    const std::vector<std::string> lines {
        "Complete TransitionHandlerMain: CleanBus",
        "QEV Game ► CleanBus: the bus is clean",
        "QEV Game ► CleanBus: paid 9 coins (money 29), number_game 2",
        "Apply TransitionHandlerMain: Map",
        "Complete TransitionHandlerMain: Map",
    };
    ASSERT_TRUE(LogHasInOrder(log, lines));
    EXPECT_EQ(log.find("[EXCEPTION] QEV Game"), std::string::npos) << log;
    EXPECT_EQ(log.find("no cut scene"), std::string::npos) << log;

    Preferences::Reset();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("money"), 29);
    EXPECT_EQ(Preferences::GetInt("number_game"), 2);
    EXPECT_EQ(Preferences::GetInt("CleanBusPaid"), 1);
}

} // namespace
