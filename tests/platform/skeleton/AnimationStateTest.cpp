/*
 * Plays clips on a skeleton's tracks in fixed steps and compares the events that come out, with
 * their frame numbers, against exact lists. Setting, queueing or clearing a clip changes the track
 * at once, but its events wait for the next frame, where an entry's own handlers run before those
 * of the state. The fixture's recorder is a state handler too, and the first one, so it writes an
 * event down before any handler a test adds can act on it. Further tests cover time scales,
 * refused calls, handlers that throw or destroy the skeleton, and allocations.
 */
#include "platform/engine/Objects.h"
#include "platform/skeleton/SkeletonPlayback.h"
#include "tests/platform/skeleton/SkeletonFixture.h"
#include "tests/support/AllocationCounter.h"

#include <functional>
#include <stdexcept>

namespace {

using namespace Skeleton;

// ---- Event order --------------------------------------------------------------------------------

struct OrderCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(AnimationState&)> setup;  // before frame 1
    int actionAfterFrame;                         // 0: no action
    // May be null only where actionAfterFrame is 0: frames count from 1, so it is then never
    // called.
    std::function<void(AnimationState&)> action; // between that frame and the next
    // Has to run on past the last expected event where silence is the point: a Tap played once
    // gets 12 frames, so a wrong second completion at frame 8 or 12 would be caught.
    int frames;
    // The whole list, so an extra event fails as well as a missing one. The number after "f" is
    // the frame of delivery.
    std::vector<std::string> expected;
};

class EventOrderTest : public SkeletonTest, public ::testing::WithParamInterface<OrderCase> { };

TEST_P(EventOrderTest, EventsFallOnTheirFramesInOrder)
{
    const OrderCase& row = GetParam();
    row.setup(state());
    for (int frame = 1; frame <= row.frames; ++frame) {
        Tick(kStep);
        // Acts between two frames: a clip set after frame 2 has its start delivered in frame 3,
        // yet its time runs from the call, so the 8 frames of Idle end in frame 10.
        if (frame == row.actionAfterFrame)
            row.action(state());
    }
    // A frame is 0.125 s. A positive delay counts from the start of the entry before: 0.75 s
    // behind Tap is frame 6. A negative one counts back from its end: 0.5 - 0.25 s is frame 2.
    // With 0 the next entry follows at the end, frame 4.
    EXPECT_EQ(*events, row.expected);
}

// Clips: Tap 0.5 s (4 frames), Idle 1 s (8 frames), Walk 0.25 s (2 frames), Blink 0 s.
const OrderCase kOrderCases[] = {
    { "OnceThenQueuedLoop",
        [](AnimationState& s) { s.SetAnimation(0, "Tap", false); s.AddAnimation(0, "Idle", true, 0.0f); }, 0, nullptr, 20,
        { "f1 start Tap", "f4 complete Tap", "f4 end Tap", "f4 start Idle", "f12 complete Idle", "f20 complete Idle" } },
    { "LoopCompletesEveryLoop", [](AnimationState& s) { s.SetAnimation(0, "Tap", true); }, 0, nullptr, 12,
        { "f1 start Tap", "f4 complete Tap", "f8 complete Tap", "f12 complete Tap" } },
    { "OnceCompletesOnceAndHolds", [](AnimationState& s) { s.SetAnimation(0, "Tap", false); }, 0, nullptr, 12,
        { "f1 start Tap", "f4 complete Tap" } },
    { "SetReplacesWhatPlays", [](AnimationState& s) { s.SetAnimation(0, "Tap", true); }, 2,
        [](AnimationState& s) { s.SetAnimation(0, "Idle", true); }, 10,
        { "f1 start Tap", "f3 end Tap", "f3 start Idle", "f10 complete Idle" } },
    { "SetDropsTheQueueSilently",
        [](AnimationState& s) { s.SetAnimation(0, "Tap", false); s.AddAnimation(0, "Idle", true, 0.0f); }, 2,
        [](AnimationState& s) { s.SetAnimation(0, "Walk", false); }, 8,
        { "f1 start Tap", "f3 end Tap", "f3 start Walk", "f4 complete Walk" } },
    { "ClearEndsTheCurrentEntry", [](AnimationState& s) { s.SetAnimation(0, "Tap", true); }, 2,
        [](AnimationState& s) { s.ClearTrack(0); }, 8, { "f1 start Tap", "f3 end Tap" } },
    { "QueuedBehindALoopWaitsForItsDelay",
        [](AnimationState& s) { s.SetAnimation(0, "Tap", true); s.AddAnimation(0, "Walk", false, 0.75f); }, 0, nullptr, 10,
        { "f1 start Tap", "f4 complete Tap", "f6 end Tap", "f6 start Walk", "f8 complete Walk" } },
    { "NegativeDelayBeginsBeforeTheEnd",
        [](AnimationState& s) { s.SetAnimation(0, "Tap", false); s.AddAnimation(0, "Walk", false, -0.25f); }, 0, nullptr, 6,
        { "f1 start Tap", "f2 end Tap", "f2 start Walk", "f4 complete Walk" } },
    { "DelayOnAnEmptyTrackCountsFromNow", [](AnimationState& s) { s.AddAnimation(0, "Walk", false, 0.5f); }, 0, nullptr, 8,
        { "f4 start Walk", "f6 complete Walk" } },
    { "LowerTracksFirstWithinAFrame",
        [](AnimationState& s) { s.SetAnimation(1, "Walk", true); s.SetAnimation(0, "Tap", true); }, 0, nullptr, 4,
        { "f1 start Walk", "f1 start Tap", "f2 complete Walk", "f4 complete Tap", "f4 complete Walk" } },
    { "EntryTimeScaleSpeedsItUp",
        [](AnimationState& s) { s.SetAnimation(0, "Tap", true)->SetTimeScale(2.0f); }, 0, nullptr, 4,
        { "f1 start Tap", "f2 complete Tap", "f4 complete Tap" } },
    { "ZeroLengthClipCompletesAtOnceAndHandsOn",
        [](AnimationState& s) { s.SetAnimation(0, "Blink", false); s.AddAnimation(0, "Walk", false, 0.0f); }, 0, nullptr, 3,
        { "f1 start Blink", "f1 complete Blink", "f1 end Blink", "f1 start Walk", "f2 complete Walk" } },
};

INSTANTIATE_TEST_SUITE_P(Skeleton, EventOrderTest, ::testing::ValuesIn(kOrderCases),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// ---- Entries ------------------------------------------------------------------------------------

TEST_F(SkeletonTest, EntriesTellTheirClipLoopQueueAndTime)
{
    // The test holds on to the entries, which lets it ask them about their state after the track
    // has moved on.
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", false);
    TrackEntryPtr idle = state().AddAnimation(0, "Idle", true, 0.0f);
    ASSERT_TRUE(tap && idle);
    EXPECT_EQ(state().GetCurrent(0), tap);
    EXPECT_EQ(tap->animationName(), "Tap");
    EXPECT_FLOAT_EQ(tap->animationDuration(), 0.5f);
    EXPECT_FALSE(tap->loop());
    EXPECT_TRUE(idle->loop());
    EXPECT_EQ(tap->next(), idle);
    EXPECT_TRUE(idle->IsWaiting());
    // A track on which nothing was set has no current entry.
    EXPECT_EQ(state().GetCurrent(1), nullptr);

    Frames(2);
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.25f);
    Frames(2); // Tap has played out: Idle follows
    EXPECT_EQ(state().GetCurrent(0), idle);
    EXPECT_TRUE(tap->HasEnded());
    // The link to the follower is cut at the end, unlike the clip's name, which is kept.
    EXPECT_EQ(tap->next(), nullptr);
    EXPECT_EQ(tap->animationName(), "Tap"); // an ended entry stays readable
    EXPECT_TRUE(idle->IsPlaying());
}

TEST_F(SkeletonTest, TrackTimeMovesWithoutEventsAndPlaysOnFromThere)
{
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", true);
    // One frame short of the end: 0.375 + 0.125 = 0.5, so the loop completes in the very frame
    // that delivers the start.
    tap->SetTrackTime(0.375f); // a random start frame
    Tick(kStep);
    EXPECT_EQ(*events, (Events { "f1 start Tap", "f1 complete Tap" }));
    // At the end of a loop the time reads 0.5 and has not gone back to 0.
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.5f);

    // A negative time is refused with a log line, and the entry keeps the time it had.
    tap->SetTrackTime(-1.0f);
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.5f);
    EXPECT_TRUE(log.Contains("track time -1"));
}

TEST_F(SkeletonTest, EntryHandlersRunBeforeStateHandlers)
{
    TrackEntryPtr walk = state().SetAnimation(0, "Walk", false);
    // Builds a handler that writes without a frame number, to tell it from the recorder's lines.
    // It shares ownership of the list; the kind is a literal, so keeping its pointer is enough.
    auto add = [this](const char* kind) {
        return [into = events, kind](const TrackEntryPtr& entry) {
            into->push_back(std::string("entry ") + kind + " " + entry->animationName());
        };
    };
    // Adding these after SetAnimation is early enough, as the start is delivered only in the next
    // frame.
    walk->OnStart().Add(add("start"));
    walk->OnComplete().Add(add("complete"));
    walk->OnEnd().Add(add("end"));
    Frames(2);
    // Walk has played out but still holds the track, so clearing it raises an end, which the Tick
    // below delivers in frame 3.
    state().ClearTrack(0);
    Tick(kStep);
    EXPECT_EQ(*events, (Events { "entry start Walk", "f1 start Walk", "entry complete Walk", "f2 complete Walk",
                           "entry end Walk", "f3 end Walk" }));
    EXPECT_EQ(walk->OnStart().Count(), 0u); // forgotten once ended
}

// ---- Time ---------------------------------------------------------------------------------------

TEST_F(SkeletonTest, TimeScaleZeroFreezesAndOneGoesOn)
{
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", true);
    hero->SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(*events, (Events { "f1 start Tap" })); // the call's event is still delivered
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.0f);

    // Skeleton scale and game scale both have to let time through: here the skeleton's is back at
    // 1, but the game's 0 still stops it.
    Engine::Time::SetTimeScale(0.0f); // the game's pause freezes it as well
    hero->SetTimeScale(1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.0f);

    Engine::Time::SetTimeScale(1.0f);
    // Frame numbers went on through both pauses: 10 + 10 + 4 = 24, while the clip itself moved
    // only in the last 4 frames, its full 0.5 s.
    Frames(4);
    EXPECT_EQ(events->back(), "f24 complete Tap");

    // Eight frames would take 1 s off a time of 0.5 s: it reaches 0 after four of them and stays
    // there.
    hero->SetTimeScale(-1.0f); // runs back, not below 0, raising nothing
    Frames(8);
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.0f);
    EXPECT_EQ(events->size(), 2u);
}

TEST_F(SkeletonTest, AnInactiveSkeletonHoldsItsClipAndItsEvents)
{
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", false);
    // The start is already waiting at this point. It is held back, not dropped, and comes in frame
    // 7, the first one after the object is active again.
    hero->GetSceneObject()->SetActive(false);
    Frames(6);
    EXPECT_TRUE(events->empty());
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.0f);
    hero->GetSceneObject()->SetActive(true);
    Frames(4);
    EXPECT_EQ(*events, (Events { "f7 start Tap", "f10 complete Tap" }));
}

// ---- Refusals -----------------------------------------------------------------------------------

TEST_F(SkeletonTest, AMissingClipIsReportedAndChangesNothing)
{
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", true);
    EXPECT_EQ(state().SetAnimation(0, "Jump", true), nullptr);
    EXPECT_TRUE(log.Contains("the clip \"Jump\" is not in the skeleton \"Test/Hero\""));
    EXPECT_EQ(state().AddAnimation(0, "Fly", false, 0.0f), nullptr);
    EXPECT_TRUE(log.Contains("the clip \"Fly\" is not in the skeleton \"Test/Hero\""));
    EXPECT_EQ(state().SetAnimation(-1, "Tap", true), nullptr);
    // MaxTracks is a count, so the index equal to it is already out of range.
    EXPECT_EQ(state().SetAnimation(AnimationState::MaxTracks, "Tap", true), nullptr);
    EXPECT_TRUE(log.Contains("track -1 does not exist"));
    // The refused calls neither replaced the playing clip nor put anything into its queue.
    EXPECT_EQ(state().GetCurrent(0), tap);
    EXPECT_EQ(tap->next(), nullptr);

    // A skeleton without data still has an animation state to call; it refuses every clip with a
    // message of its own.
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare->Initialize());
    EXPECT_EQ(bare->animationState().SetAnimation(0, "Tap", true), nullptr);
    EXPECT_TRUE(log.Contains("the clip \"Tap\" cannot play: the skeleton has no data"));
    // The first frames of this test: Tap starts and completes on time, undisturbed by all the
    // refusals before.
    Frames(4);
    EXPECT_EQ(*events, (Events { "f1 start Tap", "f4 complete Tap" }));
}

// ---- Handlers -----------------------------------------------------------------------------------

TEST_F(SkeletonTest, HandlersMaySetAndQueueClipsFromInsideAnEvent)
{
    state().SetAnimation(0, "Tap", true);
    AnimationState* s = &state();
    // The hero is passed as the handler's owner, so the handler is skipped once the hero is gone
    // and cannot reach its state through the plain pointer.
    state().OnComplete().Add(hero, [s](const TrackEntryPtr& entry) {
        // Without this check Walk's own completion would set Walk again, and Idle would never get
        // its turn.
        if (entry->animationName() == "Tap") {
            s->SetAnimation(0, "Walk", false);
            s->AddAnimation(0, "Idle", true, 0.0f);
        }
    });
    Frames(14);
    // What the handler set waits for the next frame: Walk plays from frame 5.
    EXPECT_EQ(*events, (Events { "f1 start Tap", "f4 complete Tap", "f5 end Tap", "f5 start Walk", "f6 complete Walk",
                           "f6 end Walk", "f6 start Idle", "f14 complete Idle" }));
}

TEST_F(SkeletonTest, AThrowingHandlerIsLoggedAndTheOthersRun)
{
    state().SetAnimation(0, "Walk", false);
    // Stands between the recorder and the counting handler, so the test sees both what ran before
    // the throw and what runs after it.
    state().OnComplete().Add([](const TrackEntryPtr&) { throw std::runtime_error("boom"); });
    auto after = std::make_shared<int>(0);
    state().OnComplete().Add([after](const TrackEntryPtr&) { ++*after; });
    Frames(2);
    EXPECT_TRUE(log.Contains("Skeleton complete event: runtime_error: boom"));
    EXPECT_EQ(*after, 1);
    EXPECT_EQ(events->back(), "f2 complete Walk"); // the recorder came first
}

TEST_F(SkeletonTest, HandlersOfADestroyedComponentAreSkipped)
{
    // Serves only as the owner of a handler on another skeleton's state; it plays nothing itself.
    auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<SkeletonAnimation>();
    auto heard = std::make_shared<int>(0);
    state().OnComplete().Add(listener, [heard](const TrackEntryPtr&) { ++*heard; });
    state().SetAnimation(0, "Walk", true);
    Frames(2);
    EXPECT_EQ(*heard, 1);
    Engine::Destroy(listener->GetSceneObject());
    // Walk completes twice more in these four frames, so the count would reach 3 if the handler
    // still ran.
    Frames(4);
    EXPECT_EQ(*heard, 1);
}

enum class DestroyKind { Deferred, Immediate };

class DestroyFromHandlerTest : public SkeletonTest, public ::testing::WithParamInterface<DestroyKind> { };

TEST_P(DestroyFromHandlerTest, AHandlerMayDestroyTheSkeletonsObject)
{
    // Track 1 is set first on purpose: starts come in the order of the calls, completions within a
    // frame from the lower track up.
    TrackEntryPtr walk = state().SetAnimation(1, "Walk", true);
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", true);
    tap->SetTrackTime(0.25f); // both complete in frame 2: Tap first
    // The object is taken beforehand because the hero's pointer is no longer usable once a handler
    // has destroyed it.
    Engine::SceneObject* object = hero->GetSceneObject();
    const DestroyKind kind = GetParam();
    // Has no owner. In the deferred case it runs for both completions and so asks twice for the
    // same object's destruction, which must do no harm.
    state().OnComplete().Add([object, kind](const TrackEntryPtr&) {
        if (kind == DestroyKind::Immediate)
            Engine::DestroyImmediate(object);
        else
            Engine::Destroy(object);
    });
    // Four frames more than needed, to show that nothing is delivered after the destruction.
    Frames(6);
    if (kind == DestroyKind::Deferred) // the object lives to the end of the frame
        EXPECT_EQ(*events, (Events { "f1 start Walk", "f1 start Tap", "f2 complete Tap", "f2 complete Walk" }));
    else // gone at once: the rest of that delivery is dropped
        EXPECT_EQ(*events, (Events { "f1 start Walk", "f1 start Tap", "f2 complete Tap" }));
    // Both entries count as ended although no end event was raised for them.
    EXPECT_TRUE(tap->HasEnded());
    EXPECT_TRUE(walk->HasEnded());
    EXPECT_EQ(SkeletonPlayback::SkeletonCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Skeleton, DestroyFromHandlerTest, ::testing::Values(DestroyKind::Deferred, DestroyKind::Immediate),
    [](const ::testing::TestParamInfo<DestroyKind>& info) {
        return std::string(info.param == DestroyKind::Deferred ? "Destroy" : "DestroyImmediate");
    });

// ---- Frames -------------------------------------------------------------------------------------

TEST_F(SkeletonTest, ASteadyFrameWithALoopingClipAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "allocation counting is off under the sanitizers";
    auto* quiet = Engine::SceneObject::Create("Quiet")->AddComponent<SkeletonAnimation>();
    quiet->SetSkeletonData(HeroData());
    // Walk loops every 2 frames and Tap every 4, so that two tracks feed the event queues.
    quiet->animationState().SetAnimation(0, "Walk", true);
    quiet->animationState().SetAnimation(1, "Tap", true);
    // Counts without allocating: the shared number is made here, before the counter starts, and
    // the handler just adds to it.
    auto completes = std::make_shared<int>(0);
    quiet->animationState().OnComplete().Add(quiet, [completes](const TrackEntryPtr&) { ++*completes; });
    Engine::DestroyImmediate(hero->GetSceneObject()); // its recorder writes text
    Frames(8); // the event queues reach their size
    const int before = *completes;
    TestSupport::AllocationCounter::Start();
    Frames(16);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    // 16 frames hold 8 loops of Walk and 4 of Tap. Without this check, a skeleton that stood still
    // would also pass with no allocations.
    EXPECT_EQ(*completes - before, 12); // loops did end in those frames
}

TEST_F(SkeletonTest, ResetDropsEverySkeleton)
{
    TrackEntryPtr tap = state().SetAnimation(0, "Tap", true);
    // The hero and its state are not to be used after this; the entry is still readable because
    // the test holds it.
    Engine::Reset();
    EXPECT_EQ(SkeletonPlayback::SkeletonCount(), 0u);
    EXPECT_TRUE(tap->HasEnded());
    auto* again = Engine::SceneObject::Create("Again")->AddComponent<SkeletonAnimation>();
    again->SetSkeletonData(HeroData());
    auto againEvents = std::make_shared<Events>();
    Record(again->animationState(), againEvents);
    // No frame has run so far in this test, so the new skeleton's first frame is f1.
    again->animationState().SetAnimation(0, "Walk", false);
    Frames(2); // the animator registered again
    EXPECT_EQ(*againEvents, (Events { "f1 start Walk", "f2 complete Walk" }));
}

} // namespace
