// The crash rules: a barricade hit reports a Body crash at once; four hazard hits on one wheel
// report that wheel at the start of the wobble; a collider that is not a wheel only bumps; the
// grace time after a hood repair; and nothing bound to the controller (the game flow, the grace
// restart, the hiding of the explosion) runs on what is gone.
#include "tests/gameplay/ride/BusSceneFixture.h"

#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace DriveTests;
using DorloBus::Runner::WheelCrashBarricadeType;

// Sets up one barricade and one hazard per wheel, then holds the bus still. The tests call the
// trigger hooks themselves, so each contact happens exactly when a test wants it, and frames pass
// only through Tick and RunFor.
class CrashRules : public BusScene {
protected:
    void SetUp() override
    {
        BusScene::SetUp();
        // The obstacles are made before Start(), because the controller reads its lists when it is
        // enabled and would not know one added later.
        barricade = AddBarricade(50.0f);
        frontHazard = AddHazard(60.0f);
        backHazard = AddHazard(70.0f);
        Start();
        bus->_isMove = false; // the hits below come by hand
    }

    // One contact of the collider with the hazard, as its trigger hooks hear it.
    static void Touch(DorloBus::Runner::WheelCrashBarricade& hazard, Engine::Collider2D& collider)
    {
        hazard.OnTriggerEnter(collider);
        hazard.OnTriggerExit(collider);
    }
    // Gives the wheel separate contacts with its own hazard. A frame follows each one, so the
    // controller's check sees the hits one at a time.
    void Hit(Engine::Collider2D& wheel, int times)
    {
        DorloBus::Runner::WheelCrashBarricade& hazard = &wheel == frontWheel ? *frontHazard : *backHazard;
        for (int i = 0; i < times; ++i) {
            Touch(hazard, wheel);
            Tick();
        }
    }

    // Three hits on each wheel, then the fourth on `wheel`.
    void ExpectFourHitsReport(Engine::CircleCollider2D& wheel, Engine::CircleCollider2D& other, HitType reported)
    {
        Hit(other, 3);
        Hit(wheel, 3);
        EXPECT_EQ(Played("Bump"), 6);
        EXPECT_TRUE(crashes.empty());

        DorloBus::Runner::WheelCrashBarricade& hazard = &wheel == frontWheel ? *frontHazard : *backHazard;
        // The fourth contact is made without a frame after it, which separates what happens inside
        // the hook (the hazard goes away) from what waits for the next frame (skid, stop and
        // report).
        hazard.OnTriggerEnter(wheel);
        EXPECT_FALSE(hazard.GetSceneObject()->ActiveSelf()) << "the hazard of the fourth hit goes away";
        EXPECT_TRUE(crashes.empty()) << "the report waits for the wobble to start";
        Tick();
        EXPECT_EQ(Played("CarSkid"), 1);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(crashes, (std::vector<Crash> { { reported, RoadType::Road3 } }));

        // Both counters started again: three more hits on the other wheel report nothing.
        Hit(other, 3);
        RunFor(0.5f);
        EXPECT_EQ(crashes.size(), 1u);
        EXPECT_EQ(Played("CarSkid"), 1);
    }

    // The angle is signed: the tests expect -5, not 355, for a swing the other way.
    float Angle(const Engine::Transform* pivot) const { return pivot->localEulerAngles().z; }

    DorloBus::Runner::Barricade* barricade { nullptr };
    DorloBus::Runner::WheelCrashBarricade* frontHazard { nullptr };
    DorloBus::Runner::WheelCrashBarricade* backHazard { nullptr };
};

TEST_F(CrashRules, ABarricadeStopsTheBusAndReportsABodyCrashAtOnce)
{
    // No frame runs between the hook and the checks, so the stop, the report and the explosion
    // must all happen inside this call.
    barricade->OnTriggerEnter(*body);
    EXPECT_EQ(Played("CarCrash"), 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(crashes, (std::vector<Crash> { { HitType::Body, RoadType::Road2 } }));
    EXPECT_FALSE(barricade->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(boom->ActiveSelf());
    EXPECT_EQ(boom->GetTransform()->position(), barricade->GetTransform()->position());

    // The explosion hides after 1 s of game time.
    Engine::Time::SetTimeScale(0.5f);
    RunFor(1.9f);
    EXPECT_TRUE(boom->ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(boom->ActiveSelf());
}

TEST_F(CrashRules, FourHitsOnTheFrontWheelStopTheBusWithASkidAndReportIt)
{
    ExpectFourHitsReport(*frontWheel, *backWheel, HitType::FrontWheel);
}

TEST_F(CrashRules, FourHitsOnTheBackWheelStopTheBusWithASkidAndReportIt)
{
    ExpectFourHitsReport(*backWheel, *frontWheel, HitType::BackWheel);
}

TEST_F(CrashRules, BothWheelsAtTheLimitInOneCheckReportFrontThenBack)
{
    Hit(*frontWheel, 3);
    Hit(*backWheel, 3);
    // Both fourth hits come before the next frame, so a single check finds both wheels at the
    // limit. It reports each wheel but stops the bus and plays the skid once.
    frontHazard->OnTriggerEnter(*frontWheel);
    backHazard->OnTriggerEnter(*backWheel);
    Tick();
    EXPECT_EQ(crashes, (std::vector<Crash> { { HitType::FrontWheel, RoadType::Road3 }, { HitType::BackWheel, RoadType::Road3 } }));
    EXPECT_EQ(Played("CarSkid"), 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(CrashRules, AColliderThatIsNoWheelOnlyBumps)
{
    // Emptied so that the total below can be compared with the bumps: five sounds, all of them
    // bumps, mean that nothing else was played. Five contacts are also one more than a wheel may
    // take.
    sounds->played.clear();
    for (int i = 0; i < 5; ++i) {
        Touch(*frontHazard, *body);
        Tick();
    }
    RunFor(0.5f);
    EXPECT_EQ(Played("Bump"), 5);
    EXPECT_EQ(sounds->played.size(), 5u);
    EXPECT_TRUE(crashes.empty());
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(frontHazard->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Angle(backRotator), 0.0f);
    EXPECT_EQ(Angle(forwardRotator), 0.0f);
}

// The body turns about the axle that was not hit: a hit on the front wheel moves the back rotator,
// and the reverse. Tyre and hole swing it in opposite directions.
TEST_F(CrashRules, AWheelHitWobblesTheBodyThereAndBackAboutTheOtherAxle)
{
    struct Case {
        const char* name;
        bool front;
        WheelCrashBarricadeType type;
        float peak; // degrees, after one swing
    };
    const Case cases[] {
        { "front wheel on a tyre", true, WheelCrashBarricadeType::Tire, 5.0f },
        { "front wheel in a hole", true, WheelCrashBarricadeType::Hole, -5.0f },
        { "back wheel on a tyre", false, WheelCrashBarricadeType::Tire, -5.0f },
        { "back wheel in a hole", false, WheelCrashBarricadeType::Hole, 5.0f },
    };
    const float step = 0.05f; // a swing of 0.2 s is four frames
    // The front wheel alone is touched four times in this test, twice in the rows and twice after
    // them, which would otherwise reach the limit.
    crash->_maxWheelHits = 100; // no crash here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DorloBus::Runner::WheelCrashBarricade& hazard = c.front ? *frontHazard : *backHazard;
        hazard.SetWheelCrashBarricadeType(c.type);
        Touch(hazard, c.front ? *frontWheel : *backWheel);
        const Engine::Transform* pivot = c.front ? backRotator : forwardRotator;
        const Engine::Transform* still = c.front ? forwardRotator : backRotator;
        // The first 0.2 s end at the peak and the next 0.2 s back at level. The return is compared
        // exactly, so the swing has to finish on 0 and not merely near it.
        RunFor(0.2f, step);
        EXPECT_NEAR(Angle(pivot), c.peak, 1e-4f);
        RunFor(0.2f, step);
        EXPECT_EQ(Angle(pivot), 0.0f);
        EXPECT_EQ(Angle(still), 0.0f);
    }

    // A second hit during a swing: the pivot still ends level.
    Touch(*frontHazard, *frontWheel);
    // The second hit comes halfway through the first swing, with the pivot already tilted. If the
    // new swing took that tilt as its rest position, the body would stay crooked afterwards.
    RunFor(0.1f, step);
    Touch(*frontHazard, *frontWheel);
    RunFor(0.5f, step);
    EXPECT_EQ(Angle(backRotator), 0.0f);
}

TEST_F(CrashRules, TheGameFlowIsNotCalledOnceItIsGone)
{
    Engine::Destroy(flow);
    // A frame passes so that the flow is gone before the hits are made.
    Tick();
    barricade->OnTriggerEnter(*body);
    Hit(*frontWheel, 4);
    Tick();
    EXPECT_TRUE(crashes.empty());
    EXPECT_EQ(Played("CarSkid"), 1);
    // One stop for the barricade and one for the wheel: the bus still reacts to both hits, only
    // the reports have no receiver.
    EXPECT_EQ(stops, 2);
}

TEST_F(CrashRules, TheExplosionHidesOneSecondAfterTheLatestHitAndOnlyWhileTheControllerLives)
{
    DorloBus::Runner::Barricade* second = nullptr;
    {
        // A fresh controller with a second barricade (the lists are read when it is enabled).
        crashObject->SetActive(false);
        second = AddBarricade(55.0f);
        crashObject->SetActive(true);
    }
    barricade->OnTriggerEnter(*body);
    RunFor(0.5f);
    second->OnTriggerEnter(*body);
    EXPECT_EQ(boom->GetTransform()->position(), second->GetTransform()->position());
    // The second hit starts the second of waiting anew. A hiding left from the first hit would
    // have come at 1.0 s, before this check at 1.4 s.
    RunFor(0.9f);
    EXPECT_TRUE(boom->ActiveSelf()) << "1.4 s after the first hit, 0.9 s after the second";
    RunFor(0.2f);
    EXPECT_FALSE(boom->ActiveSelf());

    // A hit switches its barricade off, so it is shown again before it is used once more.
    barricade->GetSceneObject()->SetActive(true);
    barricade->OnTriggerEnter(*body);
    // Only the controller component is destroyed, with the hiding still pending. 2 s later the
    // explosion is still there, since nothing is left to hide it.
    Engine::Destroy(crash);
    RunFor(2.0f);
    EXPECT_TRUE(boom->ActiveSelf()) << "the hiding ended with its controller";
}

// The same scene with the grace time switched on. In this state a barricade hit brings a short
// stop and a restart in place of a reported crash.
class CrashGrace : public CrashRules {
protected:
    void SetUp() override
    {
        CrashRules::SetUp();
        crash->SetIsCrashTimerOn(true);
    }
};

TEST_F(CrashGrace, ABarricadeHitStopsTheBusAndItDrivesOnAfterOneSecondOfRealTime)
{
    barricade->OnTriggerEnter(*body);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(bus->_speed, 0.0f);
    EXPECT_TRUE(boom->ActiveSelf());
    EXPECT_FALSE(barricade->GetSceneObject()->ActiveSelf());

    Engine::Time::SetTimeScale(0.0f); // real time goes on while the game stands
    // 58 frames stay just short of the one second and 61 go just past it, so the departure must
    // fall within the three frames of the second loop.
    for (int frame = 0; frame < 58; ++frame)
        Tick();
    EXPECT_EQ(Played("BusDeparture"), 0);
    for (int frame = 0; frame < 3; ++frame)
        Tick();
    EXPECT_EQ(Played("BusDeparture"), 1);
    EXPECT_TRUE(tank->IsMoving());
    EXPECT_TRUE(movement->IsControllable());
    // The restart needs no game time, but gaining speed does, so the clock runs again before the
    // cruising speed is checked.
    Engine::Time::SetTimeScale(1.0f);
    RunFor(1.0f);
    EXPECT_EQ(bus->_speed, kCruise);
    EXPECT_TRUE(crashes.empty());
}

TEST_F(CrashGrace, TheGraceTimeEndsAfterTwentySecondsOfGameTime)
{
    Engine::Time::SetTimeScale(0.0f);
    // 30 s of real time are more than the whole grace time, so a timer that ran in real time would
    // have ended here.
    RunFor(30.0f, 0.1f);
    EXPECT_TRUE(crash->IsCrashTimerOn()) << "game time stood still";
    Engine::Time::SetTimeScale(1.0f);
    RunFor(19.9f, 0.1f);
    EXPECT_TRUE(crash->IsCrashTimerOn());
    RunFor(0.2f, 0.1f);
    EXPECT_FALSE(crash->IsCrashTimerOn());

    barricade->OnTriggerEnter(*body);
    // Once the time is over, the same hit is an ordinary crash again: it is reported, and no
    // departure follows in the next 2 s.
    EXPECT_EQ(crashes, (std::vector<Crash> { { HitType::Body, RoadType::Road2 } }));
    RunFor(2.0f);
    EXPECT_EQ(Played("BusDeparture"), 0);

    // On again: the count starts from 0.
    crash->SetIsCrashTimerOn(true);
    // 19.5 s is just below the limit of 20, so a count that kept anything from the first grace
    // time would have ended by now.
    RunFor(19.5f, 0.1f);
    EXPECT_TRUE(crash->IsCrashTimerOn());
}

// The grace time covers barricades alone: the fourth hazard hit on a wheel is still reported.
TEST_F(CrashGrace, WheelHazardsCountAsAtAnyOtherTime)
{
    Hit(*frontWheel, 4);
    EXPECT_EQ(crashes, (std::vector<Crash> { { HitType::FrontWheel, RoadType::Road3 } }));
}

TEST_F(CrashGrace, TheRestartIsDroppedWhenItsControllerGoesOrTheBusStopsAgainAndALaterHitReplacesIt)
{
    struct Case {
        const char* name;
        std::function<void()> meanwhile; // half a second after the hit
        int departuresAt1_25; // seconds after the hit
        int departuresAt2;
    };
    crashObject->SetActive(false);
    DorloBus::Runner::Barricade* second = AddBarricade(55.0f);
    crashObject->SetActive(true);
    // The rows share one scene, so their order matters: nothing refills the tank or brings the
    // controller back, and these two rows come last. Four rows of 2 s also stay well inside the 20
    // s of grace.
    const Case cases[] {
        { "nothing", [] {}, 1, 1 },
        { "a second hit", [&] { second->OnTriggerEnter(*body); }, 0, 1 },
        { "the tank runs dry", [this] { tank->WasteFuel(1.0f); }, 0, 0 },
        { "the controller is destroyed", [this] { Engine::Destroy(crash); }, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sounds are cleared and both barricades shown again, so that each row counts its own
        // departures and can make its hits afresh.
        sounds->played.clear();
        barricade->GetSceneObject()->SetActive(true);
        second->GetSceneObject()->SetActive(true);
        barricade->OnTriggerEnter(*body);
        RunFor(0.5f);
        c.meanwhile();
        RunFor(0.75f);
        EXPECT_EQ(Played("BusDeparture"), c.departuresAt1_25);
        RunFor(0.75f);
        EXPECT_EQ(Played("BusDeparture"), c.departuresAt2);
    }
}

} // namespace
