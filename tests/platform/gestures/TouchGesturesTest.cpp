// The gesture events that the pointer input raises: the touch start with its picked collider, the
// touch up, drags, swipes and the touch's world point.
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/platform/gestures/GestureTestScene.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using GestureTest::Log;
using GestureTest::Recorder;
using Gestures::Gesture;
using Gestures::TouchGestures;

class TouchGesturesTest : public GestureTest::GestureTest { };

TEST_F(TouchGesturesTest, TouchStartPicksTheTopmostColliderAndTouchUpFollows)
{
    MakeRecorder();
    Engine::BoxCollider2D* high = BoxAtScreen("High", 400, 300);
    high->GetSceneObject()->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(3);
    // Two units span 340 to 460 on screen, so x = 440 below lies in Low but past High's edge at
    // 430. Being newer would put Low on top if the sorting orders were equal.
    BoxAtScreen("Low", 400, 300, 2.0f); // newer, but below in sorting order

    Down(425, 300); // inside both boxes (High spans 370 to 430)
    Up(425, 300);
    Tick();
    EXPECT_EQ(*events, (Log { "start High @425,300 d0,0" })) << "the up waits for the next frame";
    Tick();
    EXPECT_EQ(*events, (Log { "start High @425,300 d0,0", "up High @425,300 d0,0" }));

    events->clear();
    Down(440, 300); // outside High, inside Low
    Up(440, 300);
    Down(700, 500); // on nothing
    Up(700, 500);
    // Two whole taps are queued at once and each up waits for a frame after its down, so a single
    // frame could not work them off.
    RunFor(4 * kFrame);
    EXPECT_EQ(*events, (Log { "start Low @440,300 d0,0", "up Low @440,300 d0,0", "start - @700,500 d0,0", "up - @700,500 d0,0" }));
    EXPECT_EQ(TouchGestures::CurrentTouch(), nullptr);
}

TEST_F(TouchGesturesTest, PickingHonoursTheLayerMask)
{
    MakeRecorder();
    BoxAtScreen("Ignored", 400, 300)->GetSceneObject()->SetLayer(2);
    // Replaces the position from BoxAtScreen with the same screen point at z = 1, behind the
    // ignored box. Without the mask the nearer "Ignored" would be picked.
    BoxAtScreen("Below", 400, 300, 2.0f)->GetTransform()->SetPosition({ 0.0f, 0.0f, 1.0f });
    // Clears only bit 2, so the default layer of the other box stays pickable.
    TouchGestures::SetPickLayerMask(~Engine::Physics2D::LayerBit(2));
    Down(400, 300);
    Tick();
    EXPECT_EQ(*events, (Log { "start Below @400,300 d0,0" }));
}

TEST_F(TouchGesturesTest, ADragRunsStartMovesAndEndWithDeltasThenSwipeAndUp)
{
    Recorder* recorder = MakeRecorder();
    // MakeRecorder leaves touch-down out; here its lines show where the once-per-frame event falls
    // among the drag events.
    TouchGestures::TouchDown().Subscribe(recorder, &Recorder::OnTouchDown);
    BoxAtScreen("Handle", 100, 100);

    Down(100, 100);
    Tick();
    // Five pixels start no drag, but the touch-down event still reports the movement as its delta.
    Move(105, 100); // within the drag threshold of 10 pixels
    Tick();
    // Now 30 pixels from the start, past the threshold. The drag start reports the 25 pixels since
    // the last position, and the touch-down after it reports 0 because that movement has already
    // been told.
    Move(130, 100);
    Tick();
    // Two moves in one frame give two drag events with their own deltas, followed by a single
    // touch-down at the last position.
    Move(160, 110);
    Move(190, 120);
    Tick();
    // The up lies 10 pixels beyond the last move, so a last drag covers that stretch before the
    // drag ends. The swipe runs from start to end: the root of 100² + 20² is 101.98.
    Up(200, 120);
    Tick();
    Tick();
    EXPECT_EQ(*events,
        (Log {
            "start Handle @100,100 d0,0",
            "down Handle @100,100 d0,0",
            "down Handle @105,100 d5,0",
            "drag-start Handle @130,100 d25,0",
            "down Handle @130,100 d0,0",
            "drag Handle @160,110 d30,10",
            "drag Handle @190,120 d30,10",
            "down Handle @190,120 d0,0",
            "drag Handle @200,120 d10,0",
            "drag-end Handle @200,120 d0,0",
            "swipe Right 101.98",
            "up Handle @200,120 d0,0",
        }))
        << "the picked object stays the one under the touch's start";
}

TEST_F(TouchGesturesTest, ANewDownWhileATouchIsHeldEndsTheOldTouchFirst)
{
    MakeRecorder();
    Down(100, 100);
    Tick();
    // No up was queued for the first touch. Its up is raised at its own last position, 100,100,
    // before the new start.
    Down(300, 300);
    Tick();
    EXPECT_EQ(*events, (Log { "start - @100,100 d0,0", "up - @100,100 d0,0", "start - @300,300 d0,0" }));
    events->clear();
    // The deltas of -250 and then 250 cancel out. A swipe is measured between the start and the
    // end of the touch, not along its path, so its length here is 0.
    Move(50, 50);
    Up(300, 300); // moves back to the start first: a drag, but no swipe
    RunFor(3 * kFrame);
    Move(10, 10); // a hover and an up with no touch held raise nothing
    Up(10, 10);
    RunFor(3 * kFrame);
    EXPECT_EQ(*events, (Log { "drag-start - @50,50 d-250,-250", "drag - @300,300 d250,250", "drag-end - @300,300 d0,0", "up - @300,300 d0,0" }));
}

// One touch from a point to another with its limits. An empty optional stands for the default,
// which the loop sets explicitly.
struct SwipeCase {
    const char* what;
    Engine::Vector2 from;
    Engine::Vector2 to;
    std::optional<float> minLength;   // default 50
    std::optional<float> maxDuration; // default: no limit
    int heldFrames;
    const char* expected; // null: no swipe
};

TEST_F(TouchGesturesTest, SwipeDirectionAndLengthAboveTheThresholds)
{
    MakeRecorder();
    // A swipe is horizontal when its x part is at least as long as its y part: (60, 60) goes right
    // with length 84.8528, while (30, 80) goes up with 85.44. The minimum length is inclusive, as
    // 49 fails and 50 passes. A minimum of 0 still needs some movement.
    const SwipeCase cases[] = {
        { "right", { 100, 300 }, { 200, 300 }, {}, {}, 2, "swipe Right 100" },
        { "left", { 300, 300 }, { 200, 300 }, {}, {}, 2, "swipe Left 100" },
        { "up (screen y grows upwards)", { 100, 100 }, { 100, 180 }, {}, {}, 2, "swipe Up 80" },
        { "down", { 100, 300 }, { 100, 240 }, {}, {}, 2, "swipe Down 60" },
        { "a diagonal tie counts as horizontal", { 100, 100 }, { 160, 160 }, {}, {}, 2, "swipe Right 84.8528" },
        { "steeper than diagonal is vertical", { 100, 100 }, { 130, 180 }, {}, {}, 2, "swipe Up 85.44" },
        { "below the minimum length", { 100, 100 }, { 149, 100 }, {}, {}, 2, nullptr },
        { "exactly the minimum length", { 100, 100 }, { 150, 100 }, {}, {}, 2, "swipe Right 50" },
        { "below a raised minimum", { 100, 100 }, { 100, 20 }, 100.0f, {}, 2, nullptr },
        { "no movement is never a swipe", { 100, 100 }, { 100, 100 }, 0.0f, {}, 2, nullptr },
        { "slower than the maximum duration", { 100, 100 }, { 300, 100 }, {}, 0.25f, 30, nullptr },
        { "within the maximum duration", { 100, 100 }, { 300, 100 }, {}, 0.25f, 5, "swipe Right 200" },
    };
    for (const SwipeCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Both limits are set for each row, so a raised minimum or a time limit does not carry
        // over into the next one.
        TouchGestures::SetMinSwipeLength(row.minLength.value_or(50.0f));
        TouchGestures::SetMaxSwipeDuration(row.maxDuration.value_or(0.0f));
        events->clear();
        Down(row.from.x, row.from.y);
        Tick();
        // Holding the touch is what uses up the swipe's time: with a limit of 0.25 seconds, 30
        // frames are too long and 5 are not.
        RunFor(row.heldFrames * kFrame);
        Up(row.to.x, row.to.y);
        Tick();
        // The jump from one point to the other also raises drag lines, so only the swipe lines are
        // compared, and an empty list means that no swipe was raised.
        Log swipes;
        for (const std::string& line : *events) {
            if (line.starts_with("swipe"))
                swipes.push_back(line);
        }
        EXPECT_EQ(swipes, row.expected ? Log { row.expected } : Log {});
        EXPECT_EQ(events->back().substr(0, 2), "up") << "the touch up comes last";
    }
}

TEST_F(TouchGesturesTest, TouchToWorldGoesThroughTheMainCameraAtADepth)
{
    camera->GetTransform()->SetPosition({ 1.0f, 2.0f, -10.0f });
    std::vector<Engine::Vector3> points;
    TouchGestures::TouchUp().Subscribe([&points](const Gesture& gesture) {
        // Without a depth the point keeps the camera's own z of -10; a depth of 5 moves it along
        // the view to z = -5. The start point is the screen's centre and so gives the camera's
        // position.
        points.push_back(gesture.TouchToWorldPoint());
        points.push_back(gesture.TouchToWorldPoint(5.0f));
        points.push_back(gesture.StartToWorldPoint());
    });
    Down(400, 300);
    Tick();
    Up(100, 450);
    Tick();
    ASSERT_EQ(points.size(), 3u);
    // Half the view is 5 units high and 5 x 4/3 wide; (100, 450) lies at -3/4 and +1/2 of them.
    EXPECT_TRUE(Engine::Vector3::Approximately(points[0], { -4.0f, 4.5f, -10.0f })) << points[0].x << "," << points[0].y;
    EXPECT_TRUE(Engine::Vector3::Approximately(points[1], { -4.0f, 4.5f, -5.0f }));
    EXPECT_TRUE(Engine::Vector3::Approximately(points[2], { 1.0f, 2.0f, -10.0f }));

    // A disabled camera no longer serves as the main one. The conversion then logs a message and
    // returns the zero vector, and the handler still runs through.
    camera->SetEnabled(false);
    points.clear();
    Down(100, 450);
    Up(100, 450);
    RunFor(2 * kFrame);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], Engine::Vector3());
    EXPECT_TRUE(log.Contains("Gestures: no main camera"));
}

TEST_F(TouchGesturesTest, ResetForgetsHandlersAndSettings)
{
    TouchGestures::TouchStart().Subscribe([](const Gesture&) {});
    TouchGestures::SetDragThreshold(3.0f);
    // A negative minimum is stored as 0.
    TouchGestures::SetMinSwipeLength(-5.0f);
    EXPECT_EQ(TouchGestures::minSwipeLength(), 0.0f);
    // Leaves a touch held on purpose, so the reset has a current touch to forget as well as
    // handlers and thresholds.
    Down(1, 1);
    Tick();
    ASSERT_NE(TouchGestures::CurrentTouch(), nullptr);
    Engine::Reset();
    EXPECT_EQ(TouchGestures::TouchStart().Count(), 0u);
    EXPECT_EQ(TouchGestures::dragThreshold(), 10.0f);
    EXPECT_EQ(TouchGestures::CurrentTouch(), nullptr);
}

} // namespace
