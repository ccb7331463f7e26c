// The screen: turning the device swaps the size and raises the orientation change once.
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Screen;
using Engine::ScreenOrientation;
using Engine::ScreenRect;

// Checks how size, safe area, orientation and sleep timeout answer to the static Screen calls,
// with listeners recording orientation changes. Rotate turns the device, so the size follows the
// orientation; SetOrientation raises the event but leaves the size alone.
class ScreenTest : public EngineTest { };

TEST_F(ScreenTest, RotatingToPortraitSwapsTheSizeAndTheSafeAreaFollowsTheFullScreen)
{
    Screen::SetResolution(2340, 1080);
    // Leaves out 80 pixels on the left (80 + 2260 = 2340). Turning replaces this area with the
    // full 1080 by 2340 screen.
    Screen::SetSafeArea({ 80.0f, 0.0f, 2260.0f, 1080.0f });
    std::vector<ScreenOrientation> heard;
    Screen::OrientationChanged().Add([&](ScreenOrientation orientation) { heard.push_back(orientation); });

    Screen::Rotate(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 2340);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect { 0.0f, 0.0f, 1080.0f, 2340.0f }));

    // Between the two landscape sides the size stays.
    Screen::Rotate(ScreenOrientation::LandscapeRight);
    Screen::Rotate(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Width(), 2340);
    EXPECT_EQ(Screen::Height(), 1080);

    // The same orientation again is no change; automatic rotation is not a direction.
    Screen::Rotate(ScreenOrientation::LandscapeLeft);
    // Refused with a log message and no event, so five Rotate calls leave only three entries in
    // heard.
    Screen::Rotate(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(log.Contains("Rotate takes one orientation"));
    EXPECT_EQ(heard, (std::vector<ScreenOrientation> { ScreenOrientation::Portrait, ScreenOrientation::LandscapeRight,
                         ScreenOrientation::LandscapeLeft }));
}

TEST_F(ScreenTest, SetOrientationKeepsTheSizeAndResetForgetsTheListeners)
{
    int heard = 0;
    Screen::OrientationChanged().Add([&](ScreenOrientation) { ++heard; });
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Screen::IsLandscape(ScreenOrientation::LandscapeRight));
    EXPECT_FALSE(Screen::IsLandscape(ScreenOrientation::AutoRotation));

    // Reset returns to LandscapeLeft, so the next Portrait is a real change; heard stays at 1
    // because the listener is gone.
    Screen::Reset();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(heard, 1);
}

TEST_F(ScreenTest, SleepTimeoutTakesNeverAndTheSystemSettingButNothingBelow)
{
    Screen::SetSleepTimeout(Screen::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), -1);
    Screen::SetSleepTimeout(60);
    EXPECT_EQ(Screen::SleepTimeout(), 60);
    // A refused value changes nothing: the 60 set before remains.
    Screen::SetSleepTimeout(-10);
    EXPECT_EQ(Screen::SleepTimeout(), 60);
}

} // namespace
