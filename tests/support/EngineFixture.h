#pragma once
// EngineTest: the GoogleTest fixture base of every test that touches the engine.
// SetUp resets the whole engine (Engine::Reset), points the persistent and temporary folders at
// a fresh temporary directory and sets the resource folder to the source tree's game/resources
// (when DORLOBUS_SOURCE_DIR is set). TearDown resets the engine again (so that the test's objects
// run their destroy hooks while the fixture still lives) and removes the directory. `log`
// captures every log line written during the test.
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // One frame, or frames for a time, or frames until the predicate holds (see Engine.h).
    void Tick(float dt = kFrame) { Engine::Tick(dt); }
    void RunFor(float seconds, float dt = kFrame) { Engine::RunFor(seconds, dt); }
    bool RunUntil(const std::function<bool()>& predicate, float limitSeconds = 10.0f, float dt = kFrame)
    {
        return Engine::RunUntil(predicate, limitSeconds, dt);
    }

    // The test's own directory (persistent folder: TempDir()/persistent, cache: TempDir()/cache).
    const std::filesystem::path& TempDir() const { return _tempDir; }

    Engine::LogCapture log;

private:
    std::filesystem::path _tempDir;
};
