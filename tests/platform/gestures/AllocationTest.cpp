// Gesture frames allocate nothing once warm: a frame without touches, and frames that hold one.
#include "tests/platform/gestures/GestureTestScene.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

// Sums up what the gesture events deliver without touching the heap itself: its handler only does
// integer arithmetic, so the allocations counted below come from the frames and not from the
// listener.
class Counter : public Engine::Component {
public:
    // The + 1 lets an event of finger id 0 count too. The check for exactly 60 more at the end
    // relies on each event adding just 1.
    void OnEvent(const Gestures::Gesture& gesture) { count += gesture.fingerId() + 1; }
    int count { 0 };
};

class GestureAllocationTest : public GestureTest::GestureTest { };

TEST_F(GestureAllocationTest, SteadyFramesWithAndWithoutATouchAllocateNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    using G = Gestures::TouchGestures;
    auto* counter = Engine::SceneObject::Create("Counter")->AddComponent<Counter>();
    for (Gestures::GestureEvent* event : { &G::TouchStart(), &G::TouchDown(), &G::TouchUp(), &G::DragStart(), &G::Drag(), &G::DragEnd(), &G::SwipeEnd() })
        event->Subscribe(counter, &Counter::OnEvent);
    for (int i = 0; i < 20; ++i)
        BoxAtScreen("Box", 40.0f * i, 300);
    // Warm every path once: a drag with a swipe.
    Down(400, 300);
    Move(500, 300);
    Tick();
    Up(500, 300);
    // The up has to be handled before the count starts, or the first measured frames would still
    // end the old touch.
    RunFor(3 * kFrame);
    ASSERT_GT(counter->count, 0);

    TestSupport::AllocationCounter::Start();
    RunFor(60 * kFrame);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u) << "frames without touches";

    Down(400, 300);
    // Takes the down before counting starts, so the touch's start stays out of both the allocation
    // count and the value of before.
    Tick();
    const int before = counter->count;
    TestSupport::AllocationCounter::Start();
    RunFor(60 * kFrame);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u) << "frames holding a touch";
    EXPECT_EQ(counter->count, before + 60) << "one touch-down event per held frame";
}

} // namespace
