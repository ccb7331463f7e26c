#pragma once
// A fixture that boots the real game the way the executable does, in the test's own folders.
#include "core/services/PauseManager.h"
#include "core/services/QEVSettings.h"
#include "core/services/StartupHooks.h"
#include "core/services/TweenDefaults.h"
#include "game/GameApp.h"
#include "tests/support/EngineFixture.h"

class GameRunTest : public EngineTest {
public:
    // Everything a launch starts from: no hooks registered, no settings loaded, no pause handlers.
    static void ResetFramework()
    {
        QEV::StartupHooks::Clear();
        QEV::PauseManager::pauseEvent.Clear();
        QEV::TweenDefaults::paused_tweens.reset();
    }

protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ResetFramework();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        ResetFramework();
    }
    Game::Options OptionsForTest() const
    {
        Game::Options options;
        options.dataFolder = (TempDir() / "data").string();
        options.fast = true;
        return options;
    }
};
