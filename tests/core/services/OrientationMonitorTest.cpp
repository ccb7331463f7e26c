/*
 * Checks when the orientation monitor starts listening and which rotations it reports. The handler
 * bumps a file-level counter that the fixture zeroes before each test, so an expected value is the
 * number of flips heard so far. A rotation is followed by one Tick before the counter is read.
 */
#include "core/services/OrientationMonitor.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Screen;
using Engine::ScreenOrientation;
using QEV::OrientationMonitor;

int changes = 0;
void Changed() { ++changes; }

class OrientationMonitorTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        changes = 0;
    }
};

TEST_F(OrientationMonitorTest, AnApplicationLockedToLandscapeAddsNothingAndMakesNoAgent)
{
    OrientationMonitor::SubscribeOnOrientationChanged(QEV::Delegate<void()>(&Changed));
    EXPECT_EQ(OrientationMonitor::OnOrientationChanged.Count(), 0);
    EXPECT_EQ(OrientationMonitor::Instance(), nullptr);
}

TEST_F(OrientationMonitorTest, ARotatableApplicationHearsEachFlipUntilTheLastHandlerLeaves)
{
    // Portrait must be allowed before subscribing, because a subscription made while locked to
    // landscape is dropped, as the test above shows.
    Screen::SetAutorotateAllowed(ScreenOrientation::Portrait, true);
    OrientationMonitor::SubscribeOnOrientationChanged(QEV::Delegate<void()>(&Changed));
    EXPECT_TRUE(OrientationMonitor::IsLandscape());
    Screen::Rotate(ScreenOrientation::Portrait);
    Tick();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
    Screen::Rotate(ScreenOrientation::PortraitUpsideDown);
    Tick();
    EXPECT_EQ(changes, 1) << "portrait to upside down is no flip";
    Screen::Rotate(ScreenOrientation::LandscapeRight);
    Tick();
    EXPECT_EQ(changes, 2);

    OrientationMonitor::UnsubscribeOnOrientationChanged(QEV::Delegate<void()>(&Changed));
    // The agent outlives its last handler but is disabled, so Instance() can still be dereferenced
    // here.
    EXPECT_FALSE(OrientationMonitor::Instance()->Enabled());
    Screen::Rotate(ScreenOrientation::Portrait);
    Tick();
    EXPECT_EQ(changes, 2);
}

} // namespace
