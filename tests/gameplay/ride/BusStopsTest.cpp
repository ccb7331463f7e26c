// The ride's stops: when they are placed, the halt with its delayed hiding or cut scene, the
// passengers who board at each stop, and the progress bar with its markers.
#include "tests/gameplay/ride/BusStopsFixture.h"

#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace StopsTests;

// One row of the placement schedule. The expected jumps follow 6 + 8 × k: a ride with n ordinary
// stops, n held between 0 and 4, has its final stop at jump 6 + 8 × n, so ride 1 gives 6 and then
// 14, and rides 4 and 7 both end at 38.
struct ScheduleCase {
    int rideNumber;
    std::vector<int> ordinaryStops; // the jumps that place them
    int finalStop;
};

TEST_F(StopsScene, TheStopsComeAtTheSixthJumpAndEveryEighthAfterItAsManyAsTheRideNumberAtMostFourThenTheFinalOne)
{
    const ScheduleCase cases[] {
        { 0, {}, 6 },
        { 1, { 6 }, 14 },
        { 4, { 6, 14, 22, 30 }, 38 },
        { 7, { 6, 14, 22, 30 }, 38 },
        { -3, {}, 6 }, // a damaged stored number counts as none
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE("ride number " + std::to_string(c.rideNumber));
        // Each row needs a scene of its own, because the jumps and placed stops counted for one
        // ride would otherwise carry over into the next.
        TearDown();
        SetUp();
        StartStops(c.rideNumber);
        std::vector<int> ordinary;
        int final = -1;
        // The latest final stop is due at jump 38, so the bound of 45 ends the loop even if none
        // is placed; `final` then stays -1 and the comparison below fails.
        for (int jump = 1; jump <= 45 && final < 0; ++jump) {
            // Everything in the spawner is switched on before the jump, so that finding it off
            // afterwards proves that this placement cleared the segment.
            for (auto& item : spawner->_gameObjects)
                item->SetActive(true);
            const int before = spawnedStops;
            Jump();
            const bool placed = busStop->ActiveSelf();
            // An ordinary stop is told by the rise of the counter. The final stop does not raise
            // it and is recognised by the controller's own flag instead.
            if (spawnedStops > before) {
                ordinary.push_back(jump);
                EXPECT_FALSE(crossWay->ActiveSelf()) << "an ordinary stop comes without the crossing";
            } else if (stops->IsFinalStopPlaced()) {
                final = jump;
                EXPECT_TRUE(crossWay->ActiveSelf());
            }
            if (spawnedStops > before || final == jump) {
                EXPECT_TRUE(placed);
                for (auto& item : spawner->_gameObjects)
                    EXPECT_FALSE(item->ActiveSelf()) << "the stop's segment is cleared";
                // Hidden again by hand, so that a visible stop at the next placement means it was
                // shown anew and not left over from this one.
                busStop->SetActive(false);
            }
        }
        EXPECT_EQ(ordinary, c.ordinaryStops);
        EXPECT_EQ(final, c.finalStop);
    }
}

// The bus is first held just out of reach and then brought to the stop. The halt itself only sends
// it towards the down strip and starts the countdown to the hiding.
TEST_F(StopsScene, TheBusHaltsOnceWithinThirtyUnitsAndAnOrdinaryStopHidesTenRealSecondsLater)
{
    StartStops(1);
    busObject->GetTransform()->SetPosition({ kHaltX - 31.0f, 0.0f, 0.0f });
    bus->_isMove = false;
    JumpToNextStop();
    Tick();
    EXPECT_FALSE(stops->IsStopped()) << "31 units is too far";

    BringBusToStop();
    EXPECT_TRUE(stops->IsStopped());
    EXPECT_EQ(movement->RoadStripType(), DorloBus::Runner::RoadStripT::Centre) << "it has not reached the strip yet";
    EXPECT_FALSE(movement->IsControllable()) << "the bus heads for the down strip";
    // With game time frozen, a countdown in game time would leave the stop visible for good. The
    // two runs below add up to 10.1 real seconds and so enclose the limit of 10.
    Engine::Time::SetTimeScale(0.0f); // the hiding runs in real time
    RunFor(9.9f);
    EXPECT_TRUE(busStop->ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(busStop->ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(cutScenes, 0);

    // One halt per placed stop: the bus still within reach does not halt again.
    bus->Move();
    // The stop is shown again by hand, so that its being hidden cannot be the reason why the bus,
    // driving once more, passes without a halt.
    busStop->SetActive(true);
    RunFor(1.0f);
    EXPECT_EQ(busStops, 0) << "no second braking";
}

// Two timers overlap here: the ordinary stop's hiding after 10 s and the final stop's cut scene
// after 4 s. Both kinds of stop use the same object, so a hiding left running would take away the
// final stop.
TEST_F(StopsScene, TheFinalStopStaysAndRaisesTheCutSceneFourRealSecondsAfterTheHaltAPendingHidingNeverHidesIt)
{
    StartStops(1);
    bus->_isMove = false;
    JumpToNextStop();
    BringBusToStop();
    RunFor(2.0f);
    // The final stop comes while the ordinary stop's hiding is still pending, and the bus is
    // still far from it when that hiding was due.
    busObject->GetTransform()->SetPosition({ 0.0f, 0.0f, 0.0f });
    JumpToNextStop();
    ASSERT_TRUE(stops->IsFinalStopPlaced());
    // 2 s before the placement and 9 s after it make 11 s since the ordinary halt, which is past
    // the 10 s at which its hiding was due.
    RunFor(9.0f);
    ASSERT_TRUE(busStop->ActiveSelf()) << "the final stop still stands for the bus";
    BringBusToStop();
    // 3.9 s and then 4.1 s after the final halt enclose the 4 s delay of the cut scene.
    RunFor(3.9f);
    EXPECT_EQ(cutScenes, 0);
    RunFor(0.2f);
    EXPECT_EQ(cutScenes, 1);
    // Another 10 s covers the time in which an ordinary stop would have been hidden, and shows
    // that the cut scene is raised once and not repeated.
    RunFor(10.0f);
    EXPECT_TRUE(busStop->ActiveSelf()) << "the final stop stays";
    EXPECT_TRUE(crossWay->ActiveSelf());
    EXPECT_EQ(cutScenes, 1);
}

TEST_F(StopsScene, TheHidingDiesWithTheController)
{
    StartStops(1);
    bus->_isMove = false;
    JumpToNextStop();
    BringBusToStop();
    // The hiding is already counting down when the controller goes. 11 s is past its time, so a
    // stop that is still visible shows that the countdown ended too.
    Engine::Destroy(holder);
    RunFor(11.0f);
    EXPECT_TRUE(busStop->ActiveSelf());
}

// Four stops: each passenger has a skin not given out before and a free seat, walks in over the
// door and the point inside, sits down, and the bus leaves; the final stop boards nobody.
TEST_F(StopsScene, APassengerBoardsAtEachStopWithANewSkinAndAFreeSeatAndTheBusLeavesWhenSeated)
{
    // A fixed seed makes the draws repeat from run to run. The checks still do not name a
    // particular skin or seat, only that it is new, free and taken out of its pool.
    Engine::Random::Seed(7);
    StartStops(4);
    bus->_isMove = false;
    int seated = 0;
    Passenger::OnPassengerTookHisSeat += [&] { ++seated; };
    std::set<const Engine::Transform*> seatsTaken;
    for (int stop = 0; stop < 4; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop + 1));
        Passenger* figure = figures[static_cast<size_t>(stop)];
        JumpToNextStop();
        ASSERT_TRUE(figure->GetSceneObject()->ActiveSelf()) << "the next figure waits at the stop";
        ASSERT_EQ(passengers->passengersInBusSkins.size(), static_cast<size_t>(stop + 1));
        EXPECT_EQ(figure->_anim->skin(), passengers->passengersInBusSkins.back());
        EXPECT_EQ(figure->GetTransform()->position(), spawn->position());
        // The seat is assigned when the stop is placed, before the bus halts, so it can be
        // compared with the figure's parent later.
        const Engine::Transform* seat = figure->_seat.Get();
        ASSERT_NE(seat, nullptr);
        EXPECT_TRUE(seatsTaken.insert(seat).second) << "a free seat";
        // One seat and one skin leave their pools per stop. After the first stop 3 seats and 10
        // skins remain, so the ride begins with 4 and 11.
        EXPECT_EQ(passengers->_seats.size(), static_cast<size_t>(3 - stop));
        EXPECT_EQ(passengers->_passengerSkins.size(), static_cast<size_t>(10 - stop));

        // The halt is started directly, without an approach, so the times below count from this
        // call.
        bus->BusStop();
        RunFor(3.5f + kFrame); // the doors open
        ASSERT_EQ(busStops, stop + 1);
        EXPECT_EQ(figure->GetTransform()->parent(), seat);
        // The walk is still under way 1.5 s after the doors open and is over by 3.1 s. The seated
        // count must not rise before its end.
        RunFor(1.5f);
        EXPECT_EQ(FigureClip(figure), "Walk");
        EXPECT_EQ(seated, stop);
        RunFor(1.6f);
        EXPECT_EQ(seated, stop + 1);
        EXPECT_TRUE(figure->HasTakenSeat());
        EXPECT_NEAR((figure->GetTransform()->position() - seat->position()).Magnitude(), 0.0f, 1e-4f);
        EXPECT_EQ(figure->_sortingGroup->sortingOrder(), Passenger::inBusSortingOrder);
        EXPECT_TRUE(FigureClip(figure) == "Idle1" || FigureClip(figure) == "Idle2");
        EXPECT_NEAR(figure->GetTransform()->localScale().x, 1.0f, 1e-4f) << "it turned round and back";
        EXPECT_EQ(passengers->_passengers.size(), static_cast<size_t>(3 - stop));
        // The departure waits for the doors to close, and the doors wait for the passenger to sit,
        // so this delay is counted from the seat and not from the halt.
        RunFor(kDoorsSeconds + 0.1f);
        EXPECT_EQ(departures, stop + 1) << "the bus leaves once the passenger sits";
        // The bus has just driven off; it is held again so that the next stop starts from the same
        // state.
        bus->_isMove = false;
    }
    // A copy is sorted, which leaves the controller's boarding order alone. std::unique drops only
    // neighbouring duplicates, so the sort must come before it.
    std::vector<std::string> skins = passengers->passengersInBusSkins;
    std::sort(skins.begin(), skins.end());
    EXPECT_EQ(std::unique(skins.begin(), skins.end()), skins.end()) << "no skin twice";
    for (const std::string& skin : skins)
        EXPECT_NE(std::find(kAllSkins.begin(), kAllSkins.end(), skin), kAllSkins.end());

    JumpToNextStop();
    ASSERT_TRUE(stops->IsFinalStopPlaced());
    // All four seats are taken by now. Both counts must stay at 4: no one sits down, and no
    // departure follows the halt.
    bus->BusStop();
    RunFor(6.0f);
    EXPECT_EQ(seated, 4) << "nobody boards at the final stop";
    EXPECT_EQ(departures, 4) << "the bus waits for the cut scene";
}

// The ride's passengers at the end: only those who boarded get out, laugh and jump, and walk to
// the crossing (2 s) and on to the finish (3 s); the walk starts once for the chain of events.
TEST_F(StopsScene, OnlyThePassengersWhoBoardedLeaveAndTheirWalkStartsOncePerChain)
{
    Engine::Random::Seed(3);
    StartStops(4);
    bus->_isMove = false;
    for (int stop = 0; stop < 2; ++stop) {
        JumpToNextStop();
        bus->BusStop();
        // One whole boarding in a single run: 3.5 s until the doors open, 3.2 s for the walk to
        // the seat, then the closing of the doors and a small margin.
        RunFor(3.5f + 3.2f + kDoorsSeconds + 0.1f);
        bus->_isMove = false;
    }
    ASSERT_TRUE(figures[0]->HasTakenSeat() && figures[1]->HasTakenSeat());
    int left = 0;
    Passenger::OnPassengerLeftBus += [&] { ++left; };
    // Each passenger laughs with one of four clips, so the test adds them up and compares with the
    // sum before the event: two more laughs for two boarders.
    const int laughs = Played("Laughter1") + Played("Laughter2") + Played("Laughter3") + Played("Laughter4");

    CutSceneController::OnPassengersLeftBus.Invoke();
    EXPECT_EQ(Played("Laughter1") + Played("Laughter2") + Played("Laughter3") + Played("Laughter4") - laughs, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(figures[static_cast<size_t>(i)]->GetTransform()->position(),
            passengers->_passengersLeftBusPositions[static_cast<size_t>(i)]->position());
        EXPECT_EQ(FigureClip(figures[static_cast<size_t>(i)]), "Happy");
        EXPECT_EQ(figures[static_cast<size_t>(i)]->_sortingGroup->sortingOrder(), Passenger::leftBusSortingOrder);
    }
    for (int i = 2; i < kFigures; ++i)
        EXPECT_FALSE(figures[static_cast<size_t>(i)]->GetSceneObject()->ActiveSelf()) << "never boarded, never shown";
    RunFor(kHappySeconds + kFrame);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(FigureClip(figures[0]), "Walk");

    // The late event falls halfway through the 2 s walk to the crossing. Had it started the walk
    // anew, the figures would have only about 1 s of walking behind them at the check below and
    // would not be there yet.
    RunFor(1.0f);
    Passenger::OnPassengerLeftBus.Invoke(); // a late event of the same chain starts nothing anew
    RunFor(1.0f + 2 * kFrame);
    for (int i = 0; i < 2; ++i) {
        // The crossing lies 10 units to the right; from there the way to the finish goes straight up.
        EXPECT_NEAR(figures[static_cast<size_t>(i)]->GetTransform()->position().x,
            passengers->_passengersCrossWayPositions[static_cast<size_t>(i)]->position().x, 1e-3f)
            << "at the crossing 2 s after the walk began";
    }
    RunFor(3.0f + kFrame);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR((figures[static_cast<size_t>(i)]->GetTransform()->position()
                        - passengers->_passengersFinishPositions[static_cast<size_t>(i)]->position())
                        .Magnitude(),
            0.0f, 1e-3f);
    }
    // The figures that did not board must be left out of the walk as well, not just hidden.
    for (int i = 2; i < kFigures; ++i)
        EXPECT_NE(figures[static_cast<size_t>(i)]->GetTransform()->position(),
            passengers->_passengersFinishPositions[static_cast<size_t>(i)]->position());
}

// One row for the bar. For rides 1 to 4 the distance is 380 × (n + 1), for example 760 for ride 1;
// ride 0 has the same 1900 as ride 4, and ride 7 is held to four markers.
struct ProgressCase {
    int rideNumber;
    float distance;
    int markers;
};

TEST_F(StopsScene, TheProgressBarSpansTheRidesDistanceAndPlacesOneMarkerPerStopShowingTheFirst)
{
    const ProgressCase cases[] { { 0, 1900.0f, 0 }, { 1, 760.0f, 1 }, { 2, 1140.0f, 2 }, { 3, 1520.0f, 3 },
        { 4, 1900.0f, 4 }, { 7, 1900.0f, 4 } };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE("ride number " + std::to_string(c.rideNumber));
        TearDown();
        SetUp();
        // The bus must stand at its start before the ride is set up, because the bar's maximum
        // includes that position: ride 1 ends at 760 + 5 = 765.
        busObject->GetTransform()->SetPosition({ 5.0f, 0.0f, 0.0f });
        bus->_isMove = false;
        StartStops(c.rideNumber);
        EXPECT_EQ(slider->minValue(), 0.0f);
        EXPECT_EQ(slider->maxValue(), c.distance + 5.0f) << "the distance counts from the bus's start";
        ASSERT_EQ(progress->CurrentRunBusStops().size(), static_cast<size_t>(c.markers));
        for (int i = 0; i < 4; ++i) {
            Engine::SceneObject* marker = markers[static_cast<size_t>(i)];
            EXPECT_EQ(marker->ActiveSelf(), i == 0 && c.markers > 0) << "marker " << i;
            if (i < c.markers) {
                // The markers' places depend on how many there are: with two markers, each lies 20
                // to the right of its kMarkerX.
                EXPECT_EQ(marker->GetTransform()->position().x, kMarkerX[i] + 10.0f * static_cast<float>(c.markers));
            }
        }
        // 300 lies inside the shortest range, so the slider's limits cannot alter it. The bar
        // shows the plain x, not the 295 driven since the start.
        busObject->GetTransform()->SetPosition({ 300.0f, 0.0f, 0.0f });
        Tick();
        EXPECT_FLOAT_EQ(slider->value(), 300.0f) << "the bar shows the bus's x";
    }
}

TEST_F(StopsScene, AtEachStopTheIconSnapsToItsMarkerWhichStopsPulsingAndTheNextShowsTheFinalStopTouchesNothing)
{
    StartStops(2);
    bus->_isMove = false;
    for (int stop = 0; stop < 2; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop + 1));
        // The event is raised by hand, so the icon is tested without driving the bus. The first
        // event belongs to marker 0, the second to marker 1.
        bus->OnBusStop.Invoke();
        EXPECT_FALSE(markers[static_cast<size_t>(stop)]->GetComponent<Engine::Animator>()->Enabled());
        EXPECT_EQ(markers[1]->ActiveSelf(), true) << "the second marker shows at the first stop";
        // The icon takes handleMoveDuration to slide to its marker; the extra frame lets the move
        // finish.
        RunFor(ProgressMovement::handleMoveDuration + kFrame);
        EXPECT_FLOAT_EQ(handle->position().x, markers[static_cast<size_t>(stop)]->GetTransform()->position().x);
    }
    EXPECT_TRUE(markers[0]->ActiveSelf());
    EXPECT_FALSE(markers[2]->ActiveSelf()) << "a ride of two stops shows two markers";

    const float at = handle->position().x;
    // A third event on a ride of two stops has no marker to go with. The icon must keep its exact
    // place and the stop counter must stay at 2.
    bus->OnBusStop.Invoke(); // the final stop
    RunFor(0.5f);
    EXPECT_EQ(handle->position().x, at);
    EXPECT_EQ(progress->CurrentBusStop(), 2);
    EXPECT_FALSE(markers[2]->ActiveSelf());
}

} // namespace
