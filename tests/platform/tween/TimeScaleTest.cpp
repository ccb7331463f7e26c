/*
 * Checks which clock drives a tween when the engine's time scale changes. Step and Frames advance
 * real time; a scaled tween receives that time multiplied by the scale, an independent one
 * receives it unchanged. Each test runs one of both kinds side by side through the same frames.
 */
#include "TweenFixture.h"

using Tween::Ease;
using Tween::Library;
using Tween::TweenHandle;

namespace TweenTests {

using TweenTime = TweenFixture;

TEST_F(TweenTime, AScaledTweenFreezesAtTimeScaleZeroWhileAnIndependentOneGoesOn)
{
    float scaled = 0.0f;
    float independent = 0.0f;
    int scaledUpdates = 0;
    TweenHandle a = Library::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .OnUpdate([&] { ++scaledUpdates; });
    TweenHandle b = Library::To([&] { return independent; }, [&](float v) { independent = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetUpdate(true);
    Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(independent, 0.25f);

    Engine::Time::SetTimeScale(0.0f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    // The count stays at 1 from the first step: frames that bring a scaled tween no time do not
    // call OnUpdate.
    EXPECT_EQ(scaledUpdates, 1);
    EXPECT_FLOAT_EQ(a.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(independent, 0.75f);
    EXPECT_TRUE(a.IsPlaying()); // frozen, not paused

    Engine::Time::SetTimeScale(2.0f);
    // At scale 2 these 0.125 s count as 0.25 for the scaled tween and as 0.125 for the other.
    Step(0.125f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(independent, 0.875f);
    EXPECT_TRUE(b.IsActive());
}

TEST_F(TweenTime, DelayedCallRunsOnRealTimeUnlessToldToScale)
{
    int realCalls = 0;
    int scaledCalls = 0;
    TweenHandle real = Library::DelayedCall(0.5f, [&] { ++realCalls; });
    // The last argument, false, puts this call on scaled time.
    TweenHandle scaled = Library::DelayedCall(0.5f, [&] { ++scaledCalls; }, false);
    Engine::Time::SetTimeScale(0.0f);
    Frames(3, 0.2f);
    EXPECT_EQ(realCalls, 1);
    EXPECT_FALSE(real.IsActive());
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_TRUE(scaled.IsActive());
    Engine::Time::SetTimeScale(1.0f);
    // Only 0.4 s of scaled time have passed, short of 0.5; the next step makes it 0.6.
    Frames(2, 0.2f);
    EXPECT_EQ(scaledCalls, 0);
    Step(0.2f);
    EXPECT_EQ(scaledCalls, 1);
    Frames(3, 0.2f);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTime, ADelayedCallWithoutACallbackIsRefused)
{
    // A null callback and a negative delay each give a null handle and an error.
    EXPECT_TRUE(Library::DelayedCall(1.0f, nullptr).IsNull());
    EXPECT_TRUE(Library::DelayedCall(-1.0f, [] {}).IsNull());
    EXPECT_EQ(_log.Count("no tween made", Engine::LogLevel::Error), 2u);
}

} // namespace TweenTests
