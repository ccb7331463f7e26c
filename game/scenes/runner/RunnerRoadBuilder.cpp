/*
 * Lays out the road as a row of segments, each a root object that carries its own strips, spawn
 * points, pool of road objects, Spawner and Road. BuildRoad calls BuildSegment once per index, and
 * every call appends to the same RoadParts, so the position in its lists tells which segment a
 * part belongs to. PlaceFirstBarricade and the bus-stop builder count on that order. What hangs on
 * a segment is placed in segment-local units and jumps along with it.
 */
#include "game/scenes/runner/RunnerRoadBuilder.h"

#include "game/scenes/runner/RunnerSceneValues.h"
#include "game/scenes/runner/SceneParts.h"
#include "gameplay/ride/BonusGold.h"
#include "gameplay/ride/Canister.h"
#include "gameplay/ride/RoadStrip.h"
#include "gameplay/ride/SpawnPoint.h"
#include "gameplay/ride/Speed.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics2d/BoxCollider2D.h"

#include <string>

namespace Game::RunnerScene {

namespace {

using DorloBus::Runner::Barricade;
using DorloBus::Runner::RoadStripT;
using DorloBus::Runner::RoadType;
using DorloBus::Runner::WheelCrashBarricade;
using DorloBus::Runner::WheelCrashBarricadeType;

// These three arrays run in parallel: index i must mean the same strip in each, as BuildStrips
// reads them together.
constexpr float StripHeights[] { StripUpY, StripCentreY, StripDownY };
constexpr RoadStripT StripTypes[] { RoadStripT::Up, RoadStripT::Centre, RoadStripT::Down };
constexpr const char* StripNames[] { "StripUp", "StripCentre", "StripDown" };

// Size and offset are in the object's local units. As a trigger the collider reports contacts but
// does not push the bus.
Engine::BoxCollider2D* AddTrigger(Engine::SceneObject& object, Engine::Vector2 size, Engine::Vector2 offset = {})
{
    auto* collider = object.AddComponent<Engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetOffset(offset);
    collider->SetIsTrigger(true);
    return collider;
}

// A thin trigger along each strip, from which the bus learns the strip it is on.
void BuildStrips(Engine::SceneObject& segment)
{
    for (size_t i = 0; i < std::size(StripTypes); ++i) {
        // The strip's centre is at half the segment's length and its trigger is as long as the
        // segment, so the strips of neighbouring segments meet end to end: the first spans x -36
        // to 4, the second 4 to 44.
        Engine::SceneObject* strip = Child(StripNames[i], segment, { SegmentLength / 2.0f, StripHeights[i] });
        AddTrigger(*strip, { SegmentLength, StripTriggerHeight });
        strip->AddComponent<DorloBus::Runner::RoadStrip>()->SetRoadStripType(StripTypes[i]);
    }
}

// The spawn points: each place of SpawnPointX on each strip. The markers carry no trigger:
// nothing of the ride reads whether a point is free, and a trigger would add a physics contact
// for every object placed.
void BuildSpawnPoints(Engine::SceneObject& segment, DorloBus::Runner::Spawner& spawner)
{
    Engine::SceneObject* points = Child("SpawnPoints", segment, {});
    // Three strips by three places give nine points, strip by strip: entries 0 to 2 are the up
    // strip, 3 to 5 the centre and 6 to 8 the down strip.
    for (float height : StripHeights) {
        for (float x : SpawnPointX) {
            Engine::SceneObject* point = Child("SpawnPoint", *points, { x, height });
            point->AddComponent<DorloBus::Runner::SpawnPoint>();
            spawner._spawnPoints.emplace_back(point->GetTransform());
        }
    }
}

// A pick-up of the pool: its picture on the strip's line and its trigger just above it, inactive
// until a roll places it.
Engine::SceneObject* AddPickUp(Engine::SceneObject& pool, DorloBus::Runner::Spawner& spawner, const char* name,
    Engine::Vector2 size, int sortingOrder)
{
    Engine::SceneObject* object = Child(name, pool, {});
    AddPicture(*object, name, size, sortingOrder);
    // With the lift of 0.6 the lowest trigger, the canister's (0.9 high), starts at 0.6 - 0.45 =
    // 0.15 above the line, while the strip's trigger ends at 0.1. A taller pick-up or a smaller
    // lift would make them touch.
    AddTrigger(*object, size, { 0.0f, PickUpTriggerLift });
    spawner._gameObjects.emplace_back(object);
    object->SetActive(false);
    return object;
}

// The coins, canisters and boosts of the pool.
void BuildPickUps(Engine::SceneObject& pool, DorloBus::Runner::Spawner& spawner)
{
    for (int i = 0; i < CoinsPerSegment; ++i) {
        Engine::SceneObject* object = AddPickUp(pool, spawner, "Coin", CoinSize, DorloBus::Runner::BonusGold::defaultSortingOrder);
        // AddPickUp has already made the object inactive, so the coin's fields are filled in
        // before it is first shown.
        auto* sparkle = object->AddComponent<Engine::ParticleSystem>();
        sparkle->loop = true;
        auto* coin = object->AddComponent<DorloBus::Runner::BonusGold>();
        coin->_staticParticle = sparkle;
        // Looked up on the object itself, so the picture has to be there already; AddPickUp sees
        // to that.
        coin->_mySprite = object->GetComponent<Engine::SpriteRenderer>();
    }
    for (int i = 0; i < CanistersPerSegment; ++i)
        AddPickUp(pool, spawner, "Canister", CanisterSize, 40)->AddComponent<DorloBus::Runner::Canister>();
    for (int i = 0; i < BoostsPerSegment; ++i)
        AddPickUp(pool, spawner, "Boost", BoostSize, 35)->AddComponent<DorloBus::Runner::Speed>();
}

// The segment's pool: barricades, tyres, holes and the pick-ups, inactive until a roll places
// them.
void BuildPool(Engine::SceneObject& segment, DorloBus::Runner::Spawner& spawner, RoadType roadType, RoadParts& parts)
{
    // The holder sits at the segment's origin, so positions under it are segment-local too;
    // PlaceFirstBarricade relies on this. The pool has 2 + 1 + 1 + 6 + 2 + 1 = 13 objects, of
    // which a roll places 5.
    Engine::SceneObject* pool = Child("Objects", segment, {});
    for (int i = 0; i < BarricadesPerSegment; ++i) {
        Engine::SceneObject* object = Child("Barricade", *pool, {});
        AddPicture(*object, "Barricade", BarricadeSize, 40);
        AddTrigger(*object, BarricadeSize);
        auto* barricade = object->AddComponent<Barricade>();
        // The same road type goes to the Spawner, the Road and the segment's barricades and
        // hazards, so they agree on which segment they belong to.
        barricade->_roadType = roadType;
        // Barricades of all segments share this list, two per segment in segment order, which is
        // how PlaceFirstBarricade finds one by index.
        parts.barricades.emplace_back(barricade);
        spawner._gameObjects.emplace_back(object);
        object->SetActive(false);
    }
    auto addHazard = [&](const char* name, WheelCrashBarricadeType type) {
        Engine::SceneObject* object = Child(name, *pool, {});
        // The layer is set on the object that carries the trigger, not on the picture's child,
        // since the collider's layer decides what it can meet.
        object->SetLayer(HazardLayer);
        // The hazard lies where the wheels roll, below the strip's line.
        AddPicture(*Child("Picture", *object, { 0.0f, HazardDepth }), name, HazardSize, 35);
        // The trigger is lowered by the same 0.8 as the picture while the object itself stays on
        // the strip's line. Placed on the up strip at 2.5, the hazard therefore lies at 1.7 and
        // needs no spawn point of its own.
        AddTrigger(*object, HazardSize, { 0.0f, HazardDepth });
        auto* hazard = object->AddComponent<WheelCrashBarricade>();
        hazard->SetWheelCrashBarricadeType(type);
        hazard->_roadType = roadType;
        parts.hazards.emplace_back(hazard);
        spawner._gameObjects.emplace_back(object);
        object->SetActive(false);
    };
    for (int i = 0; i < TiresPerSegment; ++i)
        addHazard("Tire", WheelCrashBarricadeType::Tire);
    for (int i = 0; i < HolesPerSegment; ++i)
        addHazard("Hole", WheelCrashBarricadeType::Hole);
    BuildPickUps(*pool, spawner);
}

void BuildSegment(Engine::Scene& scene, int index, RoadParts& parts)
{
    // The index becomes the road type by a plain cast, so RoadType's values must run from 0 in the
    // order of the segments.
    const auto roadType = static_cast<RoadType>(index);
    Engine::SceneObject* segment = Engine::SceneObject::Create("Road" + std::to_string(index + 1), Engine::TransformKind::Plain, &scene);
    // The segment's origin is its left end: the four start at x -36, 4, 44 and 84.
    segment->GetTransform()->SetPosition({ FirstSegmentX + SegmentLength * static_cast<float>(index), 0.0f, 0.0f });
    Engine::SceneObject* picture = Child("Asphalt", *segment, { SegmentLength / 2.0f, 0.0f });
    AddPicture(*picture, "Road", { SegmentLength, RoadHeight }, 0);
    // The offset is to the trigger's centre: 40 - 1 = 39, so it covers the last two units of the
    // segment, world x 2 to 4 on the first one.
    AddTrigger(*segment, { SegmentTriggerWidth, RoadHeight }, { SegmentLength - SegmentTriggerWidth / 2.0f, 0.0f });
    BuildStrips(*segment);

    auto* spawner = segment->AddComponent<DorloBus::Runner::Spawner>();
    spawner->_roadType = roadType;
    spawner->_countSpawnItem = SpawnItemsPerSegment;
    BuildSpawnPoints(*segment, *spawner);
    BuildPool(*segment, *spawner, roadType, parts);

    // A child of the segment, so it moves along and marks the following jump after each one. The
    // first segment goes from -36 to 124, exactly the right end of the fourth (84 + 40).
    Engine::SceneObject* next = Child("NextPoint", *segment, { SegmentJump, 0.0f });
    auto* road = segment->AddComponent<DorloBus::Runner::Road>();
    road->_spawner = spawner;
    road->_nextPointTransform = next->GetTransform();
    road->_roadType = roadType;

    parts.roads.emplace_back(road);
    parts.spawners.emplace_back(spawner);
}

// The first ride's barricade: the first of the segment's pool, placed and shown before any roll.
void PlaceFirstBarricade(RoadParts& parts)
{
    // Index 1 * 2 = 2 is the second segment's first barricade. Its local x of 34 is world x 4 + 34
    // = 38 at the start.
    Engine::SceneObject* object = parts.barricades[FirstBarricadeSegment * BarricadesPerSegment]->GetSceneObject();
    object->GetTransform()->SetLocalPosition({ FirstBarricadeX, StripCentreY, 0.0f });
    object->SetActive(true);
}

// A root object and not a child of a segment, so the point stays put when segments jump. Its x is
// left at 0; the height is what tells the strips apart.
Engine::Handle<Engine::Transform> StripPoint(Engine::Scene& scene, const char* name, float height)
{
    Engine::SceneObject* point = Engine::SceneObject::Create(name, Engine::TransformKind::Plain, &scene);
    point->GetTransform()->SetPosition({ 0.0f, height, 0.0f });
    return Engine::Handle<Engine::Transform>(point->GetTransform());
}

} // namespace

RoadParts BuildRoad(Engine::Scene& scene)
{
    RoadParts parts;
    for (int i = 0; i < SegmentCount; ++i)
        BuildSegment(scene, i, parts);
    // Needs the finished barricade list, so it runs after the segments are built.
    PlaceFirstBarricade(parts);
    parts.upPoint = StripPoint(scene, "UpPoint", StripUpY);
    parts.centrePoint = StripPoint(scene, "CentrePoint", StripCentreY);
    parts.downPoint = StripPoint(scene, "DownPoint", StripDownY);
    return parts;
}

} // namespace Game::RunnerScene
