/*
 * Builds the bus and its crash handling from the finished road, and then lets the camera follow
 * it. The bus object carries collider, sorting group, movement and controller, while the picture
 * hangs on two nested pivots that the crash controller can turn. Pointers run from the controller
 * to the movement, and both ways between the controller and the crash controller. BuildBus must
 * come before FollowBus, which needs the bus it returns.
 */
#include "game/scenes/runner/RunnerBusBuilder.h"

#include "game/scenes/runner/RunnerSceneValues.h"
#include "game/scenes/runner/SceneParts.h"
#include "gameplay/ride/Bus.h"
#include "gameplay/ride/BusWheel.h"
#include "gameplay/ride/CameraFollower.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"

#include <string>

namespace Game::RunnerScene {

namespace {

using DorloBus::Runner::WheelType;

// The position is relative to the bus. The wheel has its own trigger and layer, so contacts with a
// wheel can be told from contacts with the body.
void AddWheel(Engine::SceneObject& bus, const char* name, Engine::Vector2 position, WheelType type)
{
    Engine::SceneObject* wheel = Child(name, bus, position);
    wheel->SetLayer(WheelLayer);
    auto* collider = wheel->AddComponent<Engine::CircleCollider2D>();
    collider->SetRadius(WheelRadius);
    collider->SetIsTrigger(true);
    wheel->AddComponent<DorloBus::Runner::BusWheel>()->SetWheelType(type);
}

} // namespace

BusParts BuildBus(Engine::Scene& scene, const RoadParts& road)
{
    Engine::SceneObject* bus = Engine::SceneObject::Create("Bus", Engine::TransformKind::Plain, &scene);
    bus->SetLayer(DefaultLayer);
    // The bus starts at x = 0 on the strip's centre height.
    bus->GetTransform()->SetPosition({ 0.0f, StripCentreY, 0.0f });
    auto* body = bus->AddComponent<Engine::BoxCollider2D>();
    body->SetSize(BusSize);
    body->SetIsTrigger(true);
    // The group sorts the bus's renderers as one unit at order 50, so other objects can't slip
    // between its parts.
    auto* sorting = bus->AddComponent<Engine::SortingGroup>();
    sorting->SetSortingOrder(50);

    // The body wobbles about the rear wheel on a front hit and about the front wheel on a rear
    // hit: the back pivot holds the front pivot, which holds the picture.
    Engine::SceneObject* backRotator = Child("BackRotator", *bus, BackWheelPos);
    // Each offset is relative to the parent pivot, so the offsets must cancel out. With the back
    // wheel at (-2, -1) and the front at (3, -1), the pivots add (-2, -1) and (5, 0), and the
    // picture adds (-3, 1): the sum is (0, 0), the bus's origin.
    Engine::SceneObject* forwardRotator = Child("ForwardRotator", *backRotator, { FrontWheelPos.x - BackWheelPos.x, 0.0f });
    Engine::SceneObject* picture = Child("Skeleton", *forwardRotator, { -FrontWheelPos.x, -FrontWheelPos.y });
    auto* skeleton = picture->AddComponent<Skeleton::SkeletonAnimation>();
    // The check below skips the clip when there is no skeleton data.
    skeleton->SetSkeletonData(Skeleton::SkeletonDataCache::Load(BusSkeletonPath));
    // The bus drives from the scene's start (before any call starts it), so it starts on its
    // driving clip.
    if (skeleton->skeletonData())
        skeleton->animationState().SetAnimation(0, "Walk", true);
    picture->AddComponent<Bus>()->_anim = skeleton; // the stored wheels and sticker

    AddWheel(*bus, "FrontWheel", FrontWheelPos, WheelType::Front);
    AddWheel(*bus, "BackWheel", BackWheelPos, WheelType::Back);

    Engine::SceneObject* smoke = Child("Smoke", *bus, SmokePos);
    auto* smokePicture = smoke->AddComponent<Engine::SpriteRenderer>();
    smokePicture->SetSprite(Engine::Sprite::Create("Smoke", { 0.8f, 0.6f }));

    // The explosion is a root object of its own, not a child of the bus, so it doesn't move along
    // with it. Order 200 puts it above the bus's 50, and it stays inactive until needed.
    Engine::SceneObject* boom = Engine::SceneObject::Create("Boom", Engine::TransformKind::Plain, &scene);
    auto* boomPicture = boom->AddComponent<Engine::SpriteRenderer>();
    boomPicture->SetSprite(Engine::Sprite::Create("Boom", { 2.5f, 2.5f }));
    boomPicture->SetSortingOrder(200);
    boom->SetActive(false);

    BusParts parts;
    // The movement is created first because the controller below takes a pointer to it.
    parts.movement = bus->AddComponent<DorloBus::Runner::BusMovement>();
    parts.movement->_myTransform = bus->GetTransform();
    parts.movement->_busSkeleton = skeleton;
    parts.movement->_upPoint = road.upPoint;
    parts.movement->_centrePoint = road.centrePoint;
    parts.movement->_downPoint = road.downPoint;

    parts.bus = bus->AddComponent<DorloBus::Runner::BusController>();
    parts.bus->_speed = CruisingSpeed;
    parts.bus->_boostSpeed = BoostSpeed;
    parts.bus->_busMovement = parts.movement;
    parts.bus->_anim = skeleton;
    parts.bus->_busSortingGroup = sorting;
    parts.bus->_smoke = smoke;

    Engine::SceneObject* crashes = Engine::SceneObject::Create("CrashController", Engine::TransformKind::Plain, &scene);
    parts.crashes = crashes->AddComponent<DorloBus::Runner::CrashController>();
    // Hazards and barricades come from the road parts, so the road must be filled in before this
    // call; what is added to it afterwards may not reach the crash controller.
    parts.crashes->_wheelCrashBarricades = road.hazards;
    parts.crashes->_barricade = road.barricades;
    parts.crashes->_busController = parts.bus;
    parts.crashes->_backRotator = backRotator->GetTransform();
    parts.crashes->_forwardRotator = forwardRotator->GetTransform();
    parts.crashes->_boom = boom;
    // The two controllers refer to each other, so this second link can be set only once both
    // exist.
    parts.bus->_crashController = parts.crashes;
    return parts;
}

// bus.bus must not be null, since it is dereferenced here without a check.
void FollowBus(Engine::Camera& camera, const BusParts& bus)
{
    camera.SetOrthographicSize(CameraSize);
    auto* follower = camera.GetSceneObject()->AddComponent<DorloBus::Runner::CameraFollower>();
    follower->_camera = &camera;
    follower->camXSmooth = CameraLead;
    // The camera follows along the road only, so its height stays put when the bus moves up or
    // down.
    follower->_isMoveHorizontal = true;
    follower->_isMoveVertical = false;
    follower->_targer = bus.bus->GetSceneObject();
}

} // namespace Game::RunnerScene
