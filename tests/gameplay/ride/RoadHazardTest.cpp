// The road's barricade and wheel hazard as the physics reports contacts to them: which colliders
// they hear, one hazard event per contact, a hazard made ready again when it comes back after
// being deactivated while touched, and a bus that drives into a hazard and then a barricade.
#include "tests/gameplay/ride/BusSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace DriveTests;

class RoadHazards : public BusScene { };

TEST_F(RoadHazards, ABarricadeHearsOnlyTheBusAndStaysWhereItIs)
{
    DorloBus::Runner::Barricade* barricade = AddBarricade(30.0f, RoadType::Road4);
    crash->_barricade.clear(); // heard by the test alone
    Start();
    std::vector<Engine::Vector3> hits;
    barricade->OnHit += [&](Engine::Vector3 position, Engine::SceneObject& object, RoadType road) {
        EXPECT_EQ(&object, barricade->GetSceneObject());
        EXPECT_EQ(road, RoadType::Road4);
        hits.push_back(position);
    };
    barricade->OnTriggerEnter(*frontWheel);
    barricade->OnTriggerEnter(*backWheel);
    EXPECT_TRUE(hits.empty()) << "a wheel's object carries no BusController";
    barricade->OnTriggerEnter(*body);
    EXPECT_EQ(hits, std::vector<Engine::Vector3> { Engine::Vector3(30.0f, 0.0f, 0.0f) });
    EXPECT_TRUE(barricade->GetSceneObject()->ActiveSelf());
}

TEST_F(RoadHazards, AHazardRaisesOneEventPerContact)
{
    DorloBus::Runner::WheelCrashBarricade* hazard = AddHazard(30.0f, RoadType::Road1, DorloBus::Runner::WheelCrashBarricadeType::Hole);
    crash->_wheelCrashBarricades.clear();
    Start();
    std::vector<Engine::Collider2D*> hits;
    hazard->OnHit += [&](Engine::Collider2D& collider, DorloBus::Runner::WheelCrashBarricadeType type,
                         Engine::SceneObject& object, RoadType road) {
        EXPECT_EQ(type, DorloBus::Runner::WheelCrashBarricadeType::Hole);
        EXPECT_EQ(&object, hazard->GetSceneObject());
        EXPECT_EQ(road, RoadType::Road1);
        hits.push_back(&collider);
    };
    struct Step {
        bool enter;
        Engine::Collider2D* collider;
        size_t hitsAfter;
    };
    const Step steps[] {
        { true, frontWheel, 1 },
        { true, body, 1 }, // the front wheel is still inside
        { false, body, 1 }, // any exit makes it ready
        { true, backWheel, 2 },
        { true, body, 2 },
        { false, frontWheel, 2 },
        { true, frontWheel, 3 },
    };
    for (const Step& step : steps) {
        step.enter ? hazard->OnTriggerEnter(*step.collider) : hazard->OnTriggerExit(*step.collider);
        EXPECT_EQ(hits.size(), step.hitsAfter);
    }
    EXPECT_EQ(hits, (std::vector<Engine::Collider2D*> { frontWheel, backWheel, frontWheel }));
}

TEST_F(RoadHazards, AHazardDeactivatedWhileTouchedReactsToItsNextContact)
{
    DorloBus::Runner::WheelCrashBarricade* hazard = AddHazard(30.0f);
    crash->_wheelCrashBarricades.clear();
    Start();
    bus->_isMove = false;
    int hits = 0;
    hazard->OnHit += [&](Engine::Collider2D&, DorloBus::Runner::WheelCrashBarricadeType, Engine::SceneObject& object,
                         RoadType) {
        ++hits;
        object.SetActive(false); // as the crash controller does at the limit
    };
    auto busAt = [&](float x) {
        busObject->GetTransform()->SetPosition({ x, 0.0f, 0.0f });
        RunFor(0.1f);
    };
    busAt(29.0f); // the front wheel sits on the hazard
    EXPECT_EQ(hits, 1);
    busAt(0.0f); // leaves it while it is inactive: the hazard hears no exit
    hazard->GetSceneObject()->SetActive(true); // placed again by its segment's roll
    RunFor(0.1f);
    busAt(29.0f);
    EXPECT_EQ(hits, 2);
}

TEST_F(RoadHazards, ADrivingBusBumpsOverAHazardWithBothWheelsAndCrashesIntoABarricade)
{
    AddHazard(4.0f);
    DorloBus::Runner::Barricade* barricade = AddBarricade(10.0f);
    Start();
    ASSERT_TRUE(RunUntil([&] { return !crashes.empty(); }, 2.0f));
    EXPECT_EQ(Played("Bump"), 2) << "front wheel, then back wheel; the body passes above";
    EXPECT_EQ(Played("CarCrash"), 1);
    EXPECT_EQ(crashes, (std::vector<Crash> { { HitType::Body, RoadType::Road2 } }));
    EXPECT_FALSE(barricade->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(BusX(), 8.25f, 0.5f) << "the body's front reached the barricade";
    const float x = BusX();
    RunFor(1.0f);
    EXPECT_EQ(BusX(), x);
    EXPECT_EQ(stops, 1);
}

} // namespace
