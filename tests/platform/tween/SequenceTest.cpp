/*
 * Checks how a sequence lays parts, intervals and callbacks on one timeline and plays them through
 * loops, jumps, nesting and easing. Parts write into local floats and log their start and
 * completion through the fixture, so a test compares both the values and the order and time of
 * events. Layout comes first: a sequence is filled before its first step, since after it has
 * started, or once it sits in another sequence, it takes nothing more. Events carry the time of
 * the frame that fired them, not their exact place on the timeline.
 */
#include "TweenFixture.h"

#include <string>
#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::LoopType;
using Tween::SequenceHandle;
using Tween::TweenHandle;

namespace TweenTests {

class Sequence : public TweenFixture {
protected:
    // A linear tween of `value` to `end`, logging its start and completion with the clock.
    TweenHandle Part(const std::string& name, float& value, float end, float duration)
    {
        // The getter and setter refer to the caller's float, which must therefore outlive the
        // tween's last step; the name is copied into the callbacks.
        return Library::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Record(name + " start"); })
            .OnComplete([this, name] { Record(name + " complete"); });
    }
    std::function<void()> Mark(const std::string& name)
    {
        return [this, name] { Record(name); };
    }
    void Record(const std::string& what)
    {
        // Adding 0.5 before the cast rounds to the nearest millisecond; a clock a hair under 0.5 s
        // would otherwise print 499.
        _events.push_back(what + " @" + std::to_string(int(Engine::Time::time() * 1000.0 + 0.5)));
    }

    std::vector<std::string> _events;
};

TEST_F(Sequence, RunsItsPartsInOrderWithAnInterval)
{
    float a = 0.0f, b = 0.0f;
    // The timeline is a from 0 to 0.5, the interval to 0.75 and b to 1.0, with the callbacks
    // taking no time.
    SequenceHandle sequence = Library::Sequence()
                                  .AppendCallback(Mark("begin"))
                                  .Append(Part("a", a, 1.0f, 0.5f))
                                  .AppendInterval(0.25f)
                                  .Append(Part("b", b, 2.0f, 0.25f))
                                  .AppendCallback(Mark("end"));
    sequence.OnComplete(Mark("sequence complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    std::vector<std::pair<float, float>> seen;
    // The end comes at frame 8; the two further frames would expose events that fire again after
    // it.
    for (int frame = 0; frame < 10; ++frame) {
        Step(0.125f);
        seen.push_back({ a, b });
    }
    // "begin" sits at 0 but is stamped 125, because the first frame is what reaches it. At 1000
    // the order is part, callback, then the sequence's own completion.
    EXPECT_EQ(_events, (std::vector<std::string> {
                           "begin @125", "a start @125", "a complete @500", "b start @750", "b complete @1000",
                           "end @1000", "sequence complete @1000" }));
    EXPECT_FLOAT_EQ(seen[1].first, 0.5f); // 0.25 s into a
    EXPECT_EQ(seen[3].first, 1.0f);
    EXPECT_EQ(seen[4].second, 0.0f); // in the interval
    EXPECT_EQ(seen[5].second, 0.0f); // b at its start
    EXPECT_FLOAT_EQ(seen[6].second, 1.0f); // halfway through b
    EXPECT_EQ(seen[7].second, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequence, JoinAndInsertPlacePartsTogether)
{
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Join starts b together with a, the part appended before it. The length is the latest end: c
    // runs from 0.125 for 0.625 s, so 0.75.
    SequenceHandle sequence = Library::Sequence()
                                  .Append(Part("a", a, 1.0f, 0.5f))
                                  .Join(Part("b", b, 1.0f, 0.25f))
                                  .Insert(0.125f, Part("c", c, 1.0f, 0.625f))
                                  .InsertCallback(0.375f, Mark("callback"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.0f); // reached its start: shown from there on
    Frames(6, 0.125f);
    EXPECT_EQ(_events, (std::vector<std::string> {
                           "a start @125", "b start @125", "c start @125", "b complete @250", "callback @375",
                           "a complete @500", "c complete @750" }));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(Sequence, PartsOnOneTargetHandOverTheValue)
{
    float value = 0.0f;
    Library::Sequence()
        .Append(Part("up", value, 10.0f, 1.0f))
        .Append(Part("down", value, 4.0f, 1.0f)); // starts from where "up" ended
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // This step crosses the border at 1.0: "up" has to land on 10 before "down" reads its start
    // value, and half of the way from 10 to 4 is 7.
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Step(0.5f);
    EXPECT_EQ(value, 4.0f);
}

TEST_F(Sequence, RestartLoopsReplayPartsAndCallbacks)
{
    float value = 0.0f;
    int callbacks = 0;
    int partCompletes = 0;
    SequenceHandle sequence = Library::Sequence()
                                  .AppendCallback([&] { ++callbacks; })
                                  .Append(Library::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                                              .SetEase(Ease::Linear)
                                              .OnComplete([&] { ++partCompletes; }));
    sequence.SetLoops(3, LoopType::Restart);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(1.0f); // loop 2, halfway
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(partCompletes, 1);
    // One step covers the rest of loop 2 and all of loop 3, so two completions but only one
    // opening callback are added.
    Step(1.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(partCompletes, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequence, YoyoLoopsPlayThePartsBackSilently)
{
    float a = 0.0f, b = 0.0f;
    SequenceHandle sequence = Library::Sequence().Append(Part("a", a, 1.0f, 1.0f)).Append(Part("b", b, 1.0f, 1.0f));
    sequence.SetLoops(2, LoopType::Yoyo);
    Step(2.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // Drops the events of the forward loop, so that the final check sees only the way back.
    _events.clear();
    Step(0.5f); // back through b
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // The timeline runs back from 1.5 to 0.5, which takes b to its start value and a to its half.
    Step(1.0f); // back through a
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(_events.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequence, PartsAreControlledOnlyThroughTheirSequence)
{
    float value = 0.0f;
    TweenHandle part = Part("a", value, 1.0f, 1.0f);
    SequenceHandle sequence = Library::Sequence().Append(part);
    // These three calls are each refused with a warning, because a part moved on its own would no
    // longer match the sequence's timeline.
    part.Pause();
    part.Kill();
    part.Goto(0.9f);
    EXPECT_EQ(_log.Count("inside a sequence", Engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(part.IsActive());
    // Only the sequence counts; its part is active but not a tween of its own in the totals.
    EXPECT_EQ(Library::TotalActive(), 1);
    EXPECT_TRUE(part.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(part.IsPlaying());
    EXPECT_TRUE(part.IsPaused());
    sequence.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(part.Elapsed(), 0.5f);
    sequence.Kill();
    EXPECT_FALSE(part.IsActive());
    EXPECT_EQ(_events, std::vector<std::string> { "a start @500" }); // no callbacks of the part on kill
}

TEST_F(Sequence, RefusesPartsItCannotPlay)
{
    float value = 0.0f;
    SequenceHandle sequence = Library::Sequence();
    TweenHandle started = Part("started", value, 1.0f, 1.0f);
    TweenHandle endless = Library::DelayedCall(1.0f, [] {}).SetLoops(-1);
    TweenHandle dead = Library::DelayedCall(1.0f, [] {});
    dead.Kill();
    SequenceHandle other = Library::Sequence();
    TweenHandle taken = Library::DelayedCall(1.0f, [] {});
    other.Append(taken);
    sequence.AppendInterval(1.0f);
    SequenceHandle outer = Library::Sequence().Append(sequence);
    // This step starts `started` and `other`, which makes the first unfit as a part and fixes the
    // layout of the second.
    Step(0.1f);

    SequenceHandle fresh = Library::Sequence();
    // The five refusals are a running tween, one without a finite length, a dead one, one already
    // owned by `other`, and the sequence itself. A refused part leaves the chain usable and the
    // length at 0.
    fresh.Append(started).Append(endless).Append(dead).Append(taken).Append(fresh);
    EXPECT_EQ(_log.Count("a sequence cannot take", Engine::LogLevel::Warning), 5u);
    EXPECT_EQ(fresh.Duration(), 0.0f);

    // A sequence inside another cannot take its parent; a started one takes nothing more.
    _log.Clear();
    // The first call fails because `sequence` is nested in `outer`, the next two because `other`
    // has started.
    sequence.Append(Library::DelayedCall(1.0f, [] {}));
    other.AppendInterval(1.0f);
    other.AppendCallback([] {});
    EXPECT_EQ(_log.Count("its layout is fixed", Engine::LogLevel::Warning), 3u);
    EXPECT_FLOAT_EQ(other.Duration(), 1.0f);
    EXPECT_TRUE(outer.IsActive());

    _log.Clear();
    SequenceHandle cycle = Library::Sequence();
    SequenceHandle inner = Library::Sequence();
    cycle.Append(inner);
    // Since `inner` became a part one line above, its layout is fixed, and that rule is what stops
    // two sequences from containing each other.
    inner.Append(cycle);
    EXPECT_EQ(_log.Count("its layout is fixed", Engine::LogLevel::Warning), 1u);
    _log.Clear();
    // Any tween handle can be wrapped as a sequence handle; the mismatch is only reported when it
    // is used as one.
    SequenceHandle(TweenHandle(started)).Append(Library::DelayedCall(1.0f, [] {}));
    EXPECT_EQ(_log.Count("not a sequence", Engine::LogLevel::Error), 1u);
}

TEST_F(Sequence, GotoBackwardsShowsTheEarlierStateWithoutCallbacks)
{
    float a = 0.0f, b = 0.0f;
    SequenceHandle sequence = Library::Sequence()
                                  .Append(Part("a", a, 1.0f, 1.0f))
                                  .AppendCallback(Mark("middle"))
                                  .Append(Part("b", b, 1.0f, 1.0f));
    // A forward jump fires the callbacks it passes, in timeline order, as a long step would.
    sequence.Goto(1.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(_events.size(), 4u); // a start, a complete, middle, b start
    sequence.Goto(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(_events.size(), 4u);
    // Running on from 0.25 passes both completions and "middle" again, but the starts are not
    // repeated: 4 + 3 = 7.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(_events.size(), 7u); // a complete, middle and b complete once more
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace TweenTests

namespace TweenTests {

TEST_F(Sequence, APartKeepsItsOwnDelayAndLoopsInsideTheSequence)
{
    float a = 0.0f, b = 0.0f;
    // In the sequence this part takes its delay plus both loops, 0.25 + 2 x 0.5 = 1.25 s, so b
    // starts at 1.25 and completion is logged only after the second loop.
    TweenHandle looping = Part("a", a, 1.0f, 0.5f).SetDelay(0.25f).SetLoops(2, LoopType::Yoyo);
    SequenceHandle sequence = Library::Sequence().Append(looping).Append(Part("b", b, 1.0f, 0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step(0.25f);
        seen.push_back(a);
    }
    EXPECT_EQ(seen, (std::vector<float> { 0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f }));
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(_events, (std::vector<std::string> {
                           "a start @250", "a complete @1250", "b start @1250", "b complete @1500" }));
}

TEST_F(Sequence, SequencesNestAndLoopWithTheirParts)
{
    float value = 0.0f;
    SequenceHandle inner = Library::Sequence()
                               .AppendCallback(Mark("inner begin"))
                               .Append(Part("up", value, 1.0f, 0.5f))
                               .AppendCallback(Mark("inner end"));
    SequenceHandle outer = Library::Sequence().Append(inner).AppendInterval(0.5f).AppendCallback(Mark("outer end"));
    outer.SetLoops(2);
    Frames(8, 0.25f);
    // At 1000 one frame ends the first outer loop and opens the second, so both events share the
    // stamp. "up start" is absent from the second loop because OnStart runs once.
    EXPECT_EQ(_events, (std::vector<std::string> {
                           "inner begin @250", "up start @250", "up complete @500", "inner end @500",
                           "outer end @1000", "inner begin @1000", "up complete @1500", "inner end @1500",
                           "outer end @2000" }));
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequence, AnEasedSequenceMovesItsTimelineByTheEase)
{
    float value = 0.0f;
    SequenceHandle sequence = Library::Sequence().Append(Part("a", value, 1.0f, 1.0f));
    sequence.SetEase(Ease::InQuad);
    Step(0.5f);
    // The ease applies to the sequence's position: InQuad turns 0.5 into 0.25, and the linear part
    // shows that place.
    EXPECT_FLOAT_EQ(value, 0.25f);
    Step(0.5f);
    EXPECT_EQ(value, 1.0f);
}

} // namespace TweenTests
