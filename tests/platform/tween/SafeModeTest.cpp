/*
 * Checks that handles whose tween is gone, or that never had one, can still be used: reads give
 * false or zero and operations change nothing. EveryOperation drives the whole set of calls
 * through such a handle while a counter shows whether a callback ever ran. The tests feed it a
 * killed handle, one whose slot now belongs to another tween, and a default-constructed one. The
 * last test covers what gets logged for such calls.
 */
#include "TweenFixture.h"

#include <cmath>

using Tween::Library;
using Tween::LogBehaviour;
using Tween::TweenHandle;

namespace TweenTests {

using SafeMode = TweenFixture;

namespace {

// Every operation of a handle, applied to `dead`; none may touch any tween.
void EveryOperation(TweenHandle dead, int& callbackRuns)
{
    // The callbacks hold a reference to the caller's counter, so that counter has to outlive every
    // step in which they might run.
    auto count = [&callbackRuns] { ++callbackRuns; };
    dead.SetDelay(1.0f).SetLoops(3).SetEase(Tween::Ease::InBack).SetUpdate(true).SetAutoKill(false);
    dead.SetRecyclable(true).SetLink(Engine::ObjectId { 1, 1 });
    dead.OnStart(count).OnUpdate(count).OnStepComplete(count).OnComplete(count).OnKill(count);
    dead.Play();
    dead.Pause();
    dead.Restart();
    dead.Goto(0.5f);
    dead.Complete();
    dead.Kill(true);
    dead.Kill();
    Library::Play(dead);
}

} // namespace

TEST_F(SafeMode, AKilledHandleReadsDeadAndAnswersSafeValues)
{
    float value = 0.0f;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Step(0.5f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsPaused());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    EXPECT_EQ(tween.Duration(), 0.0f);
    EXPECT_EQ(tween.CompletedLoops(), 0);
    int callbackRuns = 0;
    EveryOperation(tween, callbackRuns);
    // The 1.5 s go past the 1 s delay set through the dead handle, so a callback that had been
    // attached by mistake would have time to show up.
    Frames(3, 0.5f);
    EXPECT_EQ(callbackRuns, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Library::TotalActive(), 0);
}

TEST_F(SafeMode, AnOldHandleStaysDeadAfterItsSlotIsReused)
{
    for (bool recycle : { false, true }) {
        SCOPED_TRACE(recycle ? "recycling" : "no recycling");
        Library::Reset();
        Library::Init(recycle, true, LogBehaviour::Default);
        float oldValue = 0.0f;
        TweenHandle old = Library::To([&] { return oldValue; }, [&](float v) { oldValue = v; }, 1.0f, 1.0f);
        // The kill frees the slot, so the next tween made takes the same index.
        old.Kill();

        float value = 0.0f;
        int completions = 0;
        TweenHandle fresh = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                                .SetEase(Tween::Ease::Linear)
                                .OnComplete([&] { ++completions; });
        ASSERT_EQ(fresh.index, old.index); // the slot was reused
        // A handle is an index plus a generation; with equal indices, the generation is what tells
        // the old tween from the new one.
        EXPECT_NE(fresh.generation, old.generation);
        EXPECT_FALSE(old.IsActive());
        EXPECT_TRUE(fresh.IsActive());

        int callbackRuns = 0;
        EveryOperation(old, callbackRuns);
        EXPECT_TRUE(fresh.IsPlaying());
        // Duration includes loops, so a SetLoops(3) that leaked through the old handle would read
        // 3 here.
        EXPECT_EQ(fresh.Duration(), 1.0f);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, 0.5f);
        Step(0.5f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(callbackRuns, 0);
        EXPECT_EQ(oldValue, 0.0f);
    }
}

TEST_F(SafeMode, ANullHandleIsDeadToo)
{
    TweenHandle none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(none.IsActive());
    int callbackRuns = 0;
    EveryOperation(none, callbackRuns);
    EXPECT_EQ(callbackRuns, 0);
}

TEST_F(SafeMode, SafeModeDecidesHowDeadHandlesAreLogged)
{
    struct Case {
        bool safeMode;
        LogBehaviour behaviour;
        size_t infos;
        size_t warnings;
    };
    // With safe mode on, a dead handle is reported only at Verbose, as info; with it off, it is a
    // warning unless the behaviour is ErrorsOnly.
    const Case cases[] = {
        { true, LogBehaviour::Default, 0, 0 },
        { true, LogBehaviour::Verbose, 1, 0 },
        { false, LogBehaviour::Default, 0, 1 },
        { false, LogBehaviour::ErrorsOnly, 0, 0 },
    };
    for (const Case& c : cases) {
        Library::Reset();
        Library::Init(false, c.safeMode, c.behaviour);
        TweenHandle tween = Library::DelayedCall(1.0f, [] {});
        tween.Kill();
        _log.Clear();
        tween.Pause();
        EXPECT_EQ(_log.Count("Pause on a tween that is not active", Engine::LogLevel::Info), c.infos);
        EXPECT_EQ(_log.Count("Pause on a tween that is not active", Engine::LogLevel::Warning), c.warnings);
    }
}

} // namespace TweenTests
