/*
 * Drives the routine scheduler frame by frame without an engine loop and compares what the
 * routines wrote with an exact trace. Routines append to one shared list, mostly with the frame
 * number attached, so a single comparison checks order, timing and repetition. A simulated frame
 * advances time, then runs the frame pass, then the end-of-frame pass. Scheduler, clock and list
 * are static, so the fixture resets them around each scheduler test. A few tests step a routine by
 * hand and bypass the scheduler.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/EngineObject.h"
#include "platform/engine/Log.h"
#include "tests/support/AllocationCounter.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// ---- What the routines did --------------------------------------------------------------------------

std::vector<std::string>& Trace()
{
    // Returned by reference, so tests can compare, trim and clear the same list that the routines
    // write to.
    static std::vector<std::string> trace;
    return trace;
}

void Note(const std::string& what) { Trace().push_back(what); }

// "what@frame": what happened, in which frame.
void NoteAt(const std::string& what) { Note(what + "@" + std::to_string(Time::frameCount())); }

using Lines = std::vector<std::string>;

// One whole frame as far as routines see it: time, routine resumption, end of frame.
void RunFrame(float dt = 0.25f)
{
    // Time moves first, so routines resumed in the first pass already see frame 1. The default
    // step of 0.25 is exact in binary: four frames make exactly one second, with no rounding to
    // blur the expected frames.
    Time::Advance(dt);
    RoutineScheduler::ResumeFrame();
    RoutineScheduler::ResumeEndOfFrame();
}

void RunFrames(int count, float dt = 0.25f)
{
    for (int i = 0; i < count; ++i)
        RunFrame(dt);
}

// Supplies an object id that can own routines, with a lifetime the test controls.
class TestHost : public EngineObject { };

// Runs a scope's destructor as a trace line: shows that a routine's frame has been destroyed.
struct NoteOnDestroy {
    std::string what;
    ~NoteOnDestroy() { Note(what); }
};

// ---- Routine bodies ------------------------------------------------------------------------------------

Routine Frames(std::string name, int frames)
{
    // Belongs to the first step and so carries the frame of the start. Started in frame 0 with two
    // frames, the trace is "begins@0", "@1", "@2" after the name, and the routine ends in the step
    // that writes the last line.
    NoteAt(name + " begins");
    for (int i = 0; i < frames; ++i) {
        co_yield nullptr;
        NoteAt(name);
    }
}

// Hands back whatever wait it is given once; the single trace line tells in which frame that wait
// ended.
Routine WaitOnce(Yield wait)
{
    co_yield wait;
    NoteAt("resumed");
}

Routine Every(float seconds, int times)
{
    // Each round makes a new wait when the body resumes, so a late tick pushes back the ones after
    // it.
    for (int i = 0; i < times; ++i) {
        co_yield WaitForSeconds { seconds };
        NoteAt("tick");
    }
}

Routine EveryRealSecond(int times)
{
    for (int i = 0; i < times; ++i) {
        co_yield WaitForRealSeconds { 1.0f };
        NoteAt("real");
    }
}

// With 0 the exception is thrown in the first step, inside Start; with n it comes at the nth
// resumption.
Routine Throws(int framesFirst)
{
    for (int i = 0; i < framesFirst; ++i)
        co_yield nullptr;
    throw std::runtime_error("boom");
}

// ---- Hand-written routines and waits ---------------------------------------------------------------

// Hands back one wait object again and again, resetting it in between, and calls back after each
// wait: the shape of the framework's repeating Wait routine.
class RepeatingWait final : public IRoutine {
public:
    RepeatingWait(Yield instruction, std::function<void()> callback)
        : _instruction(std::move(instruction))
        , _callback(std::move(callback))
    {
    }

    // The first call only hands out the wait. A later call means that the wait has ended, so it
    // calls back, resets the wait and hands it out again. It always returns true, so only a stop,
    // an exception from the callback or a scheduler reset ends this routine.
    bool MoveNext() override
    {
        if (_callAction) {
            _callback();
            ResetInstruction();
        }
        _callAction = true;
        _current = _instruction;
        return true;
    }
    const Yield& Current() const override { return _current; }
    // Returns to the state before the first step: the next MoveNext hands out the wait without
    // calling back.
    void Reset() override
    {
        ResetInstruction();
        _callAction = false;
    }

private:
    void ResetInstruction()
    {
        try {
            // Only nested routines and custom waits keep progress in a shared object and need a
            // reset. Other kinds, such as WaitForSeconds, are handed out again unchanged, and null
            // pointers are skipped.
            if (auto* routine = std::get_if<std::shared_ptr<IRoutine>>(&_instruction); routine && *routine)
                (*routine)->Reset();
            if (auto* wait = std::get_if<std::shared_ptr<CustomWait>>(&_instruction); wait && *wait)
                (*wait)->Reset();
        } catch (const std::exception&) {
            // a reset that fails is ignored, as the framework does
        }
    }

    // Copied into _current each round. For the pointer kinds both refer to one object, so a reset
    // made through this one is seen by whoever holds the other.
    Yield _instruction;
    std::function<void()> _callback;
    Yield _current {};
    bool _callAction { false };
};

// Waits a number of unscaled seconds from when it was made or last reset (the framework's
// WaitRealtime), and counts how often it was asked.
class RealtimeWait final : public CustomWait {
public:
    // The end is fixed when the wait is made, not when it is first asked, so time spent before
    // handing it out counts too.
    explicit RealtimeWait(float delay)
        : _delay(delay)
        , _end(Time::unscaledTime() + delay)
    {
    }
    bool KeepWaiting() override
    {
        ++asked;
        return Time::unscaledTime() < _end;
    }
    void Reset() override { _end = Time::unscaledTime() + _delay; }

    int asked { 0 };

private:
    float _delay;
    double _end;
};

// Waits until the test, which keeps its own pointer to the object, sets done.
class FlagWait final : public CustomWait {
public:
    bool KeepWaiting() override { return !done; }
    bool done { false };
};

// Throws when the wait is asked, and so from outside any routine body.
class ThrowingWait final : public CustomWait {
public:
    bool KeepWaiting() override { throw std::logic_error("wait broke"); }
};

// Takes a number of frames, one per step; resettable.
class Countdown final : public IRoutine {
public:
    explicit Countdown(int frames)
        : _frames(frames)
        , _left(frames)
    {
    }
    bool MoveNext() override
    {
        // Countdown(2) answers true, true, false: two steps that wait and a third that ends it.
        // Until Reset, further calls keep answering false.
        if (_left == 0)
            return false;
        --_left;
        return true;
    }
    const Yield& Current() const override { return _current; }
    void Reset() override { _left = _frames; }

private:
    int _frames;
    int _left;
    // A default Yield holds NextFrame, so each step waits one frame.
    Yield _current {};
};

class RoutineTest : public ::testing::Test {
protected:
    // Also called directly by the wait-kind test to start each case from a clean state.
    void SetUp() override
    {
        // Dropping routines can run NoteOnDestroy, which writes to the trace, so the trace is
        // cleared last.
        RoutineScheduler::Reset();
        Time::Reset();
        Trace().clear();
    }
    void TearDown() override
    {
        RoutineScheduler::Reset();
        Time::Reset();
    }
};

} // namespace

// ---- First step ---------------------------------------------------------------------------------------

TEST_F(RoutineTest, FirstStepRunsAtOnceInsideStart)
{
    // The empty object id in the first argument starts a routine that belongs to no host.
    RoutineHandle handle = RoutineScheduler::Start({}, Frames("a", 1));
    EXPECT_EQ(Trace(), (Lines { "a begins@0" }));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(handle);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
    RoutineHandle copy = handle;
    EXPECT_EQ(copy, handle);
    EXPECT_FALSE(copy == RoutineScheduler::Start({}, Frames("b", 0)));
    EXPECT_EQ(RoutineHandle {}, RoutineHandle {});
    EXPECT_FALSE(RoutineHandle {});
    // Removes "b begins@0", left by the routine that was started only for the comparison.
    Trace().pop_back();

    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "a begins@0", "a@1" }));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatEndsInItsFirstStepHasEndedWhenStartReturns)
{
    RoutineHandle handle = RoutineScheduler::Start({}, Frames("quick", 0));
    EXPECT_EQ(Trace(), (Lines { "quick begins@0" }));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(handle);
    // Null and ended are different states: the handle tests false because its routine has ended,
    // yet it still names one.
    EXPECT_FALSE(handle.IsNull());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

// ---- Wait kinds ---------------------------------------------------------------------------------------

struct WaitCase {
    const char* name;
    // A factory, so that the wait is made after the clock has been reset for its case.
    std::function<Yield()> wait;
    float dt;
    float timeScale;
    // Starts happen in frame 0, so 1 is the first frame in which a wait can end.
    uint64_t resumesInFrame;
};

TEST_F(RoutineTest, EachWaitKindResumesInTheExpectedFrame)
{
    auto done = std::make_shared<AsyncOperation>();
    done->Complete();
    // At half speed a 0.25 s frame adds 0.125 scaled seconds, so 0.5 s takes four frames, while
    // real time needs two. In the 0.1 s case, three steps summed in double give about
    // 0.3000000045, just under 0.3f at about 0.3000000119, and the wait must still end in frame 3.
    const WaitCase cases[] = {
        { "next frame", [] { return Yield { NextFrame {} }; }, 0.25f, 1.0f, 1 },
        { "0.5 scaled seconds", [] { return Yield { WaitForSeconds { 0.5f } }; }, 0.25f, 1.0f, 2 },
        { "0 scaled seconds waits a frame", [] { return Yield { WaitForSeconds { 0.0f } }; }, 0.25f, 1.0f, 1 },
        { "0.3 s in frames of 0.1 s", [] { return Yield { WaitForSeconds { 0.3f } }; }, 0.1f, 1.0f, 3 },
        { "scaled seconds at half speed", [] { return Yield { WaitForSeconds { 0.5f } }; }, 0.25f, 0.5f, 4 },
        { "real seconds at half speed", [] { return Yield { WaitForRealSeconds { 0.5f } }; }, 0.25f, 0.5f, 2 },
        { "real seconds at time scale 0", [] { return Yield { WaitForRealSeconds { 0.5f } }; }, 0.25f, 0.0f, 2 },
        { "end of frame", [] { return Yield { WaitForEndOfFrame {} }; }, 0.25f, 1.0f, 1 },
        { "null handle", [] { return Yield { RoutineHandle {} }; }, 0.25f, 1.0f, 1 },
        { "null custom wait", [] { return Yield { std::shared_ptr<CustomWait> {} }; }, 0.25f, 1.0f, 1 },
        { "null nested routine", [] { return Yield { std::shared_ptr<IRoutine> {} }; }, 0.25f, 1.0f, 1 },
        { "finished operation", [done] { return Yield { done }; }, 0.25f, 1.0f, 1 },
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Time::SetTimeScale(c.timeScale);
        RoutineScheduler::Start({}, WaitOnce(c.wait()));
        // Two frames more than needed, so a wait that ends late shows the wrong frame number
        // instead of an empty trace.
        for (uint64_t frame = 1; frame <= c.resumesInFrame + 2; ++frame)
            RunFrame(c.dt);
        EXPECT_EQ(Trace(), (Lines { "resumed@" + std::to_string(c.resumesInFrame) }));
    }
}

TEST_F(RoutineTest, WaitsHandedBackDuringAFrameResumeNoEarlierThanTheNextFrameExceptEndOfFrame)
{
    // Frame 1, started in the frame-hook phase, before the routine pass.
    Time::Advance(0.25f);
    // Started when frame 1 has begun but its pass has not run; that pass must not count as the
    // next frame.
    RoutineScheduler::Start({}, Frames("next", 1));
    RoutineScheduler::Start({}, []() -> Routine {
        co_yield WaitForEndOfFrame {};
        NoteAt("end");
        co_yield WaitForEndOfFrame {};
        NoteAt("end again");
    }());
    RoutineScheduler::ResumeFrame();
    EXPECT_EQ(Trace(), (Lines { "next begins@1" }));
    // The end-of-frame wait ends in the frame it was handed back in. The second one is handed back
    // during this very pass and has to wait for the pass of frame 2.
    RoutineScheduler::ResumeEndOfFrame();
    EXPECT_EQ(Trace(), (Lines { "next begins@1", "end@1" }));

    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "next begins@1", "end@1", "next@2", "end again@2" }));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn)
{
    RoutineScheduler::Start({}, Every(1.0f, 2));
    RoutineScheduler::Start({}, EveryRealSecond(2));
    Time::SetTimeScale(0.0f);
    // At scale 0 the scaled clock gains nothing in these eight frames, so the scaled wait still
    // has its full second to go.
    RunFrames(8); // two real seconds
    EXPECT_EQ(Trace(), (Lines { "real@4", "real@8" }));

    Time::SetTimeScale(1.0f);
    // One scaled second is four frames again, counted from frame 8: ticks in 12 and 16.
    RunFrames(8);
    EXPECT_EQ(Trace(), (Lines { "real@4", "real@8", "tick@12", "tick@16" }));
}

TEST_F(RoutineTest, WaitForSecondsStartsCountingAnewEachTimeItIsHandedBack)
{
    // A loop of yields in a body, and one wait object handed back again by a hand-written routine.
    RoutineScheduler::Start({}, Every(0.5f, 3));
    // The same WaitForSeconds value is handed out each round. If its end stayed fixed at 0.5 s,
    // "again" would appear in every frame from 2 on instead of every second one.
    auto repeating = std::make_shared<RepeatingWait>(WaitForSeconds { 0.5f }, [] { NoteAt("again"); });
    RoutineScheduler::Start({}, repeating);

    RunFrames(7);
    EXPECT_EQ(Trace(), (Lines { "tick@2", "again@2", "tick@4", "again@4", "tick@6", "again@6" }));
}

// ---- Waiting on routines --------------------------------------------------------------------------

TEST_F(RoutineTest, WaitingOnAnotherRoutineResumesAtItsTurnOnceThatOneHasEnded)
{
    // The other routine resumes before the waiter in each pass: the waiter goes on in the same frame.
    RoutineHandle first = RoutineScheduler::Start({}, Frames("first", 2));
    RoutineScheduler::Start({}, WaitOnce(first));
    // The other routine is started by the waiter, so it resumes after it: the waiter sees the end
    // in the next pass.
    RoutineScheduler::Start({}, []() -> Routine {
        // The child's first step runs inside this call, so "child begins@0" is written while the
        // parent is still in its own first step.
        RoutineHandle child = RoutineScheduler::Start({}, Frames("child", 2));
        co_yield child;
        NoteAt("parent");
    }());
    RunFrames(4);
    EXPECT_EQ(Trace(),
        (Lines { "first begins@0", "child begins@0", "first@1", "child@1", "first@2", "resumed@2", "child@2",
            "parent@3" }));
}

TEST_F(RoutineTest, WaitingOnAFinishedRoutineResumesOnTheNextFrame)
{
    RoutineHandle finished = RoutineScheduler::Start({}, Frames("done", 0));
    // The handle names a routine that has already ended, yet the wait still costs a frame; a loop
    // over finished routines therefore lets frames pass.
    RoutineScheduler::Start({}, WaitOnce(finished));
    RunFrames(2);
    EXPECT_EQ(Trace(), (Lines { "done begins@0", "resumed@1" }));
}

Routine Inner(std::string name, int frames)
{
    // When the body runs to its end, this line follows "ends" as the scope is left. When the
    // routine is dropped while suspended, destroying its frame writes the line without "ends".
    NoteOnDestroy destroyed { name + " destroyed" };
    NoteAt(name + " begins");
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    NoteAt(name + " ends");
}

TEST_F(RoutineTest, NestedRoutineRunsAsPartOfTheOuterOne)
{
    RoutineHandle outer = RoutineScheduler::Start({}, []() -> Routine {
        NoteAt("outer begins");
        // Yielding a Routine, not a handle, makes it part of this one: it gets no start and no
        // handle of its own.
        co_yield Inner("inner", 2);
        NoteAt("outer goes on");
        co_yield nullptr;
        NoteAt("outer ends");
    }());
    // The nested routine's first step runs at once, within the outer's step.
    EXPECT_EQ(Trace(), (Lines { "outer begins@0", "inner begins@0" }));
    // The scheduler counts the outer and its nested routine as one.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);

    RunFrames(2);
    // When it ends, the outer routine goes on in the same step.
    EXPECT_EQ(Trace(),
        (Lines { "outer begins@0", "inner begins@0", "inner ends@2", "inner destroyed", "outer goes on@2" }));
    EXPECT_TRUE(outer.IsRunning());
    RunFrame();
    EXPECT_EQ(Trace().back(), "outer ends@3");
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, NestedRoutineThatEndsInItsFirstStepCostsTheOuterOneFrame)
{
    RoutineScheduler::Start({}, []() -> Routine {
        // Unlike a nested routine that ends in a later pass, one that ends at once does not let
        // the outer go on in the same step.
        co_yield Inner("quick", 0);
        NoteAt("outer goes on");
    }());
    EXPECT_EQ(Trace(), (Lines { "quick begins@0", "quick ends@0", "quick destroyed" }));
    RunFrame();
    EXPECT_EQ(Trace().back(), "outer goes on@1");
}

TEST_F(RoutineTest, HandWrittenRoutineWaitsOnANestedRoutineAndResetsIt)
{
    // Countdown takes two frames; it is reset and handed back after each round.
    auto countdown = std::make_shared<Countdown>(2);
    auto repeating
        = std::make_shared<RepeatingWait>(std::shared_ptr<IRoutine>(countdown), [] { NoteAt("round"); });
    // The countdown's first step runs at once in frame 0, the second in frame 1, and it ends in
    // frame 2. There the callback runs, the reset restores the count, and the first step of the
    // next round is taken in the same frame.
    RoutineScheduler::Start({}, repeating);
    RunFrames(6);
    EXPECT_EQ(Trace(), (Lines { "round@2", "round@4", "round@6" }));
}

TEST_F(RoutineTest, RepeatingOverAFinishedCoroutineGoesOnOncePerFrameInsteadOfHanging)
{
    // A coroutine cannot be reset: handed back again it ends at once, every frame.
    auto finished = std::make_shared<Routine>(Frames("once", 0));
    auto repeating
        = std::make_shared<RepeatingWait>(std::shared_ptr<IRoutine>(finished), [] { NoteAt("call"); });
    RoutineScheduler::Start({}, repeating);
    RunFrames(3);
    EXPECT_EQ(Trace(), (Lines { "once begins@0", "call@1", "call@2", "call@3" }));
}

// ---- Custom waits and operations ---------------------------------------------------------------------

TEST_F(RoutineTest, CustomWaitIsAskedOncePerFrameAndResetEachRound)
{
    // Real-time wait of 0.5 s at time scale 0; without its reset it would end every frame after
    // the first round.
    Time::SetTimeScale(0.0f);
    // Made at real time 0, it ends at 0.5 s, in frame 2; the reset there moves the end to 1.0 s,
    // which is frame 4.
    auto wait = std::make_shared<RealtimeWait>(0.5f);
    RoutineScheduler::Start(
        {}, std::make_shared<RepeatingWait>(std::shared_ptr<CustomWait>(wait), [] { NoteAt("call"); }));
    RunFrames(6);
    EXPECT_EQ(Trace(), (Lines { "call@2", "call@4", "call@6" }));
    // One question per frame: handing the wait back does not ask it in that same frame, or the
    // count would be higher.
    EXPECT_EQ(wait->asked, 6);
}

TEST_F(RoutineTest, CustomWaitFromABodyResumesOnceItStopsWaiting)
{
    auto flag = std::make_shared<FlagWait>();
    // The pointer is a parameter, not a capture. Parameters are copied into the coroutine's frame,
    // while captures stay in the lambda object, which is gone after this statement although the
    // routine goes on.
    RoutineScheduler::Start({}, [](std::shared_ptr<FlagWait> wait) -> Routine {
        co_yield wait;
        NoteAt("resumed");
    }(flag));
    RunFrames(3);
    EXPECT_TRUE(Trace().empty());
    // Set between frames 3 and 4, so the pass of frame 4 is the first to see it.
    flag->done = true;
    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "resumed@4" }));
}

TEST_F(RoutineTest, AsyncOperationWaitResumesOnceItIsDone)
{
    auto operation = std::make_shared<AsyncOperation>();
    RoutineScheduler::Start({}, WaitOnce(operation));
    RunFrames(3);
    // Progress alone must not end the wait; only Complete does.
    operation->SetProgress(0.5f);
    RunFrame();
    EXPECT_TRUE(Trace().empty());
    operation->Complete();
    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "resumed@5" }));
}

// ---- Stopping ---------------------------------------------------------------------------------------

TEST_F(RoutineTest, StopFromInsideEndsTheRoutineWhenItsStepReturns)
{
    // The body needs its own handle, which exists only once Start has returned. It reads this
    // shared slot after its first yield, by which time the slot has been filled.
    auto self = std::make_shared<RoutineHandle>();
    *self = RoutineScheduler::Start({}, [](std::shared_ptr<RoutineHandle> self) -> Routine {
        NoteOnDestroy destroyed { "body destroyed" };
        co_yield nullptr;
        // A coroutine cannot be destroyed while it is executing, so the step runs on to its next
        // yield. "after stop" is therefore written first, and the locals are destroyed after it.
        RoutineScheduler::Stop(*self);
        NoteAt("after stop");
        co_yield nullptr;
        Note("never");
    }(self));
    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "after stop@1", "body destroyed" }));
    EXPECT_FALSE(self->IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    // A further frame must add nothing: the second yield was reached but is not resumed.
    RunFrame();
    EXPECT_EQ(Trace().size(), 2u);
    RoutineScheduler::Stop(*self); // finished: ignored
    RoutineScheduler::Stop(RoutineHandle {}); // null: ignored
}

TEST_F(RoutineTest, StopInTheFirstStepEndsTheRoutineBeforeStartReturns)
{
    TestHost host;
    // No handle is available during the first step, so the routine stops itself through its host's
    // id, which is passed in as a parameter.
    RoutineHandle handle = RoutineScheduler::Start(host.GetObjectId(), [](ObjectId host) -> Routine {
        RoutineScheduler::StopAllFor(host);
        NoteAt("first step ends");
        co_yield nullptr;
        Note("never");
    }(host.GetObjectId()));
    EXPECT_EQ(Trace(), (Lines { "first step ends@0" }));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingAnotherRoutineDuringThePassKeepsItFromResuming)
{
    auto later = std::make_shared<RoutineHandle>();
    // The victim comes through a shared slot because a stopper may start before the routine it is
    // to stop; the slot is read one frame later.
    auto stopper = [](std::shared_ptr<RoutineHandle> victim, std::string name) -> Routine {
        co_yield nullptr;
        RoutineScheduler::Stop(*victim);
        NoteAt(name + " stops");
    };
    // Stops one that comes later in the pass: that one does not resume in this frame.
    RoutineScheduler::Start({}, stopper(later, "first"));
    *later = RoutineScheduler::Start({}, Frames("later", 5));
    // Stopped by one that comes later: it has resumed in this frame, and not again.
    auto earlier = std::make_shared<RoutineHandle>(RoutineScheduler::Start({}, Frames("earlier", 5)));
    RoutineScheduler::Start({}, stopper(earlier, "last"));

    RunFrames(3);
    // The pass goes in start order: first, later, earlier, last. "later" is stopped before its
    // turn and has no line for frame 1; "earlier" has had its turn and keeps the one.
    EXPECT_EQ(Trace(),
        (Lines { "later begins@0", "earlier begins@0", "first stops@1", "earlier@1", "last stops@1" }));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, StopWithTheRoutineItselfStopsTheRoutineStartedWithIt)
{
    auto countdown = std::make_shared<Countdown>(10);
    RoutineHandle handle = RoutineScheduler::Start({}, countdown);
    // Matching goes by the object, not by type or content: this other Countdown belongs to no
    // started routine.
    RoutineScheduler::Stop(std::shared_ptr<IRoutine>(std::make_shared<Countdown>(1))); // not started: ignored
    EXPECT_TRUE(handle.IsRunning());
    RoutineScheduler::Stop(std::shared_ptr<IRoutine>(countdown));
    EXPECT_FALSE(handle.IsRunning());
    // Holds right after Stop with no pass in between, so the scheduler's reference is released at
    // once.
    EXPECT_EQ(countdown.use_count(), 1); // the scheduler let go of it
}

TEST_F(RoutineTest, StopAllForAHostStopsOnlyThatHostsRoutines)
{
    TestHost one;
    TestHost two;
    RoutineHandle a = RoutineScheduler::Start(one.GetObjectId(), Frames("one a", 5));
    RoutineHandle b = RoutineScheduler::Start(one.GetObjectId(), Frames("one b", 5));
    RoutineHandle c = RoutineScheduler::Start(two.GetObjectId(), Frames("two", 5));
    // Has no host, so stopping by host must leave it running.
    RoutineHandle free = RoutineScheduler::Start({}, Frames("free", 5));
    Trace().clear();

    RoutineScheduler::StopAllFor(one.GetObjectId());
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCountFor(one.GetObjectId()), 0u);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 2u);

    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "two@1", "free@1" }));
}

TEST_F(RoutineTest, RoutineOfADestroyedHostIsDroppedAtTheNextPassAndOneWithoutHostRunsOn)
{
    auto host = std::make_unique<TestHost>();
    // Taken while the host lives; the id outlasts the object and is the only link between the host
    // and its routines.
    ObjectId hostId = host->GetObjectId();
    RoutineHandle hosted = RoutineScheduler::Start(hostId, Inner("hosted", 5));
    RoutineHandle free = RoutineScheduler::Start({}, Frames("free", 3));
    Trace().clear();

    // Nothing tells the scheduler here. The handle reads as not running at once, but the suspended
    // body is destroyed only in the next pass, as the trace shows.
    host.reset();
    EXPECT_FALSE(hosted.IsRunning()); // reads not running at once
    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "hosted destroyed", "free@1" }));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
    // The free routine ends in frame 3; the extra frame shows that it writes nothing more.
    RunFrames(3);
    EXPECT_FALSE(free.IsRunning());
    EXPECT_EQ(Trace().back(), "free@3");
}

TEST_F(RoutineTest, ResetDropsEveryRoutine)
{
    // Inner is used because its destructor line shows that the suspended bodies are really
    // destroyed, here in start order and before Reset returns.
    RoutineScheduler::Start({}, Inner("a", 5));
    RoutineScheduler::Start({}, Inner("b", 5));
    Trace().clear();
    RoutineScheduler::Reset();
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    EXPECT_EQ(Trace(), (Lines { "a destroyed", "b destroyed" }));
    RunFrame();
    EXPECT_EQ(Trace().size(), 2u);
}

// ---- Starting during a pass ------------------------------------------------------------------------

TEST_F(RoutineTest, RoutineStartedDuringAPassIsNotResumedAgainInThatPass)
{
    RoutineScheduler::Start({}, []() -> Routine {
        co_yield nullptr;
        // The child takes its first step inside this call, hence its line before "spawned". It
        // joins a pass that is under way but waits for frame 2 to resume.
        RoutineScheduler::Start({}, Frames("child", 2));
        NoteAt("spawned");
    }());
    RunFrames(3);
    EXPECT_EQ(Trace(), (Lines { "child begins@1", "spawned@1", "child@2", "child@3" }));
}

// ---- Errors -----------------------------------------------------------------------------------------

TEST_F(RoutineTest, ThrowingBodyIsLoggedAndEndsWhileOthersGoOn)
{
    // Must exist before the starts, since Throws(0) already throws and is logged inside Start.
    LogCapture log;
    RoutineHandle throwing = RoutineScheduler::Start({}, Throws(1));
    RoutineHandle throwingAtOnce = RoutineScheduler::Start({}, Throws(0));
    RoutineHandle nestedThrow = RoutineScheduler::Start({}, []() -> Routine {
        // The nested body throws in frame 2. The exception ends the whole routine, outer body
        // included, and is logged once, not once per level.
        co_yield Throws(2);
        Note("outer never goes on");
    }());
    RoutineHandle other = RoutineScheduler::Start({}, Frames("other", 3));
    EXPECT_FALSE(throwingAtOnce.IsRunning());

    RunFrames(4);
    EXPECT_FALSE(throwing.IsRunning());
    EXPECT_FALSE(nestedThrow.IsRunning());
    EXPECT_EQ(Trace(), (Lines { "other begins@0", "other@1", "other@2", "other@3" }));
    EXPECT_EQ(log.Count("RoutineScheduler: a routine threw runtime_error: boom; the routine has ended",
                  LogLevel::Exception),
        3u);
}

TEST_F(RoutineTest, ThrowingCustomWaitIsLoggedAndEndsItsRoutine)
{
    LogCapture log;
    // The wait is first asked in frame 1 and throws there, so the body is not resumed and the
    // trace stays empty.
    RoutineHandle handle = RoutineScheduler::Start({}, WaitOnce(std::make_shared<ThrowingWait>()));
    RunFrame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(log.Count("RoutineScheduler: a routine threw logic_error: wait broke; the routine has ended",
                  LogLevel::Exception),
        1u);
}

TEST_F(RoutineTest, MisuseIsLoggedAndAnsweredWithANullHandle)
{
    LogCapture log;
    // Three kinds of misuse follow, each with one error: an empty Routine, a null pointer and a
    // host that no longer exists.
    EXPECT_TRUE(RoutineScheduler::Start({}, Routine {}).IsNull());
    EXPECT_TRUE(RoutineScheduler::Start({}, std::shared_ptr<IRoutine> {}).IsNull());
    // Declared outside the block so that the id survives the host.
    ObjectId gone;
    {
        TestHost host;
        gone = host.GetObjectId();
    }
    // A refused routine does not even take its first step, or "never begins" would be in the
    // trace.
    EXPECT_TRUE(RoutineScheduler::Start(gone, Frames("never", 1)).IsNull());
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(log.Count("RoutineScheduler::Start", LogLevel::Error), 3u);

    // A pass started from inside a routine is refused.
    RoutineScheduler::Start({}, []() -> Routine {
        // The yield moves the next line into a pass; the first step would still run inside Start.
        co_yield nullptr;
        // The nested call only logs and returns, so this routine carries on and the outer pass
        // completes.
        RoutineScheduler::ResumeFrame();
        NoteAt("after");
    }());
    RunFrame();
    EXPECT_EQ(Trace(), (Lines { "after@1" }));
    EXPECT_EQ(
        log.Count("RoutineScheduler::ResumeFrame was called from inside a routine; ignored", LogLevel::Error), 1u);
}

// ---- Stepping by hand -------------------------------------------------------------------------------

class DoneOperation final : public AsyncOperation { };

TEST(Routine, CanBeSteppedByHandAndHandsBackEachYieldKind)
{
    auto routine = [](RoutineHandle handle) -> Routine {
        co_yield nullptr;
        co_yield NextFrame {};
        co_yield WaitForSeconds { 1.5f };
        co_yield WaitForRealSeconds { 2.5f };
        co_yield WaitForEndOfFrame {};
        co_yield WaitForPhysicsStep {};
        co_yield handle;
        // Nobody steps the nested routine here: it is only handed back, so its body does not
        // begin.
        co_yield Frames("nested", 0);
        co_yield std::make_shared<Countdown>(1);
        co_yield std::make_shared<FlagWait>();
        co_yield std::make_shared<DoneOperation>();
        // A ready-made Yield is passed on as it is, which is why the last index is that of
        // WaitForSeconds again.
        co_yield Yield { WaitForSeconds { 3.0f } };
    }(RoutineHandle {});

    EXPECT_TRUE(std::holds_alternative<NextFrame>(routine.Current())); // before the first step
    // Positions in the Yield variant, in the order of the yields above. nullptr and NextFrame
    // share 0, and a coroutine and a hand-written routine share 6, because both are held as an
    // IRoutine.
    const size_t expected[] = { 0, 0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 1 };
    for (size_t index : expected) {
        ASSERT_TRUE(routine.MoveNext());
        EXPECT_EQ(routine.Current().index(), index);
        if (auto* wait = std::get_if<WaitForRealSeconds>(&routine.Current())) {
            EXPECT_EQ(wait->seconds, 2.5f);
        }
    }
    EXPECT_EQ(std::get<WaitForSeconds>(routine.Current()).seconds, 3.0f);
    // Running off the end answers false and sets Current back to NextFrame, so the last wait is
    // not left behind.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(std::holds_alternative<NextFrame>(routine.Current()));
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_THROW(routine.Reset(), std::logic_error);
}

TEST(Routine, ExceptionOfTheBodyLeavesMoveNextOnceAndEndsTheRoutine)
{
    Routine routine = Throws(1);
    EXPECT_TRUE(routine.MoveNext());
    // The second step throws to the caller. After that the routine counts as done, and stepping it
    // again answers false instead of throwing again.
    EXPECT_THROW(routine.MoveNext(), std::runtime_error);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(routine.MoveNext());
}

TEST(Routine, MovedFromRoutineIsEmpty)
{
    Routine routine = Frames("moved", 1);
    // The move takes the body along before its first step: the source acts as finished, and the
    // target runs the whole routine.
    Routine other = std::move(routine);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(other.MoveNext());
    EXPECT_FALSE(other.MoveNext());
}

// ---- Allocation -------------------------------------------------------------------------------------

TEST_F(RoutineTest, PassInWhichRoutinesOnlyWaitAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    // It sees the scheduler's allocations too: starting allocates.
    TestSupport::AllocationCounter::Start();
    RoutineScheduler::Start({}, Frames("counted", 0));
    // Shows that the counter really sees the scheduler; otherwise the zero expected below would
    // prove nothing.
    EXPECT_GT(TestSupport::AllocationCounter::Stop(), 0u);

    auto flag = std::make_shared<FlagWait>();
    auto operation = std::make_shared<AsyncOperation>();
    // The nine routines started from here cover different waits, and all have to last beyond the
    // 22 frames run below.
    RoutineHandle longOne = RoutineScheduler::Start({}, Frames("long", 1000));
    RoutineScheduler::Start({}, Every(0.5f, 1000));
    RoutineScheduler::Start({}, EveryRealSecond(1000));
    RoutineScheduler::Start({}, WaitOnce(longOne));
    RoutineScheduler::Start({}, WaitOnce(flag));
    RoutineScheduler::Start({}, WaitOnce(operation));
    // Passes its end-of-frame wait once and then stays on the flag, which is not set in this test.
    RoutineScheduler::Start({}, [](std::shared_ptr<FlagWait> wait) -> Routine {
        for (;;) {
            co_yield WaitForEndOfFrame {};
            co_yield wait;
        }
    }(flag));
    auto rounds = std::make_shared<Countdown>(3);
    RoutineScheduler::Start({}, std::make_shared<RepeatingWait>(std::shared_ptr<IRoutine>(rounds), [] { }));
    RoutineScheduler::Start({}, []() -> Routine { co_yield Inner("nested", 1000); }());
    // Run before counting, so that whatever the first passes set up lies outside the measured
    // stretch.
    RunFrames(2);
    Trace().clear();
    // The routines still write about 35 short lines while being counted. The reserved space keeps
    // the list from growing, and text such as "long@22" fits the small buffer inside std::string.
    Trace().reserve(1000);

    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 20; ++i) {
        Time::Advance(0.25f);
        RoutineScheduler::ResumeFrame();
        RoutineScheduler::ResumeEndOfFrame();
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    // All nine are still there, so the measured passes contained no start and no end, just waiting
    // and resuming.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 9u);
    Trace().clear();
}
