// Gesture handlers that throw, unsubscribe or destroy objects during an event, handlers of
// components that die, and subscribing a member handler twice.
#include "tests/platform/gestures/GestureTestScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using GestureTest::Log;
using GestureTest::Recorder;
using Gestures::Gesture;
using Gestures::GestureEvent;
using Gestures::TouchGestures;

class HandlerSafetyTest : public GestureTest::GestureTest {
protected:
    // Both pointer events are queued together, but the up is taken one frame after the down, so a
    // tap needs two frames.
    void Tap()
    {
        Down(10, 10);
        Up(10, 10);
        RunFor(2 * kFrame);
    }
};

TEST_F(HandlerSafetyTest, ThrowingUnsubscribingAndDestroyingHandlersLeaveTheOthersRunning)
{
    GestureEvent& start = TouchGestures::TouchStart();
    Recorder* immediate = Engine::SceneObject::Create("Immediate")->AddComponent<Recorder>(events);
    Recorder* deferred = Engine::SceneObject::Create("Deferred")->AddComponent<Recorder>(events);
    Recorder* survivor = Engine::SceneObject::Create("Survivor")->AddComponent<Recorder>(events);

    start.Subscribe([](const Gesture&) { throw std::runtime_error("boom"); });
    // Both tokens are declared ahead of the lambda because it captures them by reference; removed
    // gets its value only further down, before the first tap runs the lambda.
    GestureEvent::Token self = 0;
    GestureEvent::Token removed = 0;
    // Changes the handler list while the event is walking it: it drops itself, which is running,
    // and a handler whose turn has not come yet. It also destroys one recorder's object at once
    // and asks for the other's destruction later. Neither recorder may write a line in this same
    // event.
    self = start.Subscribe([&](const Gesture&) {
        events->push_back("unsubscriber");
        EXPECT_TRUE(start.Unsubscribe(self));
        EXPECT_TRUE(start.Unsubscribe(removed));
        Engine::DestroyImmediate(immediate->GetSceneObject());
        Engine::Destroy(deferred->GetSceneObject());
    });
    start.Subscribe([&](const Gesture&) { events->push_back("after"); });
    removed = start.Subscribe([&](const Gesture&) { events->push_back("removed"); });
    start.Subscribe(immediate, &Recorder::OnTouchStart);
    start.Subscribe(deferred, &Recorder::OnTouchStart);
    const GestureEvent::Token first = start.Subscribe(survivor, &Recorder::OnTouchStart);
    EXPECT_EQ(start.Subscribe(survivor, &Recorder::OnTouchStart), first) << "the same member handler is kept once";

    Tap();
    // The one recorder line is the survivor's. The throwing handler ran first, yet the handlers
    // behind it still got their turn.
    EXPECT_EQ(*events, (Log { "unsubscriber", "after", "start - @10,10 d0,0" }));
    // The exception is caught per handler and logged under the event's name, once for the single
    // touch start of this tap.
    EXPECT_EQ(log.Count("Gestures: touch start: runtime_error: boom", Engine::LogLevel::Exception), 1u);

    events->clear();
    Tap();
    EXPECT_EQ(*events, (Log { "after", "start - @10,10 d0,0" })) << "the dead and the removed handlers are gone";
    // Left are the throwing handler, the "after" handler and the survivor's.
    EXPECT_EQ(start.Count(), 3u);

    EXPECT_TRUE(start.Unsubscribe(survivor, &Recorder::OnTouchStart));
    EXPECT_FALSE(start.Unsubscribe(survivor, &Recorder::OnTouchStart));
    // A new token shows that the old subscription was really dropped and not just switched back
    // on.
    EXPECT_NE(start.Subscribe(survivor, &Recorder::OnTouchStart), first) << "subscribing again after unsubscribing adds it anew";
    // Subscribes the survivor to the touch up as well, and to the start it already listens to, so
    // the two UnsubscribeAll calls each have something to remove.
    survivor->SubscribeAll();
    EXPECT_TRUE(TouchGestures::TouchUp().UnsubscribeAll(survivor));
    EXPECT_TRUE(start.UnsubscribeAll(survivor));
    events->clear();
    Tap();
    EXPECT_EQ(*events, (Log { "after" }));
}

TEST_F(HandlerSafetyTest, AHandlerThatDestroysThePickedObjectLeavesTheTouchGoing)
{
    MakeRecorder();
    BoxAtScreen("Target", 10, 10);
    // Subscribed after the recorder, so the target dies between the recorder's start line and the
    // rest of the touch. The gesture must then report no collider instead of a pointer to the dead
    // one.
    TouchGestures::TouchStart().Subscribe([](const Gesture& gesture) {
        Engine::DestroyImmediate(gesture.pickedObject());
        EXPECT_EQ(gesture.pickedCollider(), nullptr);
    });
    Down(10, 10);
    Move(100, 10);
    Tick();
    Up(100, 10);
    Tick();
    // The touch outlives its picked object: later lines show "-" in its place. The swipe measures
    // 100 - 10 = 90 pixels.
    EXPECT_EQ(*events,
        (Log { "start Target @10,10 d0,0", "drag-start - @100,10 d90,0", "drag-end - @100,10 d0,0", "swipe Right 90",
            "up - @100,10 d0,0" }))
        << "the recorder subscribed first, so it saw the target alive";
}

TEST_F(HandlerSafetyTest, AHandlerCannotRunTheGestureStepAgain)
{
    MakeRecorder();
    // Advance is the step that raises the events, so calling it from a handler would re-enter it
    // while the down is still being handled.
    TouchGestures::TouchStart().Subscribe([](const Gesture&) { TouchGestures::Advance(); });
    Down(10, 10);
    Tick();
    EXPECT_EQ(*events, (Log { "start - @10,10 d0,0" })) << "the frame's down is not taken twice";
    EXPECT_TRUE(log.Contains("Gestures: Advance is refused inside a gesture event"));
}

TEST_F(HandlerSafetyTest, AHandlerOfADisabledComponentStillRunsUntilItUnsubscribes)
{
    Recorder* recorder = MakeRecorder();
    recorder->SetEnabled(false);
    // A disabled component is not filtered out by the event, so the tap still gives its start and
    // its up line.
    Tap();
    EXPECT_EQ(events->size(), 2u) << "components unsubscribe in their disable hooks themselves";
}

} // namespace
