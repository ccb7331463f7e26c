// The input script's pause and resume reach the game's pause through the application events.
#include "core/services/PauseManager.h"
#include "game/GameApp.h"
#include "game/InputScript.h"
#include "platform/engine/Time.h"
#include "tests/game/GameRunFixture.h"

namespace {

// Runs the booted game past a scripted pause, then dispatches a resume by hand, and checks the
// pause flag and the time scale after each.
TEST_F(GameRunTest, ScriptedPauseAndResumePauseTheRunningGame)
{
    Game::Options options = OptionsForTest();
    options.seconds = 1.0;
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Game::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0.5 pause\n", error)) << error;
    Game::GameApp::RunFrames(options, &script);
    EXPECT_TRUE(QEV::PauseManager::IsPaused());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(log.Contains("App pause changed to True"));

    // Time 0 has already passed, so the resume is due at once; its effect is checked without
    // another frame.
    ASSERT_TRUE(script.Parse("0 resume\n", error)) << error;
    script.Dispatch(Engine::Time::unscaledTime());
    EXPECT_FALSE(QEV::PauseManager::IsPaused());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

} // namespace
