#include "TweenFixture.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::LoopType;
using Tween::TweenHandle;

namespace TweenTests {

using ValueTween = TweenFixture;

TEST_F(ValueTween, ReachesItsEndValueExactlyAndCompletesOnce)
{
    struct Case {
        float from, to, duration, dt;
        Ease ease;
    };
    const Case cases[] = {
        { 0.1f, 0.3f, 1.0f, 1.0f / 60.0f, Ease::Linear },
        { 3.7f, -12.9f, 0.7f, 0.13f, Ease::OutQuad },
        { 0.0f, 1e6f, 2.3f, 0.016f, Ease::OutBack },
        { -0.333f, 0.777f, 0.25f, 0.6f, Ease::InOutSine }, // one frame longer than the tween
        { 5.0f, 5.5f, 0.0f, 0.02f, Ease::OutBounce }, // zero length: done in the first frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Library::Reset();
        float value = c.from;
        int completions = 0;
        TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, c.to, c.duration)
                                .SetEase(c.ease)
                                .OnComplete([&] { ++completions; });
        for (int frame = 0; frame < 400 && tween.IsActive(); ++frame)
            Step(c.dt);
        EXPECT_EQ(value, c.to);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive()); // autokill
        Frames(5, c.dt);
        EXPECT_EQ(value, c.to);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(ValueTween, FollowsItsEaseOnTheWay)
{
    float value = 0.0f;
    Library::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase(Ease::InQuad);
    Step(0.25f);
    EXPECT_NEAR(value, 10.0f * 0.0625f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(value, 10.0f * 0.5625f, 1e-4f);
}

TEST_F(ValueTween, ReadsItsStartWhenItStartsAfterTheDelay)
{
    float value = 0.0f;
    int starts = 0;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetDelay(0.5f)
                            .OnStart([&] { ++starts; });
    value = 4.0f; // changed after creation, before the start
    Step(0.25f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
    Step(0.5f); // 0.25 s into the tween
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 4.0f + 6.0f * 0.25f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-6f);
}

TEST_F(ValueTween, FromToValueHandsEveryValueToItsCallback)
{
    std::vector<float> values;
    Library::Value(2.0f, 4.0f, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Frames(5, 0.25f);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(values[0], 2.5f);
    EXPECT_FLOAT_EQ(values[1], 3.0f);
    EXPECT_FLOAT_EQ(values[2], 3.5f);
    EXPECT_EQ(values[3], 4.0f);
}

TEST_F(ValueTween, LoopsTable)
{
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> expected; // value after each 0.5 s frame of a 1 s tween from 0 to 1
        int stepCompletes;
    };
    const Case cases[] = {
        { 2, LoopType::Yoyo, { 0.5f, 1.0f, 0.5f, 0.0f, 0.0f }, 2 },
        { 3, LoopType::Yoyo, { 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f }, 3 },
        { 2, LoopType::Restart, { 0.5f, 0.0f, 0.5f, 1.0f, 1.0f }, 2 },
        { 0, LoopType::Restart, { 0.5f, 1.0f, 1.0f }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        Library::Reset();
        float value = 0.0f;
        int stepCompletes = 0;
        int completions = 0;
        Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++stepCompletes; })
            .OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(stepCompletes, c.stepCompletes);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(ValueTween, EveryFrameOfALoopedTweenShowsWhatItsClockSays)
{
    // Frames of 1/60 s over loops of 0.35 s: most frames stay inside a loop, some cross one.
    // Each frame is checked against the loop, the place in it and the loops ended that the
    // clock alone gives.
    constexpr int Loops = 4;
    const double duration = double(0.35f);
    const double dt = double(1.0f / 60.0f);
    for (LoopType type : { LoopType::Restart, LoopType::Yoyo }) {
        SCOPED_TRACE(type == LoopType::Yoyo ? "yoyo" : "restart");
        Library::Reset();
        float value = 0.0f;
        int stepFrames = 0;
        int completions = 0;
        TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.35f)
                                .SetEase(Ease::Linear)
                                .SetLoops(Loops, type)
                                .OnStepComplete([&] { ++stepFrames; })
                                .OnComplete([&] { ++completions; })
                                .SetAutoKill(false);
        double clock = 0.0;
        int64_t loopsEnded = 0;
        int expectedStepFrames = 0;
        for (int frame = 1; frame <= 100; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            Step(1.0f / 60.0f);
            clock += dt;
            const bool complete = clock >= duration * Loops;
            const int64_t loop = complete ? Loops - 1 : int64_t(std::floor(clock / duration));
            const double progress = complete ? 1.0 : (clock - double(loop) * duration) / duration;
            const bool backward = type == LoopType::Yoyo && loop % 2 == 1;
            const int64_t ended = complete ? Loops : loop;
            expectedStepFrames += ended > loopsEnded;
            loopsEnded = ended;
            EXPECT_NEAR(value, backward ? 1.0 - progress : progress, 1e-5);
            EXPECT_EQ(tween.CompletedLoops(), int(ended));
            EXPECT_EQ(stepFrames, expectedStepFrames);
            EXPECT_EQ(completions, complete ? 1 : 0);
        }
        EXPECT_EQ(value, type == LoopType::Yoyo ? 0.0f : 1.0f);
    }
}

TEST_F(ValueTween, EndlessYoyoGoesBackAndForthAndNeverCompletes)
{
    float value = 0.0f;
    int completions = 0;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnComplete([&] { ++completions; });
    EXPECT_TRUE(std::isinf(tween.Duration()));
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Frames(4, 1.0f); // 4.25 s: loop 4 (forward)
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    Step(1.0f); // 5.25 s: loop 5 (backward)
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_EQ(tween.CompletedLoops(), 5);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(ValueTween, ALongFrameOverManyShortLoopsEndsWhereTimeSays)
{
    float value = 0.0f;
    int stepFrames = 0;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f / 1024.0f)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnStepComplete([&] { ++stepFrames; });
    Step(4000001.0f / 4096.0f); // a million loops and a quarter in one frame
    EXPECT_EQ(stepFrames, 1);
    EXPECT_EQ(tween.CompletedLoops(), 1000000);
    EXPECT_NEAR(value, 0.25f, 1e-4f); // an even loop: forward
}

TEST_F(ValueTween, GotoCompleteAndRestart)
{
    float value = 0.0f;
    int completions = 0;
    int starts = 0;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 8.0f, 2.0f)
                            .SetEase(Ease::Linear)
                            .SetAutoKill(false)
                            .OnStart([&] { ++starts; })
                            .OnComplete([&] { ++completions; });
    tween.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    tween.Goto(0.25f); // backwards
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(starts, 1);
    tween.Complete();
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive()); // no autokill
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Complete();
    EXPECT_EQ(completions, 1);
    tween.Play(); // a complete tween does not play again
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    EXPECT_EQ(value, 0.0f); // the start shows at once
    EXPECT_TRUE(tween.IsPlaying());
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(starts, 2);
    Step(1.0f);
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(ValueTween, KillWithCompleteJumpsToTheEndFirst)
{
    float value = 0.0f;
    std::vector<std::string> events;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 3.0f, 1.0f)
                            .OnComplete([&] { events.push_back("complete"); })
                            .OnKill([&] { events.push_back("kill"); });
    Step(0.1f);
    tween.Kill(true);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string> { "complete", "kill" }));
    EXPECT_FALSE(tween.IsActive());

    events.clear();
    TweenHandle other = Library::To([&] { return value; }, [&](float v) { value = v; }, 9.0f, 1.0f)
                            .OnComplete([&] { events.push_back("complete"); })
                            .OnKill([&] { events.push_back("kill"); });
    Step(0.1f);
    float before = value;
    other.Kill();
    EXPECT_EQ(value, before);
    EXPECT_EQ(events, (std::vector<std::string> { "kill" }));
}

TEST_F(ValueTween, MissingTargetOrBadDurationIsRefused)
{
    float value = 0.0f;
    auto get = [&] { return value; };
    auto set = [&](float v) { value = v; };
    EXPECT_TRUE(Library::To(nullptr, set, 1.0f, 1.0f).IsNull());
    EXPECT_TRUE(Library::To(get, nullptr, 1.0f, 1.0f).IsNull());
    EXPECT_TRUE(Library::To(get, set, 1.0f, -1.0f).IsNull());
    EXPECT_TRUE(Library::To(get, set, 1.0f, std::nanf("")).IsNull());
    EXPECT_TRUE(Library::Value(0.0f, 1.0f, 1.0f, nullptr).IsNull());
    EXPECT_EQ(_log.Count("no tween made", Engine::LogLevel::Error), 5u);
    EXPECT_EQ(Library::TotalActive(), 0);
}

TEST_F(ValueTween, DelayAndLoopsAreFixedOnceStarted)
{
    float value = 0.0f;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Step(0.1f);
    tween.SetLoops(3).SetDelay(2.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
    EXPECT_EQ(_log.Count("ignored", Engine::LogLevel::Warning), 2u);
}

} // namespace TweenTests
