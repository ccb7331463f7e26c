// The mouse and touch views of the pointer, and further fingers.
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

class InputTouchTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // "finger:phase@x,y d dx,dy" for each touch of the frame.
    static std::string Touches()
    {
        // Indexed by the numeric value of TouchPhase, so these names have to follow the order of
        // the enum.
        static const char* const names[] = { "began", "moved", "stationary", "ended", "canceled" };
        std::string text;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            text += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" + std::to_string(int(t.x)) + ","
                + std::to_string(int(t.y)) + " d" + std::to_string(int(t.deltaX)) + "," + std::to_string(int(t.deltaY)) + ";";
        }
        return text;
    }
};

} // namespace

TEST_F(InputTouchTest, ThePointerIsTheLeftButtonAndTouchZero)
{
    Input::QueuePointerDown(10, 20);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1)) << "only the left button is the pointer";
    EXPECT_EQ(Touches(), "0:began@10,20 d0,0;");

    Input::BeginFrame();
    // No event came, but the finger is still down, so it is listed as stationary rather than left
    // out.
    EXPECT_EQ(Touches(), "0:stationary@10,20 d0,0;");
    Input::QueuePointerMove(15, 20);
    Input::QueuePointerMove(18, 24);
    Input::BeginFrame();
    // The delta runs from where the last frame ended: 5 and then 3 make 8 across, 0 and then 4
    // make 4 down.
    EXPECT_EQ(Touches(), "0:moved@18,24 d8,4;") << "the moves of one frame add up";
    Input::QueuePointerMove(18, 24);
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:moved@18,24 d0,0;") << "a move to the same place is a move without distance";

    Input::QueuePointerUp(20, 24);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Touches(), "0:ended@20,24 d2,0;");
    EXPECT_EQ(Input::mousePosition().x, 20.0f);

    Input::QueuePointerMove(40, 40); // the mouse moves without a button
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition().x, 40.0f);
    // With no touches, index 0 is out of range, yet GetTouch returns a value whose id is 0. Only
    // touchCount tells it from a real touch zero.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTouchTest, FurtherFingersTakeOneEventAFrameAndLeaveAfterTheirEnd)
{
    Input::QueuePointerDown(10, 10);
    Input::QueueTouch(1, TouchPhase::Began, 50, 50);
    // Waits behind the Began of its own finger. The pointer takes several moves in one frame, a
    // further finger one event.
    Input::QueueTouch(1, TouchPhase::Moved, 60, 50);
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:began@10,10 d0,0;1:began@50,50 d0,0;");
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:stationary@10,10 d0,0;1:moved@60,50 d10,0;");
    Input::QueueTouch(1, TouchPhase::Ended, 60, 50);
    Input::QueueTouch(2, TouchPhase::Began, 70, 70);
    Input::QueueTouch(2, TouchPhase::Canceled, 70, 70);
    // Fingers wait independently: this frame takes the end of 1 and the start of 2, and leaves the
    // cancel of 2 for the next.
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:stationary@10,10 d0,0;1:ended@60,50 d0,0;2:began@70,70 d0,0;");
    Input::BeginFrame();
    // Finger 1 is gone, so finger 2 moves up from index 2 to index 1. A finger has to be followed
    // by its fingerId, not by its index.
    EXPECT_EQ(Touches(), "0:stationary@10,10 d0,0;2:canceled@70,70 d0,0;");
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:stationary@10,10 d0,0;");

    // Events that do not fit are dropped.
    Input::QueueTouch(0, TouchPhase::Began, 1, 1);
    Input::QueueTouch(3, TouchPhase::Moved, 1, 1);
    Input::QueueTouch(3, TouchPhase::Stationary, 1, 1);
    Input::BeginFrame();
    EXPECT_EQ(Touches(), "0:stationary@10,10 d0,0;");
}
