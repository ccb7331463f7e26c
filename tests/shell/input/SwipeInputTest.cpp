// The swipe services: the mouse form of the editor and the touch form of devices.
#include "platform/engine/Input.h"
#include "shell/input/EditorInputService.h"
#include "shell/input/MobileInputService.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Input;
using Engine::TouchPhase;

// Runs one frame per step (queueing its input first), lets the service handle it, and writes
// "s(dx,dy)" for a swipe and "end" for a swipe end.
class SwipeInputTest : public EngineTest {
protected:
    // Subscribes to both events, plays the frames against the service and returns the events as
    // one string, in the order they were raised. An empty function stands for a frame without new
    // input, which is how a pointer held still is played. Tick comes before HandleInput because
    // queued input can be read only once its frame has run.
    std::string Run(InputService& service, const std::vector<std::function<void()>>& frames)
    {
        std::string events;
        service.OnSwipe += [&events](Engine::Vector2 d) {
            // The cast cuts off fractions; the cases move by whole pixels, so nothing is lost in
            // the text.
            events += "s(" + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + ")";
        };
        service.OnSwipeEnd += [&events] { events += "end"; };
        for (const auto& frame : frames) {
            if (frame)
                frame();
            Tick();
            service.HandleInput();
        }
        return events;
    }
    static std::function<void()> Down(float x, float y) { return [=] { Input::QueuePointerDown(x, y); }; }
    static std::function<void()> Move(float x, float y) { return [=] { Input::QueuePointerMove(x, y); }; }
    static std::function<void()> Up(float x, float y) { return [=] { Input::QueuePointerUp(x, y); }; }
    // A touch with id 1 that stays at one point, so the swipe distances in the cases come from the
    // pointer alone.
    static std::function<void()> Finger(TouchPhase phase) { return [=] { Input::QueueTouch(1, phase, 300, 300); }; }
    // Queues two inputs ahead of the same Tick, so the service meets them in one frame.
    static std::function<void()> Both(std::function<void()> a, std::function<void()> b)
    {
        return [=] { a(); b(); };
    }
};

TEST_F(SwipeInputTest, TheMouseReportsEveryHeldFrameAndEndsOnRelease)
{
    struct Case {
        const char* name;
        std::vector<std::function<void()>> frames;
        const char* events;
    };
    // The frame of the press reports nothing, and each later held frame reports the distance from
    // the frame before: from (5, 0) to (8, 2) is s(3,2). A held frame without movement still
    // reports s(0,0), and the frame of the release reports only the end.
    const std::vector<Case> cases {
        { "drag", { Down(0, 0), Move(5, 0), Move(8, 2), Up(8, 2) }, "s(5,0)s(3,2)end" },
        { "held still", { Down(10, 10), {}, {}, {}, Up(10, 10) }, "s(0,0)s(0,0)s(0,0)end" },
        { "a click", { Down(10, 10), Up(10, 10), {} }, "end" },
        { "no button", { Move(3, 3), Move(9, 9), {} }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorInputService service;
        EXPECT_EQ(Run(service, c.frames), c.events);
        EXPECT_FALSE(service.IsTouching());
    }
}

TEST_F(SwipeInputTest, OneTouchSwipesAndASecondFingerStopsItWithoutAnEnd)
{
    struct Case {
        const char* name;
        std::vector<std::function<void()>> frames;
        const char* events;
    };
    // Unlike the mouse, a touch that has not moved reports nothing, so the repeated Move to (110,
    // 105) adds no event. A second finger drops the swipe: neither the move to 120 in that frame
    // nor the later one to 130 is reported, yet the pointer's lift gives an end. When both lift in
    // the same frame there is no end.
    const std::vector<Case> cases {
        { "drag", { Down(100, 100), Move(110, 105), Move(110, 105), Up(110, 105) }, "s(10,5)end" },
        { "held still", { Down(100, 100), {}, {}, Up(100, 100) }, "end" },
        { "second finger",
            { Down(100, 100), Both(Move(120, 100), Finger(TouchPhase::Began)), Finger(TouchPhase::Ended), Move(130, 100),
                Up(130, 100) },
            "end" },
        { "a lone end", { Finger(TouchPhase::Began), Down(10, 10), Both(Up(10, 10), Finger(TouchPhase::Ended)), {} }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobileInputService service;
        EXPECT_EQ(Run(service, c.frames), c.events);
        EXPECT_FALSE(service.IsTouching());
    }
}

TEST_F(SwipeInputTest, ACancelledTouchKeepsTheFollowUntilTheTouchIsGone)
{
    MobileInputService service;
    EXPECT_EQ(Run(service, { Finger(TouchPhase::Began) }), "");
    EXPECT_TRUE(service.IsTouching());
    // Finger only builds the function; the second pair of parentheses runs it and queues the
    // touch. The frames are stepped by hand from here so that IsTouching can be checked between
    // them.
    Finger(TouchPhase::Canceled)();
    Tick();
    service.HandleInput();
    EXPECT_TRUE(service.IsTouching()) << "a cancelled touch changes nothing";
    // The cancelled touch was still present in the frame before; in this one no touch is left.
    Tick();
    service.HandleInput();
    EXPECT_FALSE(service.IsTouching()) << "no touch drops the follow";
}

// The pointer stays at (10, 10) throughout, so the expected text holds a single end and no swipe.
TEST_F(SwipeInputTest, AnEndRaisedWithoutAFollowedTouchStillReachesItsHandlers)
{
    MobileInputService service;
    // The pointer goes down together with a second finger, so it is never followed; its lift,
    // once it is alone, ends a swipe all the same.
    EXPECT_EQ(Run(service, { Both(Down(10, 10), Finger(TouchPhase::Began)), Finger(TouchPhase::Ended), {}, Up(10, 10) }), "end");
}

} // namespace
