#pragma once
// Shared by the tween tests: a fresh library and clock per test, and frames stepped by hand
// (the clock, then the tween pass, as the frame loop does).
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TweenTests {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Time::Reset();
        Tween::Library::Reset();
    }
    void TearDown() override
    {
        Tween::Library::Reset();
        Engine::Time::Reset();
    }

    static void Step(float dt)
    {
        Engine::Time::Advance(dt);
        Tween::Library::Advance();
    }
    static void Frames(int count, float dt)
    {
        for (int i = 0; i < count; ++i)
            Step(dt);
    }

    Engine::LogCapture _log;
};

} // namespace TweenTests
