// The executable's start-up and its quit path.
#include "core/localization/LocalizationManager.h"
#include "core/scenes/SceneLoaderBase.h"
#include "game/GameApp.h"
#include "game/InputScript.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/tween/Library.h"
#include "tests/game/GameRunFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Launches the game inside the test process the way the executable does, and checks what each run
// leaves behind. The usual path is options, then ConfigureEngine, Boot and RunFrames, which steps
// simulated time until the seconds are used up or a quit arrives. Results are read from
// engine-wide state: the active scene, the log, the clock and the preferences. The last two tests
// go through Main instead, with arguments that it has to turn down.
TEST_F(GameRunTest, BootLoadsInitSceneBetweenTheTwoWavesAndLogsTheStartUp)
{
    Game::Options options = OptionsForTest();
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();

    ASSERT_NE(Engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "InitScene");
    EXPECT_EQ(Engine::SceneManager::GetBuildIndex("InitScene"), 0);
    EXPECT_EQ(Engine::Time::frameCount(), 0u) << "no frame runs before the after-scene wave";
    EXPECT_TRUE(log.Contains("QEV Game ► Dorlobus 1.0.0 starting on Android"));
    EXPECT_TRUE(log.Contains("QEV Game ► Start-up done in scene InitScene"));
    // The tweening defaults ran in the after-scene wave.
    EXPECT_EQ(Tween::Library::Settings().tweensCapacity, 200);
}

TEST_F(GameRunTest, TheFirstFrameEndsWithTheSwitchToTheFirstSceneWhichAsksTheGamesOffersAndLoadsTheTexts)
{
    Game::Options options = OptionsForTest();
    // Three simulated seconds leave room for the whole switch with its fade. At the rate the quit
    // test below shows, 30 frames for 0.5 s, that is 180 frames.
    options.seconds = 3.0;
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Game::GameApp::RunFrames(options, nullptr);

    ASSERT_NE(Engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainMenu");
    EXPECT_FALSE(QEV::SceneManagement::SceneLoaderBase::IsLoadingLevel());
    // The switch, the offers asked (the keep-awake and the interstitial offer) and its completion, in
    // this order.
    const std::vector<std::string> expected {
        "QEV SceneLoader ► Apply TransitionHandlerMain: MainMenu",
        "QEV SceneLoader ► Prepare default transition",
        "QEV SceneLoader ► Call Screen Obscured event",
        "QEV SceneLoader ► Initialize Scene Offers count: 2",
        "QEV SceneLoader ► Check Scene Offers found: 2",
        "QEV SceneLoader ► All Offers are checked and skipped",
        // The language's text table, queued in "InitScene", loads behind the fade.
        "QEV SceneLoader ► Load resources for scene: LanguageText/Textenglish",
        "QEV SceneLoader ► Load target scene: MainMenu",
        "QEV SceneLoader ► Complete TransitionHandlerMain: MainMenu",
    };
    // Index of the expected line still awaited. Other log lines may stand in between, but the
    // order counts: if "Load target scene" (index 7) were logged before "Load resources" (index
    // 6), it would be passed over, and next would stop at 7 instead of 9.
    size_t next = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        if (next < expected.size() && line.text.find(expected[next]) != std::string::npos)
            ++next;
    }
    EXPECT_EQ(next, expected.size()) << "missing or out of order: " << (next < expected.size() ? expected[next] : "");
    EXPECT_EQ(QEV::SceneManagement::SceneLoaderBase::GetPreviousSceneName(), "InitScene");
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::NeverSleep) << "the menu keeps the screen awake";
    EXPECT_EQ(QEV::LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(GameRunTest, TheSceneOptionSendsTheFirstSwitchToThatScene)
{
    Game::Options options = OptionsForTest();
    options.seconds = 3.0;
    // Takes the place of "MainMenu" as the target of the first switch; InitScene is still booted
    // before it.
    options.startScene = "Runner";
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Game::GameApp::RunFrames(options, nullptr);
    ASSERT_NE(Engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Runner");
    EXPECT_EQ(QEV::LocalizationManager::GetString("play_btn"), "Play") << "the start-up loads still run";
}

TEST_F(GameRunTest, StoppingAfterSecondsGoesThroughTheQuitPathAndSavesPreferences)
{
    Game::Options options = OptionsForTest();
    options.seconds = 0.5;
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    // Set only in memory here. The test never saves by itself, so the file checked below has to
    // come from RunFrames ending the game.
    Engine::Preferences::SetInt("number_game", 3);
    Game::GameApp::RunFrames(options, nullptr);

    EXPECT_TRUE(Engine::Application::QuitRequested());
    // 0.5 s at 60 frames a second.
    EXPECT_EQ(Engine::Time::frameCount(), 30u);
    ASSERT_TRUE(std::filesystem::exists(Engine::Preferences::FilePath()));
    // Drops the values in memory, so that the 3 read below can only come from the file. Without
    // this the check would pass on the value set above.
    Engine::Preferences::Reset();
    Engine::Preferences::Load();
    EXPECT_EQ(Engine::Preferences::GetInt("number_game", 0), 3);
}

TEST_F(GameRunTest, AScriptedQuitEndsTheRun)
{
    Game::Options options = OptionsForTest();
    // Far longer than the script needs: a quit that was ignored would let the clock run to about
    // 10 s and fail the limit of 0.5 s below.
    options.seconds = 10.0;
    Game::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.25 quit\n", error));
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Game::GameApp::RunFrames(options, &script);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_LT(Engine::Time::unscaledTime(), 0.5);
}

TEST_F(GameRunTest, MainRefusesAMalformedScriptBeforeTheGameStarts)
{
    std::filesystem::path file = TempDir() / "bad.script";
    {
        std::ofstream out(file);
        out << "0.5 tap 1 2\n1.0 fly away\n";
    }
    // Capturing has to begin before Main runs, as the message is written during the call.
    testing::internal::CaptureStderr();
    int code = Game::GameApp::Main({ "--script", file.string(), "--data", (TempDir() / "data").string() });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(err.find("line 2: unknown event \"fly\""), std::string::npos) << err;
    // Boot loads InitScene, as the first test shows, so its absence means that Main returned
    // before booting.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("InitScene"), nullptr) << "the game did not start";
}

TEST_F(GameRunTest, MainRejectsUnknownOptions)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(Game::GameApp::Main({ "--speed", "3" }), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown option \"--speed\""), std::string::npos);
}

} // namespace
