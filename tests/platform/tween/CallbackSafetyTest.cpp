/*
 * Runs tweens whose callbacks kill, make, restart, move or throw while the library is in the
 * middle of advancing its tweens, and checks what still happens in that frame and the following
 * ones. Time moves only through Step and Frames, so the expected counts follow from durations and
 * frame lengths. A callback that needs its own tween captures a shared pointer to an empty handle,
 * which is filled once the chain has been built. Tests that loop over cases call Library::Reset
 * first, outside any callback, since a reset from inside one is refused.
 */
#include "TweenFixture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::SequenceHandle;
using Tween::TweenHandle;

namespace TweenTests {

using CallbackSafety = TweenFixture;

// Each row names the callback that kills the tween. The expected list is the normal order up to
// that point, followed by "kill", which still runs.
TEST_F(CallbackSafety, ATweenThatKillsItselfInACallbackRunsNoMoreOfItsCallbacks)
{
    struct Case {
        const char* where;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { "start", { "start", "kill" } },
        { "update", { "start", "update", "kill" } },
        { "step", { "start", "update", "step", "kill" } },
        { "complete", { "start", "update", "step", "complete", "kill" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Library::Reset();
        std::vector<std::string> events;
        // The handle is shared with the callbacks, which capture it by value, as game code does.
        auto handle = std::make_shared<TweenHandle>();
        const std::string where = c.where;
        auto record = [&events, handle, where](const char* what) {
            events.push_back(what);
            // A string compared with a char pointer compares the text, so this picks the one
            // callback that kills.
            if (where == what)
                handle->Kill();
        };
        *handle = Library::DelayedCall(0.5f, [record] { record("complete"); })
                      .OnStart([record] { record("start"); })
                      .OnUpdate([record] { record("update"); })
                      .OnStepComplete([record] { record("step"); })
                      .OnKill([&events] { events.push_back("kill"); });
        // The first frame of 1 s already passes the 0.5 s end, so all the callbacks come due in
        // that one frame and the kill has to stop those still to run. The other two frames show
        // that nothing follows.
        Frames(3, 1.0f);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(handle->IsActive());
    }
}

TEST_F(CallbackSafety, KillingALaterTweenInACallbackStopsItThisFrame)
{
    int laterUpdates = 0;
    // Declared before the first tween so that its callback can refer to it; the handle is filled
    // before any frame runs.
    TweenHandle later;
    Library::DelayedCall(5.0f, [] {}).OnUpdate([&] { later.Kill(); });
    later = Library::DelayedCall(5.0f, [] {}).OnUpdate([&] { ++laterUpdates; });
    Frames(3, 0.1f);
    // The tween made first is advanced first, so the later one is dead before its turn, even in
    // the first frame.
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_FALSE(later.IsActive());
}

TEST_F(CallbackSafety, ATweenMadeInACallbackStartsAdvancingInTheNextFrame)
{
    std::vector<int> madeUpdatesPerFrame;
    int madeUpdates = 0;
    TweenHandle made;
    Library::DelayedCall(0.1f, [&] {
        made = Library::DelayedCall(5.0f, [] {}).OnUpdate([&] { ++madeUpdates; });
    });
    for (int frame = 0; frame < 3; ++frame) {
        Step(0.1f);
        madeUpdatesPerFrame.push_back(madeUpdates);
    }
    EXPECT_EQ(madeUpdatesPerFrame, (std::vector<int> { 0, 1, 2 }));
    EXPECT_FLOAT_EQ(made.Elapsed(), 0.2f);
}

TEST_F(CallbackSafety, ManyTweensMadeAndKilledInsideOnePassStaySound)
{
    // Each of these makes ten tweens and kills every other one, growing the table while it is walked.
    std::vector<TweenHandle> made;
    int completions = 0;
    for (int i = 0; i < 20; ++i) {
        Library::DelayedCall(0.05f, [&] {
            for (int k = 0; k < 10; ++k) {
                TweenHandle tween = Library::DelayedCall(0.05f, [&] { ++completions; });
                made.push_back(tween);
                if (k % 2 == 1)
                    tween.Kill();
            }
        });
    }
    Step(0.1f);
    // The 20 calls make 200 tweens and kill the odd half, which leaves 100. The 20 callers have
    // completed and are gone, and the new ones have not advanced yet.
    EXPECT_EQ(Library::TotalActive(), 100);
    // This 0.1 s step outlasts the 0.05 s delay, so all the survivors complete together.
    Step(0.1f);
    EXPECT_EQ(completions, 100);
    EXPECT_EQ(Library::TotalActive(), 0);
}

// The tween that calls KillAll is among those killed. Both kill callbacks run, and the second
// tween gets no update because it dies before its turn in the pass.
TEST_F(CallbackSafety, KillAllFromInsideACallback)
{
    int kills = 0;
    int otherUpdates = 0;
    Library::DelayedCall(5.0f, [] {}).OnUpdate([] { Library::KillAll(); }).OnKill([&] { ++kills; });
    Library::DelayedCall(5.0f, [] {}).OnUpdate([&] { ++otherUpdates; }).OnKill([&] { ++kills; });
    Step(0.1f);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(otherUpdates, 0);
    EXPECT_EQ(Library::TotalActive(), 0);
}

// A finished tween is normally killed after OnComplete, so a restart made there has to call that
// off.
TEST_F(CallbackSafety, RestartInOnCompleteKeepsTheTweenAlive)
{
    int completions = 0;
    auto handle = std::make_shared<TweenHandle>();
    *handle = Library::DelayedCall(0.5f, [&completions, handle] {
        // Completions 1 and 2 restart the tween; the third does not, so it dies as usual and the
        // remaining frames add nothing.
        if (++completions < 3)
            handle->Restart();
    });
    Frames(10, 0.5f);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(handle->IsActive());
}

// "first" lies at 0 s, while "killer", "after" and the start of the value tween all lie at 0.5 s.
// The kill must therefore stop items due at the very same moment, not just later ones.
TEST_F(CallbackSafety, ASequenceKilledByItsOwnCallbackStopsThere)
{
    float value = 0.0f;
    std::vector<std::string> events;
    auto sequence = std::make_shared<SequenceHandle>();
    TweenHandle part = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    *sequence = Library::Sequence()
                    .AppendCallback([&] { events.push_back("first"); })
                    .AppendInterval(0.5f)
                    .AppendCallback([&events, sequence] {
                        events.push_back("killer");
                        sequence->Kill();
                    })
                    .AppendCallback([&] { events.push_back("after"); })
                    .Append(part);
    // Two seconds would be enough for the whole 1.5 s sequence, so the missing events and the
    // untouched value come from the kill.
    Frames(4, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string> { "first", "killer" }));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
    // A tween appended to a sequence dies with it.
    EXPECT_FALSE(part.IsActive());
}

// The exception is caught around the callback and does not end the tween. The updates at 0.5 s and
// 1 s both throw, which gives two log entries, and the tween then completes and is killed, so the
// third frame adds none.
TEST_F(CallbackSafety, AThrowingCallbackIsLoggedAndTheTweenGoesOn)
{
    float value = 0.0f;
    int completions = 0;
    TweenHandle tween = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                            .OnUpdate([] { throw std::runtime_error("update failed"); })
                            .OnComplete([&] { ++completions; });
    Frames(3, 0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(_log.Count("Tween: OnUpdate callback: runtime_error: update failed", Engine::LogLevel::Exception), 2u);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(CallbackSafety, AThrowingCallbackOfAnyKindLeavesTheOtherTweensRunning)
{
    // Tween "faulty" throws from one kind of callback; the tweens made before and after it go on
    // in the same frames, and the faulty one goes on too.
    const char* kinds[] = { "OnStart", "OnUpdate", "OnStepComplete", "OnComplete", "OnKill", "OnPause" };
    for (const std::string kind : kinds) {
        SCOPED_TRACE(kind);
        Library::Reset();
        _log.Clear();
        float before = 0.0f;
        float after = 0.0f;
        float faultyValue = 0.0f;
        int completions = 0;
        auto thrower = [kind] { throw std::runtime_error(kind + " failed"); };
        // The reference parameter is bound to a local of the loop body, so the setter stays valid
        // after this lambda returns.
        auto make = [&](float& value) {
            return Library::Value(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
                .SetEase(Ease::Linear)
                .OnComplete([&] { ++completions; });
        };
        make(before);
        TweenHandle faulty = Library::Value(0.0f, 1.0f, 1.0f, [&](float v) { faultyValue = v; }).SetEase(Ease::Linear);
        if (kind == "OnStart")
            faulty.OnStart(thrower);
        else if (kind == "OnUpdate")
            faulty.OnUpdate(thrower);
        else if (kind == "OnStepComplete")
            faulty.OnStepComplete(thrower);
        else if (kind == "OnComplete")
            faulty.OnComplete(thrower);
        else if (kind == "OnKill")
            faulty.OnKill(thrower);
        else
            faulty.OnPause(thrower);
        make(after);
        Step(0.5f);
        // Pausing and resuming is done for every kind, as it is what makes OnPause run; the tweens
        // must play again to reach their end in the second step.
        Library::PauseAll();
        for (TweenHandle paused : Library::PausedTweens())
            paused.Play();
        Step(0.5f);
        EXPECT_EQ(before, 1.0f);
        EXPECT_EQ(after, 1.0f);
        EXPECT_EQ(faultyValue, 1.0f);
        // Counts the tweens before and after; the faulty one does not add to it.
        EXPECT_EQ(completions, 2);
        EXPECT_FALSE(faulty.IsActive());
        // At least one, because a callback such as OnUpdate runs in both steps and throws twice.
        EXPECT_GE(_log.Count("Tween: " + kind + " callback: runtime_error: " + kind + " failed",
                      Engine::LogLevel::Exception),
            1u);
    }
}

// A getter or setter that throws is treated more strictly than a callback: the tween is killed,
// and not even OnKill is called. Only the log tells of it.
TEST_F(CallbackSafety, AThrowingSetterOrGetterKillsTheTweenSilently)
{
    struct Case {
        bool getterThrows;
        const char* logged;
    };
    for (Case c : { Case { true, "Tween: getter (the tween is killed): logic_error: bad" },
             Case { false, "Tween: setter (the tween is killed): logic_error: bad" } }) {
        SCOPED_TRACE(c.logged);
        Library::Reset();
        _log.Clear();
        int callbacks = 0;
        TweenHandle tween = Library::To(
            [&]() -> float {
                if (c.getterThrows)
                    throw std::logic_error("bad");
                return 0.0f;
            },
            [&](float) {
                if (!c.getterThrows)
                    throw std::logic_error("bad");
            },
            1.0f, 1.0f)
                                .OnUpdate([&] { ++callbacks; })
                                .OnComplete([&] { ++callbacks; })
                                .OnKill([&] { ++callbacks; });
        Frames(3, 0.5f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(callbacks, 0);
        // One entry over three frames shows that the tween was not tried again.
        EXPECT_EQ(_log.Count(c.logged, Engine::LogLevel::Exception), 1u);
    }
}

// Both calls are refused while the callback runs. Each of the two frames therefore runs the first
// callback again and logs one warning and one error, and the tween stays alive.
TEST_F(CallbackSafety, ACallbackCannotReplaceItselfOrResetTheLibrary)
{
    int first = 0;
    int replaced = 0;
    auto handle = std::make_shared<TweenHandle>();
    *handle = Library::DelayedCall(5.0f, [] {}).OnUpdate([&first, &replaced, handle] {
        ++first;
        handle->OnUpdate([&replaced] { ++replaced; });
        Library::Reset();
    });
    Frames(2, 0.1f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(handle->IsActive());
    EXPECT_EQ(_log.Count("OnUpdate set from inside a callback of the same tween", Engine::LogLevel::Warning), 2u);
    EXPECT_EQ(_log.Count("Reset called from inside a tween operation", Engine::LogLevel::Error), 2u);
}

// The first step brings the tween to 0.25 and calls OnUpdate, which jumps to 0.75. The step must
// not write its own 0.25 back afterwards, so the next 0.25 s ends exactly at 1.
TEST_F(CallbackSafety, GotoFromInsideACallbackWins)
{
    float value = 0.0f;
    auto handle = std::make_shared<TweenHandle>();
    bool jumped = false;
    *handle = Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnUpdate([&jumped, handle] {
                      if (!jumped) {
                          // Set before the jump, so that an update raised by Goto itself could not
                          // jump again.
                          jumped = true;
                          handle->Goto(0.75f);
                      }
                  });
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FLOAT_EQ(handle->Elapsed(), 0.75f);
    Step(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(handle->IsComplete());
}

} // namespace TweenTests
