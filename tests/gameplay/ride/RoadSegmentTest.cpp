// The road segments and their spawners: a segment jumps 2 s of real time after the bus entered
// it (once per entry, also at time scale 0, never after the segment is gone), a roll places
// distinct objects on distinct points, the count is clamped to what the segment has, and the
// first ride's segments start empty.
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/Spawner.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using DorloBus::Runner::BusController;
using DorloBus::Runner::Road;
using DorloBus::Runner::RoadType;
using DorloBus::Runner::Spawner;
using Engine::SceneObject;
using Engine::Vector3;

class RoadSegmentTest : public EngineTest {
protected:
    // A spawner on a new object with the given number of points (at x = 0, 10, 20, ...) and
    // objects (active), its creation hook not yet run.
    Spawner* MakeSpawner(int points, int objects, int count)
    {
        SceneObject* holder = SceneObject::Create("Segment");
        holder->SetActive(false);
        auto* spawner = holder->AddComponent<Spawner>();
        for (int i = 0; i < points; ++i) {
            SceneObject* point = SceneObject::CreateChild("Point", holder->GetTransform());
            point->GetTransform()->SetPosition({ 10.0f * static_cast<float>(i), 0.0f, 0.0f });
            spawner->_spawnPoints.push_back(point->GetTransform());
        }
        for (int i = 0; i < objects; ++i)
            spawner->_gameObjects.push_back(SceneObject::Create("Object" + std::to_string(i)));
        spawner->_countSpawnItem = count;
        spawner->_roadType = RoadType::Road2;
        return spawner;
    }
    static std::vector<SceneObject*> Placed(const Spawner& spawner)
    {
        std::vector<SceneObject*> placed;
        for (const auto& object : spawner._gameObjects) {
            if (object->ActiveSelf())
                placed.push_back(object.Get());
        }
        return placed;
    }
    // The placed objects each stand on a different spawn point.
    static void ExpectOnDistinctPoints(const Spawner& spawner)
    {
        std::set<float> points;
        for (const auto& point : spawner._spawnPoints)
            points.insert(point->position().x);
        std::set<float> used;
        for (SceneObject* object : Placed(spawner)) {
            const float x = object->GetTransform()->position().x;
            EXPECT_TRUE(points.count(x)) << "on a spawn point";
            EXPECT_TRUE(used.insert(x).second) << "one object per point";
        }
    }

    // A segment 10 wide at the origin with a trigger, its spawner and a next point at x = 40.
    void MakeSegment()
    {
        spawner = MakeSpawner(3, 4, 2);
        SceneObject* segment = spawner->GetSceneObject();
        segment->AddComponent<Engine::BoxCollider2D>()->SetSize({ 10.0f, 4.0f });
        segment->GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
        road = segment->AddComponent<Road>();
        road->_spawner = spawner;
        road->_roadType = RoadType::Road3;
        SceneObject* next = SceneObject::Create("Next");
        next->GetTransform()->SetPosition({ 40.0f, 0.0f, 0.0f });
        road->_nextPointTransform = next->GetTransform();
        segment->SetActive(true);
        road->OnChangePosition += [this](RoadType type) {
            jumps.emplace_back(type, Placed(*spawner).size());
            EXPECT_FLOAT_EQ(road->GetTransform()->position().x, 40.0f) << "it has moved before it reports";
        };
    }
    // An object 1 x 1 far to the left with a collider, the bus's component when asked.
    SceneObject* MakeCollider(const char* name, bool isBus)
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({ -100.0f, 0.0f, 0.0f });
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({ 1.0f, 1.0f });
        if (isBus)
            object->AddComponent<BusController>();
        return object;
    }
    static void MoveInto(SceneObject* object) { object->GetTransform()->SetPosition({ 0.0f, 0.0f, 0.0f }); }

    Spawner* spawner { nullptr };
    Road* road { nullptr };
    std::vector<std::pair<RoadType, size_t>> jumps; // the type reported and the objects placed then
};

TEST_F(RoadSegmentTest, TheBusEnteringMakesTheSegmentJumpOnce2SecondsLaterInRealTime)
{
    MakeSegment();
    SceneObject* bus = MakeCollider("Bus", true);
    SceneObject* busSecondCollider = MakeCollider("BusBody", true);
    SceneObject* wheel = MakeCollider("Wheel", false);
    Tick();
    MoveInto(wheel);
    Tick();
    MoveInto(bus);
    MoveInto(busSecondCollider);
    Tick(Engine::Time::fixedDeltaTime()); // one physics step: the contacts begin
    Engine::Time::SetTimeScale(0.0f);
    RunFor(1.95f);
    EXPECT_TRUE(jumps.empty());
    RunFor(0.1f);
    ASSERT_EQ(jumps.size(), 1u) << "one jump however many of the bus's colliders entered";
    EXPECT_EQ(jumps[0], std::make_pair(RoadType::Road3, size_t { 2 })) << "rolled before it reports";
    RunFor(3.0f);
    EXPECT_EQ(jumps.size(), 1u);

    // The next entry, at the segment's new place, makes the next jump.
    Engine::Time::SetTimeScale(1.0f);
    Tick(Engine::Time::fixedDeltaTime()); // the bus is behind the segment now: the contacts end
    bus->GetTransform()->SetPosition({ 40.0f, 0.0f, 0.0f });
    RunFor(2.1f);
    EXPECT_EQ(jumps.size(), 2u);
}

TEST_F(RoadSegmentTest, OnlyTheBusMakesTheSegmentJumpAndTheJumpDiesWithTheSegment)
{
    MakeSegment();
    SceneObject* wheel = MakeCollider("Wheel", false);
    Tick();
    MoveInto(wheel);
    RunFor(3.0f);
    EXPECT_TRUE(jumps.empty());

    SceneObject* bus = MakeCollider("Bus", true);
    MoveInto(bus);
    RunFor(1.0f);
    std::vector<SceneObject*> objects;
    for (const auto& object : spawner->_gameObjects)
        objects.push_back(object.Get());
    Engine::DestroyImmediate(road);
    RunFor(2.0f);
    for (SceneObject* object : objects)
        EXPECT_TRUE(object->ActiveSelf()) << "no roll after the segment is gone";
}

TEST_F(RoadSegmentTest, ARollPlacesDistinctObjectsOnDistinctPoints)
{
    struct Case {
        int points;
        int objects;
        int count;
    };
    const Case cases[] { { 5, 5, 3 }, { 3, 6, 3 }, { 6, 3, 3 }, { 4, 4, 4 }, { 4, 4, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.objects) + " objects, "
            + std::to_string(c.count) + " placed");
        Spawner* rolled = MakeSpawner(c.points, c.objects, c.count);
        rolled->GetSceneObject()->SetActive(true);
        std::set<SceneObject*> everPlaced;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Engine::Random::Seed(seed);
            rolled->Spawn();
            const std::vector<SceneObject*> placed = Placed(*rolled);
            EXPECT_EQ(placed.size(), static_cast<size_t>(c.count));
            ExpectOnDistinctPoints(*rolled);
            everPlaced.insert(placed.begin(), placed.end());
        }
        EXPECT_EQ(everPlaced.size(), static_cast<size_t>(c.count == 0 ? 0 : c.objects)) << "every object gets its turn";
    }
}

TEST_F(RoadSegmentTest, TheCountIsClampedToThePointsAndObjectsWhenTheSceneLoads)
{
    struct Case {
        int points;
        int objects;
        int count;
        int clamped;
    };
    const Case cases[] { { 3, 5, 4, 3 }, { 5, 2, 4, 2 }, { 2, 2, 9, 2 }, { 3, 5, 2, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.objects) + " objects, "
            + std::to_string(c.count) + " asked");
        log.Clear();
        Spawner* clamped = MakeSpawner(c.points, c.objects, c.count);
        clamped->GetSceneObject()->SetActive(true);
        EXPECT_EQ(clamped->_countSpawnItem, c.clamped);
        EXPECT_EQ(log.Contains("QEV Game ► Spawner: Road2 places " + std::to_string(c.count) + " objects but has "
                      + std::to_string(c.points) + " spawn points and " + std::to_string(c.objects)
                      + " objects; it places " + std::to_string(c.clamped)),
            c.clamped != c.count);
        clamped->Spawn();
        EXPECT_EQ(Placed(*clamped).size(), static_cast<size_t>(c.clamped));
        ExpectOnDistinctPoints(*clamped);
    }
}

TEST_F(RoadSegmentTest, OnTheFirstRideTheSegmentsStartEmpty)
{
    for (int tutorial : { 0, 1 }) {
        SCOPED_TRACE(tutorial);
        Engine::Preferences::SetInt("tutorial", tutorial);
        Spawner* segment = MakeSpawner(3, 3, 2);
        segment->GetSceneObject()->SetActive(true);
        Tick(); // the start hook
        EXPECT_EQ(Placed(*segment).size(), tutorial == 0 ? 3u : 2u)
            << "with 0 the objects stay as the scene left them until the first jump";
    }
}

} // namespace
