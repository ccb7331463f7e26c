// Closing the game's window ends the run through the quit path, as the quit signals do. The
// window opens on SDL's dummy video driver (no display needed); the test is skipped where SDL
// cannot open a window at all.
#include "game/FrameOutput.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "tests/game/GameRunFixture.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace {

class WindowCloseTest : public GameRunTest {
protected:
    void TearDown() override
    {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        GameRunTest::TearDown();
    }
};

TEST_F(WindowCloseTest, ClosingTheWindowEndsTheRunThroughTheQuitPath)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Game::Options options = OptionsForTest();
    options.fast = false;
    options.window = true;
    Game::FrameOutput output(options);
    std::string error;
    if (!output.Open(error))
        GTEST_SKIP() << "no window: " << error;
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();

    SDL_Event close {};
    close.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    options.seconds = 1.0; // a limit in case the close were missed
    Game::GameApp::RunFrames(options, nullptr, &output);
    EXPECT_EQ(Engine::Time::frameCount(), 0u) << "no frame after the close";
    EXPECT_TRUE(log.Contains("QEV Game ► Window closed"));
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

} // namespace
