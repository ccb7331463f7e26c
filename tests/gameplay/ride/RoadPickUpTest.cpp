// The road's pick-ups as the bus touches them: coins add to the ride's earnings at once and sort
// by their height, a canister feeds the ride's tank, a boost speeds the bus up; each hides once
// taken and ignores colliders that are not the bus's. The spawn-point marker knows whether a
// collider is inside it.
#include "gameplay/ride/BonusGold.h"
#include "gameplay/ride/Canister.h"
#include "gameplay/ride/SpawnPoint.h"
#include "gameplay/ride/Speed.h"
#include "media/audio/AudioController.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Preferences.h"
#include "tests/gameplay/ride/BusSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds pick-ups to the bus scene. Most checks call a pick-up's trigger handler directly with one
// of the bus's colliders, so the pick-up's distance from the bus does not matter there.
class RoadPickUps : public DriveTests::BusScene {
protected:
    // A pick-up of type T on a new object at (x, y), active.
    template <class T>
    T* Make(float x, float y = 0.0f)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("PickUp");
        // The object stays inactive until it is complete, so activation finds its position,
        // collider and sprite in place. A coin chooses its sorting order from its height at that
        // moment, so the position must be set first.
        object->SetActive(false);
        object->GetTransform()->SetPosition({ x, y, 0.0f });
        object->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
        T* made = object->AddComponent<T>();
        // The branch is resolved at compile time because the other pick-up types need not have
        // these two fields.
        if constexpr (std::is_same_v<T, DorloBus::Runner::BonusGold>) {
            made->_mySprite = object->AddComponent<Engine::SpriteRenderer>();
            made->_staticParticle = object->AddComponent<Engine::ParticleSystem>();
        }
        object->SetActive(true);
        return made;
    }
    static bool Shown(const Engine::Component* pickUp) { return pickUp->GetSceneObject()->ActiveSelf(); }
};

TEST_F(RoadPickUps, CoinsAddToTheEarningsAtOnceAndOnlyTheBusPicksThem)
{
    Start();
    // Starts from 3 rather than 0, to show that a coin adds to the stored amount: 3, then 4 after
    // the first coin and 5 after the second.
    Engine::Preferences::SetInt("posible_money", 3);
    auto* first = Make<DorloBus::Runner::BonusGold>(30.0f);
    auto* second = Make<DorloBus::Runner::BonusGold>(40.0f);
    EXPECT_TRUE(first->_staticParticle->isPlaying());
    EXPECT_EQ(first->_countOfGold, 1);

    first->OnTriggerEnter(*frontWheel);
    EXPECT_TRUE(Shown(first)) << "a wheel's object carries no BusController";
    EXPECT_EQ(Played("moneta"), 0);
    first->OnTriggerEnter(*body);
    EXPECT_FALSE(Shown(first));
    EXPECT_EQ(Engine::Preferences::GetInt("posible_money"), 4) << "stored at once";
    EXPECT_EQ(Played("moneta"), 1);
    EXPECT_FLOAT_EQ(QEV::AudioController::GetGroup(QEV::StreamGroup::FX).GetPlaying("moneta").Volume(), 0.7f);

    // The bus drives into the second one.
    ASSERT_TRUE(RunUntil([&] { return !Shown(second); }, 3.0f));
    // This pick-up came through the physics, unlike the first, whose handler was called by hand.
    EXPECT_EQ(Engine::Preferences::GetInt("posible_money"), 5);
    EXPECT_EQ(Played("moneta"), 2);
}

TEST_F(RoadPickUps, ACoinDrawsInFrontOnTheLowerStripAndBehindJustAboveTheUpperOne)
{
    struct Case {
        float height;
        int order;
    };
    // The heights sit on both sides of each limit: -2.5 is in front while -2.4 already has the
    // default 41; 2.5 is still default, 3.0 and 3.49 are behind, and 3.5 is default again, so the
    // upper limit is exclusive.
    const Case cases[] { { -2.5f, 1000 }, { -2.4f, 41 }, { 0.0f, 41 }, { 2.5f, 41 }, { 3.0f, 20 }, { 3.49f, 20 }, { 3.5f, 41 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        auto* coin = Make<DorloBus::Runner::BonusGold>(100.0f, c.height);
        EXPECT_EQ(coin->_mySprite->sortingOrder(), c.order);
        coin->GetSceneObject()->SetActive(false);
        EXPECT_EQ(coin->_mySprite->sortingOrder(), 41) << "back to the default when hidden";
        // Showing the same coin again must work out the order anew, since hiding it put the
        // default back.
        coin->GetSceneObject()->SetActive(true);
        EXPECT_EQ(coin->_mySprite->sortingOrder(), c.order);
    }
}

TEST_F(RoadPickUps, ACanisterFeedsTheRidesTankAndABoostSpeedsTheBusUp)
{
    Start();
    // Brings the tank down to half, which leaves room for the canister's fuel to show.
    tank->CheckFuelLvl(-0.5f);
    auto* canister = Make<DorloBus::Runner::Canister>(30.0f);
    EXPECT_EQ(canister->_canisterFuelAmount, 0.13f);
    canister->OnTriggerEnter(*backWheel);
    EXPECT_TRUE(Shown(canister));
    canister->OnTriggerEnter(*body);
    // Worked out: 0.5 + 1.2 * 0.13 = 0.656.
    EXPECT_NEAR(tank->GetFuelLevel(), 0.5f + 1.2f * 0.13f, 1e-5f) << "through WasteFuel, with its extra fifth";
    EXPECT_FALSE(Shown(canister));
    EXPECT_EQ(Played("Bonus"), 1);

    // Without a tank the canister still sounds and hides.
    Engine::DestroyImmediate(tank->GetSceneObject());
    // A fresh canister is needed because the first one is already taken and hidden.
    auto* spare = Make<DorloBus::Runner::Canister>(30.0f);
    spare->OnTriggerEnter(*body);
    EXPECT_FALSE(Shown(spare));

    auto* boost = Make<DorloBus::Runner::Speed>(30.0f);
    boost->OnTriggerEnter(*frontWheel);
    EXPECT_TRUE(Shown(boost));
    // The wheel's touch must leave the speed alone, so the boost measured below comes from the
    // body's contact only.
    EXPECT_EQ(bus->_speed, kCruise);
    boost->OnTriggerEnter(*body);
    EXPECT_FALSE(Shown(boost));
    EXPECT_EQ(bus->_speed, kCruise + kBoost);
}

TEST_F(RoadPickUps, ASpawnPointIsFreeWhileNoColliderIsInside)
{
    auto* point = Engine::SceneObject::Create("SpawnPoint")->AddComponent<DorloBus::Runner::SpawnPoint>();
    struct Step {
        bool enter;
        Engine::Collider2D* collider;
        bool freeAfter;
    };
    // The steps overlap two colliders: body in, front wheel in, body out, and the point is still
    // taken until the front wheel leaves too. A simple flag cleared on any exit would fail at the
    // third step.
    const Step steps[] { { true, body, false }, { true, frontWheel, false }, { false, body, false },
        { false, frontWheel, true }, { true, backWheel, false } };
    EXPECT_TRUE(point->IsPointFree());
    for (const Step& step : steps) {
        step.enter ? point->OnTriggerEnter(*step.collider) : point->OnTriggerExit(*step.collider);
        EXPECT_EQ(point->IsPointFree(), step.freeAfter);
    }
    // The last step left the back wheel inside, so the point is taken here. Going inactive and
    // active again has to forget that contact, or the point would stay taken for good.
    point->GetSceneObject()->SetActive(false); // hears no exit while inactive
    point->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(point->IsPointFree());
}

} // namespace
