// The demonstration of every gesture step: 26 steps run by clicks from the first to the last and
// round again, and a second finger (or a right click) hides and shows the tutorial.
#include "platform/engine/Input.h"
#include "shell/tutorials/EXAMPLE.h"
#include "tests/shell/tutorials/FingerTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QEV_Tutorials::EXAMPLE;

// Drives the demonstration component with queued pointer and touch input, and reads the outcome
// from its finger through the fixture's Clip and Shown. Queued input takes effect when a frame
// runs, so each gesture is followed by a Tick before anything is checked.
class ExampleTest : public FingerTest {
protected:
    EXAMPLE* StartExample()
    {
        return Engine::SceneObject::Create("Example")->AddComponent<EXAMPLE>();
    }
    // Press and release are handled in separate frames, so one click costs two frames.
    void Click()
    {
        Engine::Input::QueuePointerDown(100.0f, 100.0f);
        Tick();
        Engine::Input::QueuePointerUp(100.0f, 100.0f);
        Tick();
    }
};

TEST_F(ExampleTest, ClicksRunTheTwentySixStepsFromTheFirstToTheLastAndRoundAgain)
{
    EXAMPLE* example = StartExample();
    ASSERT_TRUE(example->tutorial());
    const QEV_Tutorials::Finger* finger = example->tutorial()->GetFinger();
    ASSERT_TRUE(finger);
    // The clip each step starts with, in order.
    const std::vector<std::string> clips {
        "Tap", "Tap_Scaling", "Double_Tap", "Tap_Down", "Tap_Down", "Point_Up", "Point_Left", "Point_Right",
        "Swipe_Up", "Swipe_Left", "Swipe_Right", "Swipe_Right_Stationary", "Swipe_Down_Stationary",
        "Tap_Down_Idle", "Tap_Down_Idle", "Tap_Down_Idle", "Tap_Down", "Tap_Down", "Zoom_In", "Zoom_Out",
        "Twist_ClockWise", "Twist_CounterClockWise", "Circle_ClockWise", "Circle_CounterClockWise", "Shake", "Wipe",
    };
    // The loop below wraps by the size of the table, so the table must have exactly one entry per
    // step. Neighbours may share a clip, as steps 4 and 5 do with "Tap_Down"; a missed click there
    // shows only when a later name is out of place.
    ASSERT_EQ(clips.size(), size_t(EXAMPLE::StepCount));
    RunFor(0.05f);
    // Runs once more than there are clips: at index 26 the expected entry is 26 % 26 = 0, so "Tap"
    // must follow "Wipe".
    for (size_t step = 0; step <= clips.size(); ++step) {
        const std::string& expected = clips[step % clips.size()];
        SCOPED_TRACE("step " + std::to_string(step + 1) + ": " + expected);
        EXPECT_EQ(Clip(finger), expected);
        EXPECT_TRUE(Shown(finger));
        EXPECT_TRUE(example->tutorial()->IsPlaying());
        Click();
        RunFor(0.05f);
    }
    EXPECT_EQ(example->tutorial()->GetFinger(), finger) << "one finger for the whole demonstration";
}

TEST_F(ExampleTest, ASecondFingerHidesThePlayingTutorialAndShowsItAgain)
{
    EXAMPLE* example = StartExample();
    RunFor(0.2f);
    const QEV_Tutorials::Finger* finger = example->tutorial()->GetFinger();
    ASSERT_TRUE(Shown(finger));

    // Both touches begin in the same frame and must toggle the tutorial once, not twice.
    Engine::Input::QueueTouch(1, Engine::TouchPhase::Began, 10.0f, 10.0f);
    Engine::Input::QueueTouch(2, Engine::TouchPhase::Began, 40.0f, 10.0f);
    Tick();
    EXPECT_FALSE(Shown(finger));
    EXPECT_FALSE(example->tutorial()->IsPlaying());
    RunFor(0.5f);
    EXPECT_FALSE(Shown(finger)) << "held fingers do not toggle it again";

    // The first two fingers have not been lifted; a new touch beside them is enough to toggle
    // again.
    Engine::Input::QueueTouch(3, Engine::TouchPhase::Began, 80.0f, 10.0f);
    Tick();
    EXPECT_TRUE(Shown(finger));
    // "Tap" is still the first step, so the touches did not count as clicks that advance the
    // tutorial.
    EXPECT_EQ(Clip(finger), "Tap") << "the step plays again from its start";
}

} // namespace
