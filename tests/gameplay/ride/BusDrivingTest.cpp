// The bus driving: the speed-up after a stop, the stop, the braking at a bus stop with the doors
// and the departure, the boost, the sorting order per strip, and the speed tweens that a stop,
// a new speed-up or a new brake must end.
#include "tests/gameplay/ride/BusSceneFixture.h"

#include "gameplay/ride/Passenger.h"
#include "platform/engine/Time.h"
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace DriveTests;

// Start has already woken the bus and run one frame when a test body begins, so the bus is
// cruising from its first line.
class BusDriving : public BusScene {
protected:
    void SetUp() override
    {
        BusScene::SetUp();
        Start();
    }

    // Brakes at a stop until the doors are open.
    void StandAtStop()
    {
        bus->BusStop();
        // The extra frame carries the run past the 3.5 s brake in spite of rounding in the frame
        // sum.
        RunFor(3.5f + kFrame);
        ASSERT_EQ(busStops, 1);
    }
};

TEST_F(BusDriving, TheBusCruisesFromLoadAndSpeedsUpFromZeroOverOneSecondAfterAStop)
{
    EXPECT_EQ(bus->_speed, kCruise);
    EXPECT_EQ(bus->DefaultSpeed(), kCruise);
    const float x = BusX();
    Tick();
    EXPECT_FLOAT_EQ(BusX() - x, kCruise * kFrame) << "the frame hook moves the bus by speed x delta time";

    bus->Stop();
    bus->Move();
    // Move on a stopped bus starts a tween from zero: the speed is still 0 on return, while the
    // tank, control, clip, smoke and sound have already changed.
    EXPECT_EQ(bus->_speed, 0.0f);
    EXPECT_TRUE(tank->IsMoving());
    EXPECT_TRUE(movement->IsControllable());
    EXPECT_EQ(Clip(0), "Walk");
    EXPECT_TRUE(ClipLoops(0));
    EXPECT_TRUE(smoke->ActiveSelf());
    // The names are kept from SetUp on, so a count of 1 also shows that the load played no
    // departure.
    EXPECT_EQ(Played("BusDeparture"), 1);

    // Eight steps of 0.0625 s add up to exactly 0.5 in binary, so the tween is read at its half.
    // OutQuad gives 0.75 there, so the speed is near 11.25.
    RunFor(0.5f, 0.0625f);
    EXPECT_NEAR(bus->_speed, kCruise * Tween::Easing::Evaluate(Tween::Ease::OutQuad, 0.5f), 1e-4f);
    RunFor(0.5f, 0.0625f);
    EXPECT_EQ(bus->_speed, kCruise);
}

TEST_F(BusDriving, StopHaltsAtOnceAndTakesTheStripControlAway)
{
    bus->Stop();
    EXPECT_EQ(bus->_speed, 0.0f);
    EXPECT_FALSE(tank->IsMoving());
    EXPECT_FALSE(movement->IsControllable());
    EXPECT_EQ(Clip(0), "Idle");
    EXPECT_FALSE(ClipLoops(0));
    EXPECT_FALSE(smoke->ActiveSelf());
    EXPECT_EQ(stops, 1);
    const float x = BusX();
    RunFor(1.0f);
    EXPECT_EQ(BusX(), x);

    // The gas-station button and the empty tank stop the bus too.
    bus->Move();
    gasStationButton->OnClick.Invoke();
    EXPECT_EQ(stops, 2);
    bus->Move();
    tank->WasteFuel(1.0f);
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(bus->_speed, 0.0f);
}

TEST_F(BusDriving, ASecondSpeedUpReplacesTheFirstSoThatAStopHolds)
{
    bus->Stop();
    bus->Move();
    RunFor(0.25f);
    bus->Move();
    RunFor(0.1f);
    bus->Stop();
    const float x = BusX();
    // The first speed-up would end 1 s and the second 1.25 s after the first Move. The stop comes
    // at 0.35 s and this run lasts to 1.85 s, past both ends, so a tween left alive would show in
    // the speed.
    RunFor(1.5f);
    EXPECT_EQ(bus->_speed, 0.0f) << "no earlier speed-up still writes the speed";
    EXPECT_EQ(BusX(), x);
}

TEST_F(BusDriving, BusStopBrakesOverThreeAndAHalfSecondsThenOpensTheDoors)
{
    bus->BusStop();
    EXPECT_FALSE(tank->IsMoving());
    EXPECT_EQ(bus->_speed, kCruise);
    RunFor(3.4f);
    EXPECT_GT(bus->_speed, 0.0f);
    EXPECT_EQ(busStops, 0);
    EXPECT_NE(Clip(1), "OpenDoors");
    RunFor(0.1f + kFrame);
    EXPECT_EQ(bus->_speed, 0.0f);
    EXPECT_EQ(Clip(0), "Idle");
    EXPECT_EQ(Clip(1), "OpenDoors");
    EXPECT_FALSE(ClipLoops(1));
    EXPECT_FALSE(smoke->ActiveSelf());
    EXPECT_EQ(Played("BusStopOPenDoors"), 1);
    EXPECT_EQ(busStops, 1);
}

TEST_F(BusDriving, AStopOrANewSpeedUpDuringTheBrakingEndsIt)
{
    // A crash (Stop) or the game flow's restart (Move) meets the bus while it brakes: the brake
    // never completes, so no doors open and no passenger is called on board.
    struct Case {
        const char* name;
        std::function<void(DorloBus::Runner::BusController&)> interrupt;
        float speedAfter;
    };
    const Case cases[] {
        { "Stop", [](DorloBus::Runner::BusController& b) { b.Stop(); }, 0.0f },
        { "Move", [](DorloBus::Runner::BusController& b) { b.Move(); }, kCruise },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        busStops = 0;
        bus->Move();
        RunFor(1.0f);
        bus->BusStop();
        RunFor(1.0f);
        c.interrupt(*bus);
        // 1 s of the 3.5 s brake has passed, so 4 s outlast the remaining 2.5 s as well as the 1 s
        // speed-up that Move starts.
        RunFor(4.0f);
        EXPECT_EQ(busStops, 0);
        EXPECT_NE(Clip(1), "OpenDoors");
        EXPECT_EQ(bus->_speed, c.speedAfter);
    }
}

TEST_F(BusDriving, APassengerInHisSeatClosesTheDoorsAndTheBusLeavesOnceTheClipCompletes)
{
    StandAtStop();
    DorloBus::Runner::Passenger::OnPassengerTookHisSeat.Invoke();
    EXPECT_EQ(Played("DoorsClose"), 1);
    EXPECT_EQ(Clip(1), "CloseDoors");
    // Ends two frames short of the 0.5 s clip; the next three frames then cross its end by one,
    // which brackets the departure.
    RunFor(kDoorsSeconds - 2 * kFrame);
    EXPECT_EQ(departures, 0);
    EXPECT_EQ(bus->_speed, 0.0f);
    EXPECT_FALSE(tank->IsMoving());

    RunFor(3 * kFrame);
    EXPECT_EQ(departures, 1);
    EXPECT_TRUE(tank->IsMoving());
    EXPECT_TRUE(movement->IsControllable());
    EXPECT_EQ(Clip(0), "Walk");
    EXPECT_TRUE(smoke->ActiveSelf());
    EXPECT_EQ(Played("BusDeparture"), 1);
    EXPECT_GT(bus->_speed, 0.0f);
    RunFor(1.0f);
    EXPECT_EQ(bus->_speed, kCruise);
}

TEST_F(BusDriving, AStopWhileTheDoorsCloseKeepsTheBusStanding)
{
    StandAtStop();
    DorloBus::Runner::Passenger::OnPassengerTookHisSeat.Invoke();
    // The stop comes 0.25 s into the 0.5 s clip; the 2 s that follow cover the rest, so a
    // departure still bound to the clip would be counted.
    RunFor(kDoorsSeconds / 2);
    bus->Stop();
    RunFor(2.0f);
    EXPECT_EQ(departures, 0);
    EXPECT_EQ(bus->_speed, 0.0f);
    EXPECT_FALSE(tank->IsMoving());
    EXPECT_FALSE(movement->IsControllable());
}

TEST_F(BusDriving, WithoutADoorsClipTheBusLeavesAtOnce)
{
    StandAtStop();
    anim->SetSkeletonData(nullptr);
    DorloBus::Runner::Passenger::OnPassengerTookHisSeat.Invoke();
    // No frame has run since the event, so the departure must happen inside Invoke.
    EXPECT_EQ(departures, 1) << "nothing would ever complete";
    EXPECT_TRUE(tank->IsMoving());
    RunFor(1.0f);
    EXPECT_EQ(bus->_speed, kCruise);
}

TEST_F(BusDriving, ABoostAddsItsSpeedForTwoSecondsOfGameTimeAfterTheLastOne)
{
    bus->BoostCar();
    EXPECT_EQ(bus->_speed, kCruise + kBoost);
    EXPECT_EQ(Played("Bonus"), 1);
    RunFor(1.0f);
    bus->BoostCar(); // the first one's addition stays
    EXPECT_EQ(bus->_speed, kCruise + 2 * kBoost);
    Engine::Time::SetTimeScale(0.5f);
    RunFor(3.9f);
    // The first boost would have run out 1 s after the second one. The full sum at 1.95 s shows
    // that the second boost restarted the wait for both.
    EXPECT_EQ(bus->_speed, kCruise + 2 * kBoost) << "game time: 1.95 s since the last boost";
    // 0.2 s at half speed add 0.1 s of game time, 2.05 s in all, and both additions go together.
    RunFor(0.2f);
    EXPECT_EQ(bus->_speed, kCruise);
    RunFor(2.0f);
    EXPECT_EQ(bus->_speed, kCruise);
}

TEST_F(BusDriving, ABoostCountsOnlyWhileTheBusDrives)
{
    struct Case {
        const char* name;
        std::function<void()> before; // puts the bus in its state, then the boost comes
        float speedLater; // 3 s after the boost
    };
    const Case cases[] {
        { "a Stop during the boost", [this] { bus->BoostCar(); RunFor(0.5f); bus->Stop(); }, 0.0f },
        { "stopped", [this] { bus->Stop(); }, 0.0f },
        { "braking for a stop", [this] { bus->BusStop(); RunFor(2.0f); }, 0.0f },
        { "speeding up", [this] { bus->Stop(); bus->Move(); RunFor(0.5f); }, kCruise },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        bus->BoostCar();
        // 3 s outlast the 2 s boost, the 1.5 s left of the brake and the 0.5 s left of the
        // speed-up.
        RunFor(3.0f);
        EXPECT_EQ(bus->_speed, c.speedLater);
        // Returns the bus to cruise, so that the next case starts from a driving bus.
        bus->Move();
        RunFor(1.5f);
    }
}

TEST_F(BusDriving, TheSortingOrderIsThirtyOnTheStripAtHeightTwoAndAHalfElseFifty)
{
    struct Case {
        float height;
        int order;
    };
    // 2.4999 shows that a height just under the strip does not count, and the last 2.5 that the
    // order comes back to 30 after 50.
    const Case cases[] { { 2.5f, 30 }, { 2.4999f, 50 }, { 0.0f, 50 }, { -2.5f, 50 }, { 2.5f, 30 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        sortingGroup->SetSortingOrder(0);
        Engine::Transform* point = Point("StripPoint", c.height);
        movement->ChangeStip(*point);
        EXPECT_EQ(sortingGroup->sortingOrder(), c.order);
    }
}

} // namespace
