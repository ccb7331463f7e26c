// A looping gesture step, once warm, plays its frames without touching the heap.
#include "shell/tutorials/Circle.h"
#include "shell/tutorials/Drag.h"
#include "shell/tutorials/DragNDrop.h"
#include "shell/tutorials/Swipe.h"
#include "shell/tutorials/Twist.h"
#include "shell/tutorials/Wipe.h"
#include "shell/tutorials/Zoom.h"
#include "tests/shell/tutorials/GestureStepFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QEV_Tutorials;
using Engine::Vector3;
using Tween::LoopType;
using Tween::PathMode;
using Tween::PathType;

using GestureStepAllocationTest = GestureStepFixture;

// Plays each kind of gesture step in an endless loop and counts heap allocations over a window of
// frames, expecting zero. Each case makes a finger and a step, lets the step run through its
// warm-up, then starts the counter, runs on and stops it. First-time allocations therefore fall
// before the window, and an update counter proves that the step was really playing inside it.
TEST_F(GestureStepAllocationTest, ASteadyFrameOfALoopingStepAllocatesNothing)
{
    // Without the counting operator new the count would say nothing about the step, so the test is
    // skipped rather than passed.
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ITutorialPrimitive>()> make;
        LoopType loops;
        double warm; // seconds before counting
        double counted; // seconds counted
    };
    // Both times are in seconds: a swipe warms up for 1.5 and is counted for 2.5, so its window
    // runs from 1.5 to 4.0 after Play. The circle gets a longer warm-up of 2.0.
    const std::vector<Case> cases {
        { "swipe at a place", [] { return std::make_shared<Swipe>(Vector3 { 1, 2, 0 }, Directions::Left, 20.0f); }, LoopType::Restart, 1.5, 2.5 },
        { "swipe between points", [] { return std::make_shared<Swipe>(Vector3 {}, Vector3 { 0, 3, 0 }); }, LoopType::Yoyo, 1.5, 2.5 },
        { "drag", [] { return std::make_shared<Drag>(std::vector<Vector3> { {}, { 2, 0, 0 }, { 2, 2, 0 } }, 1.0f, PathType::CatmullRom, PathMode::TopDown2D); }, LoopType::Yoyo, 1.5, 2.5 },
        { "zoom", [] { return std::make_shared<Zoom>(Vector3 { 1, 1, 0 }, ZoomType::Out); }, LoopType::Restart, 1.5, 2.5 },
        { "twist", [] { return std::make_shared<Twist>(Vector3 { 1, 1, 0 }, RotationType::CounterClockWise); }, LoopType::Restart, 1.5, 2.5 },
        { "circle", [] { return std::make_shared<Circle>(Vector3 { 1, 1, 0 }, RotationType::ClockWise); }, LoopType::Yoyo, 2.0, 2.5 },
        { "wipe", [] { return std::make_shared<Wipe>(Vector3 { 1, 1, 0 }); }, LoopType::Restart, 1.5, 2.5 },
        // Its clips change at the loop's turns (each change is a new clip entry of the skeleton):
        // the frames counted lie inside the drag of the second loop (2.0 to 3.0 s).
        { "drag and drop", [] { return std::make_shared<DragNDrop>(Vector3 {}, Vector3 { 3, 0, 0 }, 1.0f); }, LoopType::Restart, 2.1, 0.8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finger* finger = MakeFinger();
        std::shared_ptr<ITutorialPrimitive> step = c.make();
        int updates = 0;
        step->_OnUpdate(ITutorialPrimitive::Callback([&updates] { ++updates; }));
        // Endless loops keep the step from finishing inside the window, where idle frames would
        // pass for free.
        step->_SetLoops(-1, c.loops);
        step->SetFinger(finger);
        StartClock();
        step->Play();
        RunTo(c.warm);
        const int warmUpdates = updates;
        TestSupport::AllocationCounter::Start();
        // RunTo takes a time since StartClock, not a duration, hence the sum.
        RunTo(c.warm + c.counted);
        // The counter stops before the later checks and the teardown, whose own allocations must
        // not be counted.
        EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
        EXPECT_GT(updates, warmUpdates) << "the step played while counted";
        step->Kill();
        Engine::DestroyImmediate(finger->GetSceneObject());
    }
}

} // namespace
