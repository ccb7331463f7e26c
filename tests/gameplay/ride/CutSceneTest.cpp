// The end-of-ride cut scene: the figures of the passengers who rode along, the dirt layout it
// rolls and stores, its real-time course to OnEndScene, and its timers and fade, which end with it.
#include "tests/gameplay/ride/BusStopsFixture.h"

#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace StopsTests;

class CutScene : public StopsScene {
protected:
    // Boards `count` passengers at as many ordinary stops.
    void Board(int count)
    {
        bus->_isMove = false;
        for (int stop = 0; stop < count; ++stop) {
            JumpToNextStop();
            bus->BusStop();
            RunFor(3.5f + 3.2f + kDoorsSeconds + 0.1f);
            bus->_isMove = false;
        }
    }

    int ShownFigures() const
    {
        int shown = 0;
        for (const auto& figure : cutScene->_passengers)
            shown += figure->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

// A ride number above the passengers who boarded shows only those who boarded, each with the
// skin it had; a ride number of 0 shows nobody.
TEST_F(CutScene, ItShowsOneFigurePerPassengerWhoRodeAlongWithHisSkin)
{
    struct Case {
        int rideNumber;
        int boarded;
        int shown;
    };
    for (const Case c : { Case { 0, 0, 0 }, Case { 3, 3, 3 }, Case { 7, 4, 4 }, Case { 4, 2, 2 } }) {
        SCOPED_TRACE("ride number " + std::to_string(c.rideNumber) + ", " + std::to_string(c.boarded) + " boarded");
        TearDown();
        SetUp();
        StartStops(c.rideNumber);
        Board(c.boarded);
        cutScene->Init();
        EXPECT_EQ(ShownFigures(), c.shown);
        ASSERT_EQ(cutScene->PassengersInBus().size(), static_cast<size_t>(c.shown));
        for (int i = 0; i < c.shown; ++i)
            EXPECT_EQ(cutScene->_passengers[static_cast<size_t>(i)]->skin(), passengers->passengersInBusSkins[static_cast<size_t>(i)]);
        EXPECT_TRUE(cutSceneRoot->ActiveSelf());
    }
}

// One "ea"/"et" pair per litter spot and one "wa"/"wt" pair per window spot, with their slot
// numbers; the spots with a 0 show; the types cover 0..12 and 13..17, both ends included; a new
// layout clears the cleaning scene's paid marker.
TEST_F(CutScene, TheDirtLayoutIsStoredPerSpotWithTypesInTheirRangesAndItClearsThePaidMarker)
{
    StartStops(1);
    std::set<int> litterTypes;
    std::set<int> windowTypes;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Engine::Random::Seed(seed);
        Engine::Preferences::SetInt("CleanBusPaid", 1);
        cutScene->SpawnDirtInBus();
        EXPECT_FALSE(Engine::Preferences::HasKey("CleanBusPaid"));
        auto check = [&](const std::vector<Engine::Handle<Dirt>>& spots, const char* shownKey, const char* typeKey,
                         std::set<int>& types) {
            for (size_t i = 0; i < spots.size(); ++i) {
                const std::string slot = std::to_string(i);
                ASSERT_TRUE(Engine::Preferences::HasKey(shownKey + slot));
                ASSERT_TRUE(Engine::Preferences::HasKey(typeKey + slot));
                const int shown = Engine::Preferences::GetInt(shownKey + slot, -1);
                EXPECT_TRUE(shown == 0 || shown == 1);
                EXPECT_EQ(spots[i]->GetSceneObject()->ActiveSelf(), shown == 0);
                const int type = Engine::Preferences::GetInt(typeKey + slot, -1);
                EXPECT_EQ(spots[i]->_type, type);
                types.insert(type);
            }
            EXPECT_FALSE(Engine::Preferences::HasKey(shownKey + std::to_string(spots.size())));
        };
        check(cutScene->_earth, "ea", "et", litterTypes);
        check(cutScene->_window, "wa", "wt", windowTypes);
    }
    EXPECT_EQ(*litterTypes.begin(), 0);
    EXPECT_EQ(*litterTypes.rbegin(), 12);
    EXPECT_EQ(litterTypes.size(), 13u);
    EXPECT_EQ(*windowTypes.begin(), 13);
    EXPECT_EQ(*windowTypes.rbegin(), 17);
}

TEST_F(CutScene, ItRunsInRealTimeFromTheWalkOverTheFadeToTheEndScene)
{
    StartStops(2);
    Board(2);
    Engine::Time::SetTimeScale(0.0f); // the course runs in real time
    const float startX = cutScene->_passengers[0]->GetTransform()->position().x;
    cutScene->Init();
    RunFor(0.95f);
    EXPECT_EQ(cutScene->_passengers[0]->GetTransform()->position().x, startX);
    RunFor(0.1f);
    Engine::Time::SetTimeScale(1.0f);
    Skeleton::TrackEntryPtr walk = cutScene->_passengers[0]->animationState().GetCurrent(0);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->animationName(), "Walk");
    EXPECT_TRUE(walk->loop());
    RunFor(2.0f); // 3 s: the fade begins
    EXPECT_GT(cutSceneFade->color().a, 0.0f);
    EXPECT_TRUE(cutSceneRoot->ActiveSelf());
    EXPECT_EQ(passengersLeft, 0);
    RunFor(1.05f); // 4 s: black
    EXPECT_FALSE(cutSceneRoot->ActiveSelf());
    EXPECT_EQ(passengersLeft, 1);
    EXPECT_LT(cutSceneFade->color().a, 1.0f) << "and it clears again";
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(cutSceneFade->color().a, 0.0f);
    RunFor(3.7f); // 8.9 s
    EXPECT_NEAR(cutScene->_passengers[0]->GetTransform()->position().x, startX + CutSceneController::walkDistance, 1e-3f);
    EXPECT_EQ(endScenes, 0);
    RunFor(0.2f); // 9 s after Init
    EXPECT_EQ(endScenes, 1);
    EXPECT_EQ(passengersLeft, 1);
}

TEST_F(CutScene, ItsTimersEndWithItAndItsDisableHookKillsTheFade)
{
    StartStops(1);
    cutScene->Init();
    RunFor(3.5f);
    const float alpha = cutSceneFade->color().a;
    ASSERT_GT(alpha, 0.0f);
    cutScene->SetEnabled(false);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(cutSceneFade->color().a, alpha) << "the fade stopped";
    EXPECT_EQ(passengersLeft, 0);

    Engine::DestroyImmediate(cutSceneHolder);
    RunFor(10.0f);
    EXPECT_EQ(endScenes, 0);
    EXPECT_EQ(passengersLeft, 0);
}

} // namespace
