/*
 * Checks the library-wide settings: what Init and the capacity call store, what a reset restores,
 * and how the log behaviour filters messages. Settings are read back as a snapshot through
 * Library::Settings(), while warnings and errors are looked up in the fixture's captured log.
 * Settings and log are shared by the whole library, so a test that runs several setups in turn has
 * to reset both between them.
 */
#include "TweenFixture.h"

#include <vector>

using Tween::Library;
using Tween::LogBehaviour;
using Tween::TweenHandle;

namespace TweenTests {

using LibrarySettings = TweenFixture;

TEST_F(LibrarySettings, InitAndCapacityReadBack)
{
    EXPECT_FALSE(Library::Settings().initialized);
    Library::Init(false, true, LogBehaviour::Verbose);
    Library::SetTweensCapacity(200, 10);
    // The type is written with its namespace because the plain name means the test fixture in this
    // scope.
    const Tween::LibrarySettings settings = Library::Settings();
    EXPECT_TRUE(settings.initialized);
    EXPECT_FALSE(settings.recycleAllByDefault);
    EXPECT_TRUE(settings.useSafeMode);
    EXPECT_EQ(settings.logBehaviour, LogBehaviour::Verbose);
    EXPECT_EQ(settings.tweensCapacity, 200);
    EXPECT_EQ(settings.sequencesCapacity, 10);
    EXPECT_TRUE(_log.Contains("Tween: initialised: recycling off, safe mode on, log behaviour Verbose"));
}

TEST_F(LibrarySettings, AnUnsetSafeModeKeepsTheCurrentOne)
{
    Library::Init(true, false, LogBehaviour::ErrorsOnly);
    // An empty optional leaves safe mode as the first Init set it, off. After the reset below
    // there is no earlier choice, so the same argument gives the default, on.
    Library::Init(true, std::nullopt, LogBehaviour::Default);
    EXPECT_FALSE(Library::Settings().useSafeMode);
    EXPECT_TRUE(Library::Settings().recycleAllByDefault);
    Library::Reset();
    Library::Init(false, std::nullopt, LogBehaviour::Default);
    EXPECT_TRUE(Library::Settings().useSafeMode); // the library's default
}

TEST_F(LibrarySettings, ANegativeCapacityIsRefused)
{
    Library::SetTweensCapacity(50, 5);
    Library::SetTweensCapacity(-1, 5);
    // The refused call must leave the earlier 50 in place, neither storing -1 nor clamping it to
    // 0.
    EXPECT_EQ(Library::Settings().tweensCapacity, 50);
    EXPECT_EQ(_log.Count("a capacity cannot be negative", Engine::LogLevel::Error), 1u);
}

TEST_F(LibrarySettings, TheTableGrowsPastItsCapacityAndSaysSoWhenVerbose)
{
    for (LogBehaviour behaviour : { LogBehaviour::Verbose, LogBehaviour::Default }) {
        Library::Reset();
        // The messages are counted per pass, so those of the verbose pass must not be left for the
        // quiet one.
        _log.Clear();
        Library::Init(false, true, behaviour);
        // Ten tweens and two sequences go past both limits. The capacity is a size to start from,
        // not a cap: all twelve must be live and run.
        Library::SetTweensCapacity(4, 1);
        int calls = 0;
        std::vector<TweenHandle> tweens;
        for (int i = 0; i < 10; ++i)
            tweens.push_back(Library::DelayedCall(0.1f, [&] { ++calls; }));
        Library::Sequence().AppendInterval(0.1f);
        Library::Sequence().AppendInterval(0.1f);
        EXPECT_EQ(Library::TotalActive(), 12);
        Step(0.2f);
        EXPECT_EQ(calls, 10);
        EXPECT_EQ(Library::TotalActive(), 0);
        EXPECT_EQ(Library::Settings().tweensCapacity, 4); // the setting stays as it was set
        const size_t grown = _log.Count("than the capacity", Engine::LogLevel::Info);
        // Only a lower bound is checked, because the number of messages depends on how large each
        // growth step is.
        if (behaviour == LogBehaviour::Verbose)
            EXPECT_GE(grown, 2u);
        else
            EXPECT_EQ(grown, 0u);
    }
}

TEST_F(LibrarySettings, ErrorsOnlyHidesWarnings)
{
    Library::Init(false, true, LogBehaviour::ErrorsOnly);
    TweenHandle tween = Library::DelayedCall(1.0f, [] {});
    tween.Complete();
    Library::DelayedCall(1.0f, [] {}).SetLoops(-5); // warning: taken as endless
    Library::To(nullptr, nullptr, 0.0f, 1.0f); // error
    EXPECT_EQ(_log.Count("Tween:", Engine::LogLevel::Warning), 0u);
    EXPECT_EQ(_log.Count("Tween:", Engine::LogLevel::Error), 1u);
}

TEST_F(LibrarySettings, RecycledObjectsServeNewTweensWithFreshState)
{
    Library::Init(true, true, LogBehaviour::Default);
    float value = 0.0f;
    int oldCompletions = 0;
    // Gives the first tween loops, a delay, an ease and a callback before killing it. Any of these
    // left on a reused object would show in the next tween.
    Library::To([&] { return value; }, [&](float v) { value = v; }, 5.0f, 1.0f)
        .SetLoops(3, Tween::LoopType::Yoyo)
        .SetDelay(0.5f)
        .SetEase(Tween::Ease::InBack)
        .OnComplete([&] { ++oldCompletions; })
        .Kill();
    float other = 0.0f;
    TweenHandle fresh = Library::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    EXPECT_EQ(fresh.Duration(), 1.0f);
    Step(0.5f);
    // Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75. A leftover delay of 0.5 s would have kept the
    // value at 0.
    EXPECT_FLOAT_EQ(other, 0.75f); // the default ease (OutQuad), no delay
    Step(0.5f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(oldCompletions, 0);
    EXPECT_EQ(value, 0.0f);
}

} // namespace TweenTests
