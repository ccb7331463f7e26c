// Complete on endless tweens, and the pause callback.
#include "TweenFixture.h"

#include <memory>
#include <string>
#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::LoopType;
using Tween::SequenceHandle;
using Tween::TweenHandle;

namespace TweenTests {

using CompleteAndPause = TweenFixture;

// Completing an endless tween cannot go to a last loop, so it goes to the end of the loop under
// way. Each case stops in the third loop and checks where the value lands, which callbacks run,
// and that the handle is dead afterwards.
TEST_F(CompleteAndPause, CompletingAnEndlessTweenEndsItsCurrentLoop)
{
    struct Case {
        const char* name;
        LoopType type;
        bool byKill;
        float value; // at the end of the third loop
    };
    // The incremental case ends at 3 because its third loop covers 2 to 3, while a restarting loop
    // covers 0 to 1 each time.
    const Case cases[] = {
        { "restart", LoopType::Restart, false, 1.0f },
        { "yoyo", LoopType::Yoyo, false, 1.0f }, // the third loop runs forward
        { "incremental", LoopType::Incremental, false, 3.0f },
        { "kill completing", LoopType::Restart, true, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library::Reset();
        float value = 0.0f;
        std::vector<std::string> events;
        TweenHandle tween = Library::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                                .SetEase(Ease::Linear)
                                .SetLoops(-1, c.type)
                                .OnStepComplete([&] { events.push_back("step"); })
                                .OnComplete([&] { events.push_back("complete"); })
                                .OnKill([&] { events.push_back("kill"); });
        Frames(5, 0.5f); // in the third loop
        // Drops the step events of the two loops that ended during the frames, so that only what
        // the completing call itself causes is compared.
        events.clear();
        if (c.byKill)
            tween.Kill(true);
        else
            tween.Complete();
        EXPECT_FLOAT_EQ(value, c.value);
        // The order matters: the loop's step comes first, then the completion, and the kill last.
        // Kill(true) must give the same three events as Complete().
        EXPECT_EQ(events, (std::vector<std::string> { "step", "complete", "kill" }));
        EXPECT_FALSE(tween.IsActive());
    }
}

// After 1.5 s the first loop has given "a" and "b" and the second has given its "a". Complete()
// then plays the rest of the second loop, so the callback at its end still runs, once, before the
// sequence's own completion.
TEST_F(CompleteAndPause, AnEndlessSequenceCompletesItsLoopWithItsParts)
{
    std::vector<std::string> events;
    SequenceHandle sequence = Library::Sequence()
                                  .AppendCallback([&] { events.push_back("a"); })
                                  .AppendInterval(1.0f)
                                  .AppendCallback([&] { events.push_back("b"); });
    sequence.SetLoops(-1).OnComplete([&] { events.push_back("complete"); });
    Frames(3, 0.5f);
    sequence.Complete();
    EXPECT_EQ(events, (std::vector<std::string> { "a", "b", "a", "b", "complete" }));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(CompleteAndPause, OnPauseRunsWhenAPlayingTweenIsPausedAndReachesPartsUnderWay)
{
    std::vector<std::string> events;
    TweenHandle single = Library::DelayedCall(5.0f, [] {}).OnPause([&] { events.push_back("single"); });
    TweenHandle done = Library::DelayedCall(0.5f, [] {}).OnPause([&] { events.push_back("done part"); });
    TweenHandle running = Library::DelayedCall(5.0f, [] {}).OnPause([&] { events.push_back("running part"); });
    TweenHandle later = Library::DelayedCall(1.0f, [] {}).OnPause([&] { events.push_back("later part"); });
    // On the sequence's clock the first part covers 0 to 0.5 s, the second 0.5 to 5.5 s and the
    // third follows. The step of 1 s therefore leaves the first part finished, the second under
    // way and the third not begun.
    SequenceHandle sequence = Library::Sequence().Append(done).Append(running).Append(later);
    sequence.OnPause([&] { events.push_back("sequence"); });
    Step(1.0f);
    single.Pause();
    single.Pause(); // already paused: nothing
    EXPECT_EQ(events, (std::vector<std::string> { "single" }));
    events.clear();
    single.Play();
    // The sequence counts as one tween and its parts are not counted, so with the single one the
    // result is 2. Of the parts, just the running one gets its callback, after the sequence's.
    EXPECT_EQ(Library::PauseAll(), 2);
    EXPECT_EQ(events, (std::vector<std::string> { "single", "sequence", "running part" }));
}

TEST_F(CompleteAndPause, APauseCallbackMayKillTweensAndMakeNewOnes)
{
    TweenHandle later;
    TweenHandle made;
    // The callback is built before the handle it needs has been assigned. Sharing the handle
    // through a pointer lets the callback see the value stored later.
    auto self = std::make_shared<TweenHandle>();
    *self = Library::DelayedCall(5.0f, [] {}).OnPause([&later, &made, self] {
        later.Kill();
        made = Library::DelayedCall(5.0f, [] {});
        self->Kill();
    });
    later = Library::DelayedCall(5.0f, [] {});
    Step(0.5f);
    // Only the tween that owns the callback is counted: the second was killed before it could be
    // paused, and the new one was made too late.
    EXPECT_EQ(Library::PauseAll(), 1);
    EXPECT_FALSE(self->IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(made.IsPlaying()); // made during the call: not paused by it
}

} // namespace TweenTests
