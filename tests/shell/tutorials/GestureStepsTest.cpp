// The gesture steps that move or turn the finger: swipe (at a place or between two points), drag,
// drag-and-drop, zoom, twist, circle and wipe. Where the finger stands, how it is turned and
// scaled, whether it shows and which clip it plays, at chosen times of each step.
#include "platform/tween/Library.h"
#include "shell/tutorials/Circle.h"
#include "shell/tutorials/Drag.h"
#include "shell/tutorials/DragNDrop.h"
#include "shell/tutorials/Swipe.h"
#include "shell/tutorials/Twist.h"
#include "shell/tutorials/Wipe.h"
#include "shell/tutorials/Zoom.h"
#include "tests/shell/tutorials/GestureStepFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace QEV_Tutorials;
using Engine::Vector3;
using Tween::LoopType;
using Tween::PathMode;
using Tween::PathType;

using StepPtr = std::shared_ptr<ITutorialPrimitive>;
using MakeStep = std::function<StepPtr()>;

// Checks the gesture steps by playing them frame by frame on a real finger and reading back its
// transform, visibility and current clip. Most tests build a step, give it a finger, call Play,
// advance time and compare; settings such as loops, delay and callbacks are made before Play.
// Tables of cases hold factories instead of steps, so each run gets a fresh one. Later tests cover
// time scale, parents, pause, kill, completion, refused input and a finger that is missing or
// destroyed, often checking that no tween is left active.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    // RunTo stops within half a frame of the requested time, so a moving finger can be slightly
    // off the exact value; the tolerance absorbs that.
    constexpr float tolerance = 0.05f;
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Every form of every step, by name, looping as the demonstration tutorial loops them.
struct NamedStep {
    const char* name;
    // Builds a new step per call, because a step keeps its finger, callbacks and progress once
    // used.
    MakeStep make;
};

// The list is built once and its order matters: the time scale test pairs it by index with its own
// table. The first word of each name also matters, since the missing finger test builds the
// expected log message from it.
const std::vector<NamedStep>& AllSteps()
{
    static const std::vector<NamedStep> steps {
        { "Swipe at a place", [] { return std::make_shared<Swipe>(Vector3 { 1, 2, 0 }, Directions::Right, 30.0f); } },
        { "Swipe between points", [] { return std::make_shared<Swipe>(Vector3 { 0, 0, 0 }, Vector3 { 4, 0, 0 }); } },
        { "Drag", [] { return std::make_shared<Drag>(std::vector<Vector3> { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 2, 0 } }, 2.0f, PathType::Linear, PathMode::Ignore); } },
        { "DragNDrop", [] { return std::make_shared<DragNDrop>(Vector3 { 0, 0, 0 }, Vector3 { 3, 0, 0 }, 1.0f); } },
        { "Zoom", [] { return std::make_shared<Zoom>(Vector3 { 1, 1, 0 }, ZoomType::In); } },
        { "Twist", [] { return std::make_shared<Twist>(Vector3 { 2, 1, 0 }, RotationType::ClockWise); } },
        { "Circle", [] { return std::make_shared<Circle>(Vector3 { -2, 1, 0 }, RotationType::ClockWise); } },
        { "Wipe", [] { return std::make_shared<Wipe>(Vector3 { -1, 2, 0 }); } },
    };
    return steps;
}

class GestureStepsTest : public GestureStepFixture { };

// Samples within a case must be in ascending time, because RunTo only moves the clock forward and
// the step plays on between them.
TEST_F(GestureStepsTest, EachStepPlacesTurnsShowsAndAnimatesTheFingerOverTime)
{
    struct Sample {
        double at; // seconds since Play
        Vector3 position;
        Vector3 angles;
        bool visible;
        // Checked even while the finger is hidden, since a delayed step sets its clip before it
        // shows the finger.
        const char* clip;
    };
    struct Case {
        const char* name;
        MakeStep make;
        std::vector<Sample> samples;
    };
    const Vector3 none {};
    const Case cases[] {
        { "swipe right at a place, turned, after a delay",
            [] {
                auto s = std::make_shared<Swipe>(Vector3 { 1, 2, 0 }, Directions::Right, 30.0f);
                // At 0.25 s the delay still runs: the finger is already placed, turned and given
                // its clip, but stays hidden. By 2.6 s it has long been showing.
                s->SetLoops(-1).SetDelay(0.5f);
                return s;
            },
            { { 0.25, { 1, 2, 0 }, { 0, 0, 30 }, false, "Swipe_Right" },
                { 2.6, { 1, 2, 0 }, { 0, 0, 30 }, true, "Swipe_Right" } } },
        { "swipe up at a place",
            [] {
                auto s = std::make_shared<Swipe>(Vector3 { 0, -1, 0 }, Directions::Up, 0.0f);
                s->SetLoops(-1);
                return s;
            },
            { { 0.5, { 0, -1, 0 }, none, true, "Swipe_Up" } } },
        { "swipe between points, yoyo twice",
            [] {
                auto s = std::make_shared<Swipe>(Vector3 { 0, 0, 0 }, Vector3 { 4, 0, 0 });
                // Each pass lasts one second. At 0.25 s the finger is a quarter of the way, x = 1;
                // at 1.5 s it is halfway back, x = 2; at 2.5 s both passes are over and it rests
                // at the start, still visible.
                s->SetLoops(2, LoopType::Yoyo);
                return s;
            },
            { { 0.25, { 1, 0, 0 }, none, true, "Swipe_Right_Stationary" },
                { 1.5, { 2, 0, 0 }, none, true, "Swipe_Right_Stationary" },
                { 2.5, { 0, 0, 0 }, none, true, "Swipe_Right_Stationary" } } },
        { "swipe down between points, restarting",
            [] {
                auto s = std::make_shared<Swipe>(Vector3 { 1, 3, 0 }, Vector3 { 1, 0, 0 });
                // Without a loop type the step restarts: 1.25 s is a quarter into the second pass,
                // so y = 3 - 0.75 = 2.25.
                s->SetLoops(-1);
                return s;
            },
            { { 0.5, { 1, 1.5f, 0 }, none, true, "Swipe_Down_Stationary" },
                { 1.25, { 1, 2.25f, 0 }, none, true, "Swipe_Down_Stationary" } } },
        { "drag along a line path, yoyo",
            [] {
                // The path is 4 units long and takes 2 s, so the finger covers 2 units a second:
                // 0.5 s gives (1, 0) and 1.5 s gives (2, 1), past the corner. The way back passes
                // the same points at 2.5 s and 3.5 s.
                auto s = std::make_shared<Drag>(std::vector<Vector3> { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 2, 0 } }, 2.0f,
                    PathType::Linear, PathMode::Ignore);
                s->SetLoops(-1, LoopType::Yoyo);
                return s;
            },
            { { 0.5, { 1, 0, 0 }, none, true, "Tap_Down_Idle" },
                { 1.5, { 2, 1, 0 }, none, true, "Tap_Down_Idle" },
                { 2.5, { 2, 1, 0 }, none, true, "Tap_Down_Idle" },
                { 3.5, { 1, 0, 0 }, none, true, "Tap_Down_Idle" } } },
        { "drag between two transforms, incremental",
            [] {
                Engine::Transform* from = Engine::SceneObject::Create("From")->GetTransform();
                Engine::Transform* to = Engine::SceneObject::Create("To")->GetTransform();
                // Only the end is moved; the start stays at the origin.
                to->SetPosition({ 1, 0, 0 });
                auto s = std::make_shared<Drag>(*from, *to, 1.0f, PathType::Linear, PathMode::Ignore);
                // Incremental loops continue from where the last one ended: at 1.5 s the finger is
                // one full unit plus half of the next, x = 1.5.
                s->SetLoops(-1, LoopType::Incremental);
                return s;
            },
            { { 0.5, { 0.5f, 0, 0 }, none, true, "Tap_Down_Idle" }, { 1.5, { 1.5f, 0, 0 }, none, true, "Tap_Down_Idle" } } },
        { "drag and drop between two transforms",
            [] {
                Engine::Transform* from = Engine::SceneObject::Create("From")->GetTransform();
                Engine::Transform* to = Engine::SceneObject::Create("To")->GetTransform();
                from->SetPosition({ 0, 1, 0 });
                // The press takes about a third of a second before the drag begins, so 0.8333 s is
                // the middle of the one-second drag and y = 0.5. At 1.5 s the drag is over and the
                // release clip plays.
                return std::make_shared<DragNDrop>(*from, *to, 1.0f, PathType::Linear, PathMode::Ignore);
            },
            { { 0.8333, { 0, 0.5f, 0 }, none, true, "Tap_Down_Idle" }, { 1.5, { 0, 0, 0 }, none, true, "Tap_Up" } } },
        { "drag and drop between two points: curved, facing the way it moves",
            [] {
                // With no path type or mode given, the finger turns to face along the path; moving
                // along +x means a yaw of 90 degrees.
                auto s = std::make_shared<DragNDrop>(Vector3 { 0, 0, 0 }, Vector3 { 3, 0, 0 }, 1.0f);
                // One loop is press, drag and release, about 1.667 s. At 1.8 s the finger is back
                // at the start but keeps the turn from the first drag, and at 2.5 s it is mid-drag
                // again. After both loops, at 3.6 s, it rests at the end point with the press
                // clip, which each loop's end starts over.
                s->SetLoops(2);
                return s;
            },
            { { 0.15, { 0, 0, 0 }, none, true, "Tap_Down" },
                { 0.8333, { 1.5f, 0, 0 }, { 0, 90, 0 }, true, "Tap_Down_Idle" },
                { 1.5, { 3, 0, 0 }, { 0, 90, 0 }, true, "Tap_Up" },
                { 1.8, { 0, 0, 0 }, { 0, 90, 0 }, true, "Tap_Down" }, // a new loop starts over
                { 2.5, { 1.5f, 0, 0 }, { 0, 90, 0 }, true, "Tap_Down_Idle" },
                { 3.6, { 3, 0, 0 }, { 0, 90, 0 }, true, "Tap_Down" } } },
        { "drag and drop through transforms, after a delay",
            [] {
                std::vector<Engine::Transform*> posts;
                for (float x : { -1.0f, 1.0f }) {
                    posts.push_back(Engine::SceneObject::Create("Post")->GetTransform());
                    posts.back()->SetPosition({ x, 1, 0 });
                }
                auto s = std::make_shared<DragNDrop>(posts, 1.0f, PathType::Linear, PathMode::Ignore);
                // The delay comes before the press: hidden at 0.25 s, pressing at 0.7 s, and
                // mid-drag at 1.3333 s (0.5 + 0.3333 + 0.5), halfway between the posts at x = 0.
                s->SetLoops(-1).SetDelay(0.5f);
                return s;
            },
            { { 0.25, { -1, 1, 0 }, none, false, "Tap_Down" },
                { 0.7, { -1, 1, 0 }, none, true, "Tap_Down" },
                { 1.3333, { 0, 1, 0 }, none, true, "Tap_Down_Idle" } } },
        { "drag and drop through points in a line",
            [] {
                auto s = std::make_shared<DragNDrop>(std::vector<Vector3> { { 0, 0, 0 }, { 0, 2, 0 } }, 1.0f,
                    PathType::Linear, PathMode::Ignore);
                // The last sample lies in the second loop: 2.4 - 1.6667 - 0.3333 leaves 0.4 s of
                // dragging, and 0.4 of 2 units is y = 0.8.
                s->SetLoops(-1);
                return s;
            },
            { { 0.8333, { 0, 1, 0 }, none, true, "Tap_Down_Idle" },
                { 1.5, { 0, 2, 0 }, none, true, "Tap_Up" },
                { 1.9, { 0, 0, 0 }, none, true, "Tap_Down" },
                { 2.4, { 0, 0.8f, 0 }, none, true, "Tap_Down_Idle" } } },
        { "zoom in",
            [] {
                auto s = std::make_shared<Zoom>(Vector3 { 1, 1, 0 }, ZoomType::In);
                // The loop keeps the zoom clip current at the late sample; the finger itself
                // neither moves nor changes its scale, as the gesture is in the clip.
                s->SetLoops(-1);
                return s;
            },
            { { 0.1, { 1, 1, 0 }, none, true, "Zoom_In" }, { 2.0, { 1, 1, 0 }, none, true, "Zoom_In" } } },
        { "zoom out",
            [] { return std::make_shared<Zoom>(Vector3 { 0, 3, 0 }, ZoomType::Out); },
            { { 0.1, { 0, 3, 0 }, none, true, "Zoom_Out" } } },
        { "twist clockwise",
            [] {
                auto s = std::make_shared<Twist>(Vector3 { 2, 1, 0 }, RotationType::ClockWise);
                s->SetLoops(-1);
                return s;
            },
            { { 0.1, { 2, 1, 0 }, none, true, "Twist_ClockWise" }, { 3.0, { 2, 1, 0 }, none, true, "Twist_ClockWise" } } },
        { "twist counter-clockwise",
            [] { return std::make_shared<Twist>(Vector3 { 2, 1, 0 }, RotationType::CounterClockWise); },
            { { 0.1, { 2, 1, 0 }, none, true, "Twist_CounterClockWise" } } },
        { "circle clockwise",
            [] {
                auto s = std::make_shared<Circle>(Vector3 { -2, 1, 0 }, RotationType::ClockWise);
                s->SetLoops(-1);
                return s;
            },
            { { 0.1, { -2, 1, 0 }, none, true, "Circle_ClockWise" }, { 2.0, { -2, 1, 0 }, none, true, "Circle_ClockWise" } } },
        { "circle counter-clockwise",
            [] { return std::make_shared<Circle>(Vector3 { -2, 1, 0 }, RotationType::CounterClockWise); },
            { { 0.1, { -2, 1, 0 }, none, true, "Circle_CounterClockWise" } } },
        { "wipe after a delay",
            [] {
                auto s = std::make_shared<Wipe>(Vector3 { -1, 2, 0 });
                // The two samples stand just either side of the one-second delay, so they pin down
                // when the finger appears.
                s->SetLoops(-1).SetDelay(1.0f);
                return s;
            },
            { { 0.9, { -1, 2, 0 }, none, false, "Wipe" }, { 1.1, { -1, 2, 0 }, none, true, "Wipe" } } },
    };
    // A scale other than one reveals a step that resets the finger's scale instead of keeping it.
    const Vector3 fingerScale { 0.75f, 0.75f, 0.75f };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finger* finger = MakeFinger();
        finger->SetScale(fingerScale);
        StepPtr step = c.make();
        step->SetFinger(finger);
        // The clock is reset immediately before Play, so the sample times count from the start of
        // the step, its delay included.
        StartClock();
        step->Play();
        for (const Sample& sample : c.samples) {
            SCOPED_TRACE("at " + std::to_string(sample.at));
            RunTo(sample.at);
            ExpectNear(finger->GetTransform()->position(), sample.position, "position");
            ExpectNear(finger->GetTransform()->eulerAngles(), sample.angles, "rotation");
            ExpectNear(finger->GetTransform()->localScale(), fingerScale, "scale");
            EXPECT_EQ(Visible(finger), sample.visible);
            EXPECT_EQ(Clip(finger), sample.clip);
        }
        // The step is killed while its finger still exists; the next case then starts with a new
        // finger and no tween carried over.
        step->Kill();
        Engine::DestroyImmediate(finger->GetSceneObject());
    }
}

// The clip follows the axis with the larger absolute distance, and the sign of that distance picks
// the direction. From (0, 0) to (1, 3) the vertical span 3 beats 1 and the end is higher, so the
// clip is the upward one. Two equal points count as a tie and give the rightward clip.
TEST_F(GestureStepsTest, AStationarySwipePicksItsClipFromTheLongerSpanOfItsTwoPoints)
{
    struct Case {
        Vector3 start;
        Vector3 end;
        FingerAnimations clip;
    };
    const Case cases[] {
        { { 0, 0, 0 }, { 0, -3, 0 }, FingerAnimations::Swipe_Down_Stationary },
        { { 0, 0, 0 }, { 1, 3, 0 }, FingerAnimations::Swipe_Up_Stationary },
        { { 0, 0, 0 }, { 2, 2, 0 }, FingerAnimations::Swipe_Right_Stationary }, // a tie is horizontal
        { { 0, 0, 0 }, { 0, 0, 0 }, FingerAnimations::Swipe_Right_Stationary },
        { { 3, 0, 0 }, { 0, 0, 0 }, FingerAnimations::Swipe_Left_Stationary },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Swipe::StationaryClip(c.start, c.end), c.clip)
            << c.start.x << "," << c.start.y << " to " << c.end.x << "," << c.end.y;
    }
}

TEST_F(GestureStepsTest, SomeStepsRunInScaledTimeWhateverTheirSettingAndTheOthersAsTold)
{
    struct Case {
        const char* name;
        // Whether the step's update callback fires at all while the time scale is zero.
        bool movesAtTimeScaleZero;
    };
    // With SetUpdate(true): the swipe at a place, the circle and the drag-and-drop sequence keep
    // to scaled time; the others go on while the game's time stands still.
    const Case cases[] {
        { "Swipe at a place", false },
        { "Swipe between points", true },
        { "Drag", true },
        { "DragNDrop", false },
        { "Zoom", true },
        { "Twist", true },
        { "Circle", false },
        { "Wipe", true },
    };
    // The tables are matched by index, so the lengths are compared first and the names inside the
    // loop; a step added to one table alone stops the test here.
    ASSERT_EQ(std::size(cases), AllSteps().size());
    for (size_t i = 0; i < AllSteps().size(); ++i) {
        const NamedStep& named = AllSteps()[i];
        ASSERT_STREQ(named.name, cases[i].name);
        SCOPED_TRACE(named.name);
        Finger* finger = MakeFinger();
        StepPtr step = named.make();
        int updates = 0;
        step->_OnUpdate(ITutorialPrimitive::Callback([&] { ++updates; }));
        // Asks for time that ignores the time scale. It is set before Play, as are the loops, so
        // the tween is made with it.
        step->_SetUpdate(true);
        step->_SetLoops(-1, LoopType::Restart);
        step->SetFinger(finger);
        // Frames still run at scale zero, but scaled time stands still, so only a step in unscaled
        // time receives updates during the half second.
        Engine::Time::SetTimeScale(0.0f);
        step->Play();
        RunFor(0.5f);
        // Restored before the check and the next case, which would otherwise build its finger and
        // step in frozen time.
        Engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(updates > 0, cases[i].movesAtTimeScaleZero) << updates << " updates";
        step->Kill();
    }
}

// Each of these steps accepts a parent, but only some put the finger at the parent's position. For
// the rest the setting must leave the finger on its own path, which is why cases that do not
// follow are listed as well.
TEST_F(GestureStepsTest, FollowingAParentIsForTheStepsThatTakeOne)
{
    using Transform = Engine::Transform;
    struct Case {
        const char* name;
        std::function<StepPtr(Transform*)> make;
        // Whether the finger stands at the car's position shortly after Play.
        bool follows;
    };
    const Case cases[] {
        { "swipe at a place", [](Transform* car) {
             auto s = std::make_shared<Swipe>(Vector3 { 1, 2, 0 }, Directions::Right, 0.0f);
             s->SetParent(car);
             return s;
         }, true },
        { "swipe between points", [](Transform* car) {
             auto s = std::make_shared<Swipe>(Vector3 { 0, 0, 0 }, Vector3 { 4, 0, 0 });
             s->SetParent(car);
             return s;
         }, false },
        { "drag", [](Transform* car) {
             auto s = std::make_shared<Drag>(Vector3 {}, Vector3 { 2, 0, 0 }, 1.0f, PathType::Linear, PathMode::Ignore);
             s->SetParent(car);
             return s;
         }, false },
        { "drag and drop", [](Transform* car) {
             auto s = std::make_shared<DragNDrop>(Vector3 {}, Vector3 { 2, 0, 0 }, 1.0f);
             s->SetParent(car);
             return s;
         }, false },
        { "twist", [](Transform* car) {
             auto s = std::make_shared<Twist>(Vector3 { 2, 1, 0 }, RotationType::ClockWise);
             s->SetParent(car);
             return s;
         }, true },
        { "circle", [](Transform* car) {
             auto s = std::make_shared<Circle>(Vector3 { 2, 1, 0 }, RotationType::ClockWise);
             s->SetParent(car);
             return s;
         }, false },
        { "wipe", [](Transform* car) {
             auto s = std::make_shared<Wipe>(Vector3 { 2, 1, 0 });
             s->SetParent(car);
             return s;
         }, true },
    };
    // No step in the table has this position on its own path, so a finger found here can only have
    // got it from the parent.
    const Vector3 carAt { 5, 5, 0 };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* car = Engine::SceneObject::Create("Car");
        car->GetTransform()->SetPosition(carAt);
        Finger* finger = MakeFinger();
        StepPtr step = c.make(car->GetTransform());
        step->_SetLoops(-1, LoopType::Restart);
        step->SetFinger(finger);
        step->Play();
        RunFor(0.4f);
        // The comparison is a boolean in both directions: a follower must be within 0.01 of the
        // car and a non-follower must not be.
        EXPECT_EQ(Vector3::Distance(finger->GetTransform()->position(), carAt) < 0.01f, c.follows);
        step->Kill();
    }
}

// Both steps make the finger a child of the car, but they differ in placement: the twist takes
// over the car's position, while the zoom keeps its own world position and only inherits later
// movement.
TEST_F(GestureStepsTest, TwistAndZoomCarryTheFingerAsTheChildOfTheirParent)
{
    Engine::SceneObject* car = Engine::SceneObject::Create("Car");
    car->GetTransform()->SetPosition({ 5, 5, 0 });

    Finger* twisting = MakeFinger();
    auto twist = std::make_shared<Twist>(Vector3 { 1, 1, 0 }, RotationType::ClockWise);
    twist->SetLoops(-1).SetParent(car->GetTransform()); // before it has its finger
    twist->SetFinger(twisting);
    twist->Play();

    Finger* zooming = MakeFinger();
    auto zoom = std::make_shared<Zoom>(Vector3 { 1, 1, 0 }, ZoomType::Out);
    zoom->SetLoops(-1);
    zoom->SetFinger(zooming);
    // Here the parent comes after the finger, the reverse of the twist above, so both orders of
    // the two calls are exercised.
    zoom->SetParent(car->GetTransform());
    zoom->Play();

    RunFor(0.2f);
    EXPECT_EQ(twisting->GetTransform()->parent(), car->GetTransform());
    EXPECT_EQ(zooming->GetTransform()->parent(), car->GetTransform());
    ExpectNear(twisting->GetTransform()->position(), { 5, 5, 0 }, "the twist follows the car");
    ExpectNear(zooming->GetTransform()->position(), { 1, 1, 0 }, "the zoom stays where it was put");

    // The car moves one unit along x. The twist lands on it at (6, 5), and the zoom shifts by the
    // same unit from (1, 1) to (2, 1).
    car->GetTransform()->SetPosition({ 6, 5, 0 });
    RunFor(0.2f);
    ExpectNear(twisting->GetTransform()->position(), { 6, 5, 0 }, "twist");
    ExpectNear(zooming->GetTransform()->position(), { 2, 1, 0 }, "the zoom moves with its parent");
}

// The tilt of a swipe at a place belongs to the step, so Kill must take it back before the finger
// is used by another step. The second half reuses the same finger for exactly that reason.
TEST_F(GestureStepsTest, KillingASwipeStraightensTheFingerAndPausingItStopsItsMove)
{
    Finger* finger = MakeFinger();
    auto atPlace = std::make_shared<Swipe>(Vector3 { 0, 0, 0 }, Directions::Left, 45.0f);
    atPlace->SetLoops(-1);
    atPlace->SetFinger(finger);
    atPlace->Play();
    RunFor(0.2f);
    EXPECT_NEAR(finger->GetTransform()->eulerAngles().z, 45.0f, 0.01f);
    atPlace->Kill();
    EXPECT_NEAR(finger->GetTransform()->eulerAngles().z, 0.0f, 0.01f);

    auto between = std::make_shared<Swipe>(Vector3 { 0, 0, 0 }, Vector3 { 0, 4, 0 });
    between->SetFinger(finger);
    between->Play();
    // The move takes one second for 4 units, so the finger is paused near y = 1. Had it gone on,
    // the next half second would have carried it two units further.
    RunFor(0.25f);
    between->Pause();
    const Vector3 pausedAt = finger->GetTransform()->position();
    RunFor(0.5f);
    ExpectNear(finger->GetTransform()->position(), pausedAt, "the move waits while paused");
    // Pausing also sets the skeleton's own time scale to zero, which halts the clip along with the
    // move.
    EXPECT_EQ(finger->skeleton.Get()->timeScale(), 0.0f);
}

// A drag differs from the swipe between points: Pause holds only the skeleton's clip, and the path
// tween keeps running.
TEST_F(GestureStepsTest, PausingADragFreezesTheClipButTheFingerGoesOnMoving)
{
    Finger* finger = MakeFinger();
    auto drag = std::make_shared<Drag>(Vector3 { 0, 0, 0 }, Vector3 { 4, 0, 0 }, 2.0f, PathType::Linear, PathMode::Ignore);
    drag->SetFinger(finger);
    drag->Play();
    RunFor(0.5f);
    drag->Pause();
    const float clipTime = Current(finger)->trackTime();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Current(finger)->trackTime(), clipTime);
    // At 2 units a second the finger was at x = 1 when paused; x = 2 after another half second
    // shows that the tween ignored the pause.
    ExpectNear(finger->GetTransform()->position(), { 2, 0, 0 }, "still moving");
}

TEST_F(GestureStepsTest, ADragReportsEachWaypointItReaches)
{
    Finger* finger = MakeFinger();
    auto drag = std::make_shared<Drag>(std::vector<Vector3> { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 } }, 1.0f,
        PathType::Linear, PathMode::Ignore);
    std::vector<int> reached;
    // The starting point counts as reached, so index 0 is reported too, and again when the second
    // loop restarts.
    drag->SetLoops(2).OnWayPointChange(Drag::WaypointCallback([&](int index) { reached.push_back(index); }));
    drag->SetFinger(finger);
    drag->Play();
    // Two loops of one second end at 2.0 s; the extra half second would reveal reports made after
    // the end.
    RunFor(2.5f);
    EXPECT_EQ(reached, (std::vector<int> { 0, 1, 2, 0, 1, 2 }));
}

// Tells the two callbacks apart: one fires at the end of each loop, the last included, and the
// other once when all loops are done.
TEST_F(GestureStepsTest, AZoomCompletesOnceAfterItsLoops)
{
    Finger* finger = MakeFinger();
    auto zoom = std::make_shared<Zoom>(Vector3 { 0, 0, 0 }, ZoomType::In);
    int completes = 0;
    int loops = 0;
    zoom->SetLoops(3)
        .OnComplete(Zoom::Callback([&] { ++completes; }))
        .OnStepComplete(Zoom::Callback([&] { ++loops; }));
    zoom->SetFinger(finger);
    zoom->Play();
    // One loop lasts one clip length, so 2.5 lengths is the middle of the third loop and nothing
    // is complete yet. The next length takes it to 3.5, past the end, and two more show that
    // completion does not repeat.
    RunFor(FingerUtils::ZOOM_ANIM_LENGTH * 2.5f);
    EXPECT_EQ(completes, 0);
    RunFor(FingerUtils::ZOOM_ANIM_LENGTH);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(loops, 3);
    RunFor(FingerUtils::ZOOM_ANIM_LENGTH * 2.0f);
    EXPECT_EQ(completes, 1);
}

// Records the callbacks in one list, so that their order is checked as well as their number.
TEST_F(GestureStepsTest, ADragAndDropLoopsPressDragAndReleaseAndCompletesOnce)
{
    Finger* finger = MakeFinger();
    auto dragNDrop = std::make_shared<DragNDrop>(std::vector<Vector3> { { 0, 0, 0 }, { 2, 0, 0 } }, 1.0f,
        PathType::Linear, PathMode::Ignore);
    std::vector<std::string> events;
    dragNDrop->SetLoops(2)
        .OnStart(DragNDrop::Callback([&] { events.push_back("start"); }))
        .OnWayPointChange(DragNDrop::WaypointCallback([&](int index) { events.push_back("point " + std::to_string(index)); }))
        .OnStepComplete(DragNDrop::Callback([&] { events.push_back("loop, " + Clip(finger)); }))
        .OnComplete(DragNDrop::Callback([&] { events.push_back("complete"); }));
    dragNDrop->SetFinger(finger);
    dragNDrop->Play();
    // Two loops take about 3.3 s, so the whole sequence and its completion fit well within this
    // time.
    RunFor(5.0f);
    // The press and the drag start once; every loop reaches both points and starts the press
    // clip over.
    const std::vector<std::string> expected { "start", "start", "point 0", "point 1", "loop, Tap_Down", "point 0",
        "point 1", "loop, Tap_Down", "complete" };
    EXPECT_EQ(events, expected);
}

TEST_F(GestureStepsTest, KillingOrReplayingADragAndDropNeverCompletesIt)
{
    Finger* finger = MakeFinger();
    auto dragNDrop = std::make_shared<DragNDrop>(Vector3 { 0, 0, 0 }, Vector3 { 2, 0, 0 }, 1.0f);
    int completes = 0;
    dragNDrop->SetLoops(3).OnComplete(DragNDrop::Callback([&] { ++completes; }));
    dragNDrop->SetFinger(finger);
    dragNDrop->Play();
    // Half a second is past the press and into the drag, so the second Play interrupts a sequence
    // that is under way.
    RunFor(0.5f);
    dragNDrop->Play(); // the old sequence makes way for the new one
    RunFor(0.5f);
    dragNDrop->Kill();
    // Three loops last about 5 s; 6 s would be enough for a surviving sequence to complete and
    // raise the count.
    RunFor(6.0f);
    EXPECT_EQ(completes, 0);
    // The replaced sequence must be gone as well as the killed one, so no tween at all may remain.
    EXPECT_EQ(Tween::Library::TotalActive(), 0);

    // A killed step can be played again, and its completion callback is still attached.
    dragNDrop->Play();
    RunFor(0.5f);
    dragNDrop->Complete();
    RunFor(6.0f);
    EXPECT_EQ(completes, 1) << "completing it runs its completion once, and nothing goes on";
}

// The points are checked in the constructor, so bad input throws there and no step exists that
// could be played. Besides too few points, a null transform and a coordinate that is not finite
// are refused.
TEST_F(GestureStepsTest, ADragWithFewerThanTwoPointsIsRefusedBeforeAnyTween)
{
    Engine::SceneObject* post = Engine::SceneObject::Create("Post");
    std::vector<Engine::Transform*> oneTransform { post->GetTransform() };
    // Two entries pass the count check, so this case reaches the check for null.
    std::vector<Engine::Transform*> withNull { post->GetTransform(), nullptr };
    const std::vector<Vector3> onePoint { { 1, 1, 0 } };
    // One NaN coordinate is enough to make the whole point invalid.
    const Vector3 nowhere { std::nanf(""), 0, 0 };
    const std::vector<std::pair<const char*, std::function<void()>>> cases {
        { "drag, no point", [] { Drag(std::vector<Vector3> {}, 1.0f, PathType::Linear, PathMode::Ignore); } },
        { "drag, one point", [&] { Drag(onePoint, 1.0f, PathType::Linear, PathMode::Ignore); } },
        { "drag, one transform", [&] { Drag(oneTransform, 1.0f, PathType::Linear, PathMode::Ignore); } },
        { "drag, a null transform", [&] { Drag(withNull, 1.0f, PathType::Linear, PathMode::Ignore); } },
        { "drag, a point that is not finite", [&] { Drag(Vector3 {}, nowhere, 1.0f, PathType::Linear, PathMode::Ignore); } },
        { "drag and drop, no point", [] { DragNDrop(std::vector<Vector3> {}, 1.0f, PathType::Linear, PathMode::Ignore); } },
        { "drag and drop, one point", [&] { DragNDrop(onePoint, 1.0f, PathType::CatmullRom, PathMode::Full3D); } },
        { "drag and drop, one transform", [&] { DragNDrop(oneTransform, 1.0f, PathType::Linear, PathMode::Ignore); } },
    };
    for (const auto& [name, construct] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(construct(), std::invalid_argument);
    }
    EXPECT_EQ(Tween::Library::TotalActive(), 0);
}

TEST_F(GestureStepsTest, AStepWithoutAFingerIsReportedAndMakesNoTween)
{
    for (const NamedStep& named : AllSteps()) {
        SCOPED_TRACE(named.name);
        StepPtr step = named.make();
        step->Play();
        RunFor(0.1f);
        // The message begins with the first word of the step's name: "Swipe at a place" gives
        // "Swipe: no finger". A name without a space is used whole, because find returns npos and
        // substr then takes everything.
        EXPECT_TRUE(log.Contains(std::string(named.name).substr(0, std::string(named.name).find(' ')) + ": no finger"));
        EXPECT_EQ(Tween::Library::TotalActive(), 0);
    }
}

TEST_F(GestureStepsTest, AStepOutlivesItsFinger)
{
    // A finger made the child of a parent (Twist, Zoom) dies with it; its step goes on safely.
    for (const NamedStep& named : AllSteps()) {
        SCOPED_TRACE(named.name);
        Finger* finger = MakeFinger();
        StepPtr step = named.make();
        int completes = 0;
        step->_OnComplete(ITutorialPrimitive::Callback([&] { ++completes; }));
        // With endless loops the step cannot complete by itself, so any completion counted below
        // comes from an explicit call or from the loss of the finger.
        step->_SetLoops(-1, LoopType::Restart);
        step->SetFinger(finger);
        step->Play();
        RunFor(0.2f);
        // The finger disappears at once, in the middle of the animation, while the step still
        // holds its reference to it.
        Engine::DestroyImmediate(finger->GetSceneObject());
        RunFor(0.5f);
        EXPECT_EQ(Tween::Library::TotalActive(), 0) << "its tween died with the finger";
        // Each control call must cope with the lost finger. Play only logs that there is none.
        step->Pause();
        step->Kill();
        step->Play();
        step->Complete();
        // The one completion comes from the call to Complete, which runs the callback even without
        // a finger; losing the finger, Kill and the failed Play add none.
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(log.Contains("no finger"));
    }
}

} // namespace
