/*
 * Builds a ride bus by hand in SetUp, with the bus object and the crash controller's object left
 * inactive so that their hooks do not run on half-set fields. A test may then add road triggers,
 * and Start hands over the game flow, wakes the bus, then the crash controller, and runs one
 * frame. From there the results come back in three ways: sound names through RecordingSounds,
 * crashes through RecordingGameFlow into the fixture's vector, and the bus's events through
 * counters. Small helpers read the skeleton tracks and the position for the checks.
 */
#pragma once
// A ride bus for the driving and crash tests: the bus with its body trigger, two wheel colliders,
// two pivots, smoke, a skeleton with the four clips, a sorting group, the three strip points
// (heights 2.5, 0 and -2.5), the tank, the gauge, the gas-station button and the crash controller
// with a recording game flow. Every sound asked for is recorded by name (`played`).
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationStorage.h"
#include "core/services/NextFrameCall.h"
#include "gameplay/ride/Barricade.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusMovement.h"
#include "gameplay/ride/BusWheel.h"
#include "gameplay/ride/CrashController.h"
#include "gameplay/ride/FuelGUI.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/IGameController.h"
#include "gameplay/ride/WheelCrashBarricade.h"
#include "media/MediaRegistration.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DriveTests {

using DorloBus::Runner::HitType;
using DorloBus::Runner::RoadType;

// Answers every sound with a clip of its name and remembers the names in the order asked.
class RecordingSounds final : public QEV::Localization::LocalizationStorage {
public:
    void InitLanguage() override { }
    void InitLanguage(Languages::Language) override { }
    // Declines every language lookup, so only names asked for through the non-language one below
    // are recorded.
    bool TryGetSoundLang(std::string_view, Engine::AudioClipPtr&) const override { return false; }
    bool TryGetSoundNonLang(std::string_view name, Engine::AudioClipPtr& clip) const override
    {
        // Stores a copy, since the view need not outlive the call.
        played.emplace_back(name);
        clip = std::make_shared<Engine::AudioClip>(std::string(name), 0.5f, 8000);
        return true;
    }

    // Mutable because the lookup that fills it is const in the interface.
    mutable std::vector<std::string> played;
};

using Crash = std::pair<HitType, RoadType>;

// The game flow as the crash controller sees it: a scene component that records each crash.
class RecordingGameFlow final : public Engine::Component, public IGameController {
public:
    // Needs `crashes` to be set first; SetUp does so before Start passes the flow on.
    void HandleCrash(HitType hitType, RoadType roadType) override { crashes->push_back({ hitType, roadType }); }

    // Points at the fixture's vector and owns nothing.
    std::vector<Crash>* crashes { nullptr };
};

// The raw pointers below refer to scene objects and components made in SetUp; the fixture does not
// delete them.
class BusScene : public EngineTest {
protected:
    // An expectation only: SetUp does not write it to the bus, so it must equal the default speed
    // that BusController brings with it. The boost below is written to the bus.
    static constexpr float kCruise = 15.0f;
    static constexpr float kBoost = 5.0f;
    // Length of both door clips, so it is the time between closing the doors and the departure.
    static constexpr float kDoorsSeconds = 0.5f;

    void SetUp() override
    {
        EngineTest::SetUp();
        QEV::NextFrameCall::EnsureAgent();
        QEV::RegisterMedia();
        // The fixture keeps a share of the storage so that Played can read the names later.
        sounds = std::make_shared<RecordingSounds>();
        QEV::LocalizationManager::Initialize(sounds, Languages::English);

        tank = Engine::SceneObject::Create("Tank")->AddComponent<FuelTankController>();
        tank->_wastedFuel = 0.0f; // the long tests never run dry
        gauge = Engine::SceneObject::Create("FuelGUI")->AddComponent<FuelGUI>();
        gasStationButton = Engine::SceneObject::Create("GasStationButton")->AddComponent<DorloBus::Runner::GasStationButton>();
        upPoint = Point("UpPoint", 2.5f);
        centrePoint = Point("CentrePoint", 0.0f);
        downPoint = Point("DownPoint", -2.5f);

        busObject = Engine::SceneObject::Create("Bus");
        busObject->SetActive(false); // hooks wait until every field is set
        body = busObject->AddComponent<Engine::BoxCollider2D>();
        body->SetIsTrigger(true);
        body->SetSize({ 3.0f, 1.0f });
        // With a height of 1 the offset puts the body from 0 to 1 above the bus's origin, just
        // over the wheels.
        body->SetOffset({ 0.0f, 0.5f });
        bus = busObject->AddComponent<DorloBus::Runner::BusController>();
        movement = busObject->AddComponent<DorloBus::Runner::BusMovement>();
        anim = busObject->AddComponent<Skeleton::SkeletonAnimation>();
        anim->SetSkeletonData(std::make_shared<Skeleton::SkeletonData>("Bus",
            std::vector<Skeleton::Animation> {
                { "Walk", 1.0f }, { "Idle", 1.0f }, { "OpenDoors", kDoorsSeconds }, { "CloseDoors", kDoorsSeconds } },
            std::vector<std::string> {}, std::vector<Skeleton::Slot> {}, 4.0f, 2.0f));
        sortingGroup = busObject->AddComponent<Engine::SortingGroup>();
        smoke = Child("Smoke", { -2.0f, 0.2f });
        frontWheel = Wheel("FrontWheel", 1.0f, DorloBus::Runner::WheelType::Front);
        backWheel = Wheel("BackWheel", -1.0f, DorloBus::Runner::WheelType::Back);
        backRotator = Child("BackRotator", { -1.0f, 0.0f })->GetTransform();
        forwardRotator = Child("ForwardRotator", { 1.0f, 0.0f })->GetTransform();

        bus->_boostSpeed = kBoost;
        bus->_busMovement = movement;
        bus->_anim = anim;
        bus->_busSortingGroup = sortingGroup;
        bus->_fuelTankController = tank;
        bus->_fuelGUI = gauge;
        bus->_gasStationButton = gasStationButton;
        bus->_smoke = smoke;
        movement->_myTransform = busObject->GetTransform();
        movement->_upPoint = upPoint;
        movement->_centrePoint = centrePoint;
        movement->_downPoint = downPoint;

        flow = Engine::SceneObject::Create("GameController")->AddComponent<RecordingGameFlow>();
        flow->crashes = &crashes;
        boom = Engine::SceneObject::Create("Boom");
        boom->SetActive(false);
        crashObject = Engine::SceneObject::Create("CrashController");
        // Stays asleep until Start, by which time Init has run and the added barricades are in its
        // lists.
        crashObject->SetActive(false);
        crash = crashObject->AddComponent<DorloBus::Runner::CrashController>();
        crash->_busController = bus;
        crash->_backRotator = backRotator;
        crash->_forwardRotator = forwardRotator;
        crash->_boom = boom;
        bus->_crashController = crash;

        // Subscribed before Start, so events raised while the bus wakes would count too.
        bus->OnStop += [this] { ++stops; };
        bus->OnBusStop += [this] { ++busStops; };
        bus->OnBusStopDeparture += [this] { ++departures; };
    }

    // Brings the bus and the crash controller to life with the road objects added so far.
    void Start()
    {
        // Init goes first: the crash controller has its game flow before either object is switched
        // on. The closing Tick gives the woken objects their first frame.
        crash->Init(flow);
        busObject->SetActive(true);
        crashObject->SetActive(true);
        Tick();
    }

    Engine::Transform* Point(const char* name, float height)
    {
        // The point is a free object at x 0, so it stays where it is while the bus drives.
        Engine::SceneObject* point = Engine::SceneObject::Create(name);
        point->GetTransform()->SetPosition({ 0.0f, height, 0.0f });
        return point->GetTransform();
    }

    Engine::SceneObject* Child(const char* name, Engine::Vector2 at)
    {
        Engine::SceneObject* child = Engine::SceneObject::CreateChild(name, busObject->GetTransform());
        // Local to the bus, so the child travels with it.
        child->GetTransform()->SetLocalPosition({ at.x, at.y, 0.0f });
        return child;
    }

    Engine::CircleCollider2D* Wheel(const char* name, float x, DorloBus::Runner::WheelType type)
    {
        // Centre at -0.3 and radius 0.3 give a wheel from -0.6 to 0 in height.
        Engine::SceneObject* wheel = Child(name, { x, -0.3f });
        auto* collider = wheel->AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(0.3f);
        wheel->AddComponent<DorloBus::Runner::BusWheel>()->SetWheelType(type);
        return collider;
    }

    // A barricade trigger standing on the road at x (reaching the body), listed with the crash
    // controller; call before Start.
    DorloBus::Runner::Barricade* AddBarricade(float x, RoadType road = RoadType::Road2)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Barricade");
        object->GetTransform()->SetPosition({ x, 0.0f, 0.0f });
        auto* collider = object->AddComponent<Engine::BoxCollider2D>();
        collider->SetIsTrigger(true);
        // 2 high around y 0, the box covers -1 to 1 and so meets the body (0 to 1) as well as the
        // wheels (-0.6 to 0) of a bus at height 0.
        collider->SetSize({ 0.5f, 2.0f });
        auto* barricade = object->AddComponent<DorloBus::Runner::Barricade>();
        barricade->_roadType = road;
        crash->_barricade.push_back(barricade);
        return barricade;
    }

    // A flat hazard trigger at wheel height at x (below the body), listed with the crash
    // controller; call before Start.
    DorloBus::Runner::WheelCrashBarricade* AddHazard(float x, RoadType road = RoadType::Road3,
        DorloBus::Runner::WheelCrashBarricadeType type = DorloBus::Runner::WheelCrashBarricadeType::Tire)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Hazard");
        // 0.2 high around -0.5, the box covers -0.6 to -0.4: inside the wheels' height and 0.4
        // below the body of a bus at height 0.
        object->GetTransform()->SetPosition({ x, -0.5f, 0.0f });
        auto* collider = object->AddComponent<Engine::BoxCollider2D>();
        collider->SetIsTrigger(true);
        collider->SetSize({ 0.4f, 0.2f });
        auto* hazard = object->AddComponent<DorloBus::Runner::WheelCrashBarricade>();
        hazard->SetWheelCrashBarricadeType(type);
        hazard->_roadType = road;
        crash->_wheelCrashBarricades.push_back(hazard);
        return hazard;
    }

    int Played(std::string_view sound) const
    {
        // Counts how often the sound was asked for since SetUp, as the list is not cleared here.
        return int(std::count(sounds->played.begin(), sounds->played.end(), sound));
    }

    // The clip playing on a track of the bus's skeleton, or "".
    std::string Clip(int track) const
    {
        Skeleton::TrackEntryPtr entry = anim->animationState().GetCurrent(track);
        return entry ? entry->animationName() : std::string();
    }
    bool ClipLoops(int track) const
    {
        // An empty track answers false as well, so a check for a clip that does not loop needs
        // Clip beside it.
        Skeleton::TrackEntryPtr entry = anim->animationState().GetCurrent(track);
        return entry && entry->loop();
    }

    float BusX() const { return busObject->GetTransform()->position().x; }
    float BusY() const { return busObject->GetTransform()->position().y; }

    std::shared_ptr<RecordingSounds> sounds;
    FuelTankController* tank { nullptr };
    FuelGUI* gauge { nullptr };
    DorloBus::Runner::GasStationButton* gasStationButton { nullptr };
    Engine::Transform* upPoint { nullptr };
    Engine::Transform* centrePoint { nullptr };
    Engine::Transform* downPoint { nullptr };
    Engine::SceneObject* busObject { nullptr };
    Engine::BoxCollider2D* body { nullptr };
    DorloBus::Runner::BusController* bus { nullptr };
    DorloBus::Runner::BusMovement* movement { nullptr };
    Skeleton::SkeletonAnimation* anim { nullptr };
    Engine::SortingGroup* sortingGroup { nullptr };
    Engine::SceneObject* smoke { nullptr };
    Engine::CircleCollider2D* frontWheel { nullptr };
    Engine::CircleCollider2D* backWheel { nullptr };
    Engine::Transform* backRotator { nullptr };
    Engine::Transform* forwardRotator { nullptr };
    RecordingGameFlow* flow { nullptr };
    Engine::SceneObject* boom { nullptr };
    Engine::SceneObject* crashObject { nullptr };
    DorloBus::Runner::CrashController* crash { nullptr };
    // Filled by the game flow through its pointer, in the order the crashes are reported.
    std::vector<Crash> crashes;
    // Counts OnStop, the immediate halt; busStops counts OnBusStop, which comes when the brake has
    // ended, and departures the leaving after the doors.
    int stops { 0 };
    int busStops { 0 };
    int departures { 0 };
};

} // namespace DriveTests
