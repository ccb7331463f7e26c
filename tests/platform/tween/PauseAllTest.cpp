/*
 * Checks the library-wide pause, play, list and kill calls against tweens in mixed states:
 * playing, paused, killed, finished and nested in a sequence. The tests make tweens, move time
 * with Step, then compare the counts and handle lists with what the handles report. The lists are
 * compared as ordered vectors, so creation order is part of what is checked.
 */
#include "TweenFixture.h"

#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::TweenHandle;

namespace TweenTests {

using PauseAll = TweenFixture;

TEST_F(PauseAll, PausedTweensListsExactlyThePausedOnesInCreationOrder)
{
    float a = 0.0f, b = 0.0f;
    TweenHandle first = Library::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    TweenHandle pausedBefore = Library::DelayedCall(5.0f, [] {});
    pausedBefore.Pause();
    TweenHandle killed = Library::DelayedCall(5.0f, [] {});
    // Without auto-kill a completed tween stays active, so it counts in TotalActive but neither
    // plays nor is paused.
    TweenHandle finished = Library::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f).SetAutoKill(false);
    auto sequence = Library::Sequence().Append(Library::DelayedCall(3.0f, [] {}));
    TweenHandle last = Library::DelayedCall(5.0f, [] {});
    Step(0.2f); // `finished` completes and stays
    killed.Kill();
    ASSERT_TRUE(finished.IsComplete());

    // The five are first, pausedBefore, finished, sequence and last; the call nested in the
    // sequence is not counted on its own.
    EXPECT_EQ(Library::TotalActive(), 5);
    EXPECT_EQ(Library::TotalPlaying(), 3);
    EXPECT_EQ(Library::PauseAll(), 3); // first, sequence, last
    EXPECT_EQ(Library::TotalPlaying(), 0);
    const std::vector<TweenHandle> expected { first, pausedBefore, sequence, last };
    EXPECT_EQ(Library::PausedTweens(), expected);
    EXPECT_TRUE(first.IsPaused());
    EXPECT_FALSE(finished.IsPaused());

    const float frozen = a;
    Step(0.2f);
    EXPECT_EQ(a, frozen);

    Library::Play(first);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(Library::PausedTweens(), (std::vector<TweenHandle> { pausedBefore, sequence, last }));
    Step(0.2f);
    EXPECT_GT(a, frozen);
    EXPECT_FALSE(pausedBefore.IsPlaying());
}

TEST_F(PauseAll, PlayingTheListBackResumesEveryTweenThatIsStillAlive)
{
    int calls = 0;
    TweenHandle a = Library::DelayedCall(0.5f, [&] { ++calls; });
    TweenHandle b = Library::DelayedCall(0.5f, [&] { ++calls; });
    Library::PauseAll();
    const std::vector<TweenHandle> paused = Library::PausedTweens();
    // The saved list still holds this handle, so the loop below also calls Play on a dead tween,
    // which must do nothing.
    b.Kill();
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    for (TweenHandle tween : paused)
        Library::Play(tween);
    Step(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(Library::TotalActive(), 0);
}

TEST_F(PauseAll, PlayingTweensListsThoseThatPlay)
{
    TweenHandle a = Library::DelayedCall(1.0f, [] {});
    TweenHandle b = Library::DelayedCall(1.0f, [] {});
    TweenHandle c = Library::DelayedCall(1.0f, [] {});
    b.Pause();
    EXPECT_EQ(Library::PlayingTweens(), (std::vector<TweenHandle> { a, c }));
    EXPECT_EQ(Library::PauseAll(), 2);
    // The return value counts tweens that change from playing to paused, so a second call finds
    // none.
    EXPECT_EQ(Library::PauseAll(), 0);
    EXPECT_TRUE(Library::PlayingTweens().empty());
}

TEST_F(PauseAll, KillAllKillsEveryTweenWithItsKillCallback)
{
    int kills = 0;
    Library::DelayedCall(1.0f, [] {}).OnKill([&] { ++kills; });
    // A paused tween must be killed and get its callback as well.
    Library::DelayedCall(1.0f, [] {}).OnKill([&] { ++kills; }).Pause();
    Library::Sequence().Append(Library::DelayedCall(1.0f, [] {})).OnKill([&] { ++kills; });
    Library::KillAll();
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(Library::TotalActive(), 0);
    EXPECT_TRUE(Library::PausedTweens().empty());
}

} // namespace TweenTests
