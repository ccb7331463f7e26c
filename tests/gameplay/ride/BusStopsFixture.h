/*
 * Extends the bus scene with the controllers that place stops, seat passengers, show progress and
 * play the cut scene, wired field by field in SetUp. StartStops stores the ride number, wakes the
 * bus, then the controllers, then the cut scene, and runs a frame. After that a test drives the
 * ride by hand: Jump raises road jumps in turn until the bus-stop controller places a stop, and
 * BringBusToStop sets the bus down close to the halt point. Events raised on the way are counted
 * in members at the end of the class.
 */
#pragma once
// The ride's stops around the test bus (BusSceneFixture): four roads whose jumps the test raises,
// the stop's segment with its spawner (two objects), the stop, its crossing and its halt point at
// x 100 on the down strip, the bus-stop controller, the passenger controller with four figures
// (skeletons with the four clips and the eleven skins), four seats and two waypoints inside the
// bus and the places for the end, the progress bar with four markers (each with an animator) and
// its position sets, and the cut scene with four figures, litter and window spots and a fade.
// Every controller's object waits inactive until StartStops(), so that its creation hook reads
// the ride number that the test stored.
#include "gameplay/cleaning/Dirt.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/Passenger.h"
#include "gameplay/ride/PassengerController.h"
#include "gameplay/ride/ProgressMovement.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/Spawner.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/gameplay/ride/BusSceneFixture.h"

#include <array>
#include <string>
#include <vector>

namespace StopsTests {

using namespace DriveTests;
using DorloBus::Runner::BusStopController;
using DorloBus::Runner::CutSceneController;
using DorloBus::Runner::Passenger;
using DorloBus::Runner::PassengerController;
using DorloBus::Runner::ProgressMovement;

inline const std::vector<std::string> kAllSkins { "CatGirl", "DogBoy", "GiraffeBoy", "GiraffeGirl", "DorloBoy", "PandaGirl",
    "PandaBoy", "RaccoonBoy", "RhinoBoy", "RhinoGirl", "DorloGirl" };

class StopsScene : public BusScene {
protected:
    static constexpr int kFigures = 4;
    static constexpr float kHaltX = 100.0f;
    static constexpr float kHappySeconds = 0.5f;
    // Base x of marker i; the position sets shift it by 10 for each marker in the set.
    static constexpr float kMarkerX[] { 200.0f, 300.0f, 400.0f, 500.0f };

    void SetUp() override
    {
        BusScene::SetUp();
        // One object carries the bus-stop, passenger and progress controllers, so one SetActive in
        // StartStops wakes all three.
        holder = Engine::SceneObject::Create("Stops");
        holder->SetActive(false);
        // Four roads, matching the remainder by 4 that Jump uses as the index.
        for (int i = 0; i < 4; ++i)
            roads[static_cast<size_t>(i)] = Engine::SceneObject::Create("Road")->AddComponent<DorloBus::Runner::Road>();
        Engine::SceneObject* segment = Engine::SceneObject::Create("StopSegment");
        spawner = segment->AddComponent<DorloBus::Runner::Spawner>();
        for (int i = 0; i < 2; ++i)
            spawner->_gameObjects.push_back(Engine::SceneObject::CreateChild("Item", segment->GetTransform()));
        busStop = Engine::SceneObject::CreateChild("BusStop", segment->GetTransform());
        // Hidden like the crossing below, so that a later active state comes from the controllers
        // under test.
        busStop->SetActive(false);
        crossWay = Engine::SceneObject::CreateChild("CrossWay", segment->GetTransform());
        crossWay->SetActive(false);
        halt = Point("Halt", -2.5f);
        halt->SetPosition({ kHaltX, -2.5f, 0.0f });

        // The order matters: the passengers take the `stops` pointer, and the cut scene takes both
        // `stops` and `passengers`. Built sooner, they would be wired to null.
        BuildBusStops();
        BuildPassengers();
        BuildProgress();
        BuildCutScene();
    }

    void BuildBusStops()
    {
        stops = holder->AddComponent<BusStopController>();
        stops->_player = busObject->GetTransform();
        stops->_busStopPosition = halt;
        stops->_busController = bus;
        stops->_busMovement = movement;
        stops->_spawner = spawner;
        stops->_busStop = busStop;
        stops->_crossWay = crossWay;
        for (auto* road : roads)
            stops->_roads.push_back(road);
        stops->OnSpawnBusStop += [this] { ++spawnedStops; };
        stops->OnCutScene += [this] { ++cutScenes; };
    }

    std::shared_ptr<Skeleton::SkeletonData> FigureData() const
    {
        return std::make_shared<Skeleton::SkeletonData>("Passenger",
            std::vector<Skeleton::Animation> { { "Idle1", 1.0f }, { "Idle2", 1.0f }, { "Walk", 0.5f }, { "Happy", kHappySeconds } },
            kAllSkins, std::vector<Skeleton::Slot> {}, 1.0f, 1.6f);
    }

    void BuildPassengers()
    {
        passengers = holder->AddComponent<PassengerController>();
        passengers->_busController = bus;
        passengers->_busStopController = stops;
        // The door and the inner point are children of the bus and move with it, while the spawn
        // point stays on the road at x 95, 5 units before the halt.
        door = Child("Door", { 1.0f, -0.4f })->GetTransform();
        inBus = Child("InBus", { 0.8f, 0.2f })->GetTransform();
        spawn = Point("Spawn", -3.8f);
        spawn->SetPosition({ 95.0f, -3.8f, 0.0f });
        passengers->_passengerSpawnPosition = spawn;
        for (int i = 0; i < kFigures; ++i) {
            // Seats stand 0.7 apart along the bus: -1.2, -0.5, 0.2 and 0.9, all within the body's
            // 1.5 to either side.
            seats[static_cast<size_t>(i)] = Child("Seat", { -1.2f + 0.7f * static_cast<float>(i), 0.3f })->GetTransform();
            passengers->_seats.push_back(seats[static_cast<size_t>(i)]);
            Engine::SceneObject* object = Engine::SceneObject::Create("Figure" + std::to_string(i));
            auto* figure = object->AddComponent<Passenger>();
            figure->_anim = object->AddComponent<Skeleton::SkeletonAnimation>();
            figure->_anim->SetSkeletonData(FigureData());
            figure->_sortingGroup = object->AddComponent<Engine::SortingGroup>();
            figure->_passenger = object;
            figure->_busDoor = door;
            figure->_inBus = inBus;
            object->SetActive(false);
            figures[static_cast<size_t>(i)] = figure;
            // The same figure goes into both lists at the same index, so index i names one
            // passenger in either.
            passengers->_passengers.push_back(figure);
            passengers->_passengersInBus.push_back(figure);
            const float x = 120.0f + static_cast<float>(i);
            // For i = 2 the three places are (122, -4), (132, -4) and (132, 6).
            passengers->_passengersLeftBusPositions.push_back(Place("LeftBus", { x, -4.0f }));
            passengers->_passengersCrossWayPositions.push_back(Place("CrossWay", { x + 10.0f, -4.0f }));
            passengers->_passengersFinishPositions.push_back(Place("Finish", { x + 10.0f, 6.0f }));
        }
    }

    void BuildProgress()
    {
        Engine::SceneObject* bar = Engine::SceneObject::Create("Bar", Engine::TransformKind::Rect);
        slider = bar->AddComponent<UI::Slider>();
        handle = Engine::SceneObject::CreateChild("Handle", bar->GetTransform(), Engine::TransformKind::Rect)->GetTransform();
        progress = holder->AddComponent<ProgressMovement>();
        progress->_player = busObject->GetTransform();
        progress->_progressSlider = slider;
        progress->_handle = handle;
        progress->_busController = bus;
        for (int i = 0; i < 4; ++i) {
            Engine::SceneObject* marker = Engine::SceneObject::CreateChild("Marker", bar->GetTransform());
            marker->AddComponent<Engine::Animator>();
            markers[static_cast<size_t>(i)] = marker;
            progress->_busStops.push_back(marker);
        }
        // Position set n puts marker i at kMarkerX[i] + 10 n.
        auto set = [&](int count) {
            // With a count of 3 the markers go to x 230, 330 and 430; the different values per set
            // let a test tell which set was used.
            std::vector<Engine::Handle<Engine::Transform>> positions;
            for (int i = 0; i < count; ++i)
                positions.push_back(Place("MarkerPosition", { kMarkerX[i] + 10.0f * static_cast<float>(count), 50.0f }));
            return positions;
        };
        // The one-stop field holds a single transform, not a list, so the only entry of the set is
        // taken out: x 210.
        progress->_oneBusStopPosition = set(1).front();
        progress->_twoBusStopsPositions = set(2);
        progress->_threeBusStopsPositions = set(3);
        progress->_fourBusStopsPositions = set(4);
    }

    void BuildCutScene()
    {
        // An object of its own, apart from the holder, so that StartStops can wake it after the
        // other controllers.
        cutSceneHolder = Engine::SceneObject::Create("CutSceneController");
        cutSceneHolder->SetActive(false);
        cutScene = cutSceneHolder->AddComponent<CutSceneController>();
        cutSceneRoot = Engine::SceneObject::Create("CutScene");
        cutSceneRoot->SetActive(false);
        cutScene->_cutScene = cutSceneRoot;
        for (int i = 0; i < kFigures; ++i) {
            Engine::SceneObject* object = Engine::SceneObject::CreateChild("Figure", cutSceneRoot->GetTransform());
            auto* skeleton = object->AddComponent<Skeleton::SkeletonAnimation>();
            skeleton->SetSkeletonData(FigureData());
            object->SetActive(false);
            cutScene->_passengers.push_back(skeleton);
        }
        for (int i = 0; i < kLitter; ++i)
            cutScene->_earth.push_back(DirtSpot());
        for (int i = 0; i < kWindows; ++i)
            cutScene->_window.push_back(DirtSpot());
        cutScene->_busStopController = stops;
        cutScene->_passengerController = passengers;
        cutSceneFade = Engine::SceneObject::Create("Fade", Engine::TransformKind::Rect)->AddComponent<UI::Image>();
        // The fourth value is the alpha: the fade starts as fully transparent black.
        cutSceneFade->SetColor({ 0.0f, 0.0f, 0.0f, 0.0f });
        cutScene->_fade = cutSceneFade;
        CutSceneController::OnPassengersLeftBus += [this] { ++passengersLeft; };
        cutScene->OnEndScene += [this] { ++endScenes; };
    }

    Dirt* DirtSpot()
    {
        Engine::SceneObject* object = Engine::SceneObject::CreateChild("Dirt", cutSceneRoot->GetTransform());
        object->SetActive(false);
        return object->AddComponent<Dirt>();
    }

    Engine::Handle<Engine::Transform> Place(const char* name, Engine::Vector2 at)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition({ at.x, at.y, 0.0f });
        return object->GetTransform();
    }

    // Stores the ride number and brings the bus, the stops and the cut scene to life.
    void StartStops(int rideNumber)
    {
        // Has to come before the holder wakes below: a later write would come too late for the
        // creation hooks.
        Engine::Preferences::SetInt("number_game", rideNumber);
        // The bus gets a frame of its own before the stop controllers wake.
        Start();
        holder->SetActive(true);
        cutSceneHolder->SetActive(true);
        Tick();
    }

    // The next `count` segment jumps, the roads taking turns.
    void Jump(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            // Road and road type come from the same remainder: the sixth jump, with `jumps` at 5,
            // raises road 1 with type value 1. The count goes on between calls, so the turns do
            // too.
            roads[static_cast<size_t>(jumps % 4)]->OnChangePosition.Invoke(static_cast<RoadType>(jumps % 4));
            ++jumps;
        }
    }

    // Jumps until the next stop is placed (ordinary or final); answers the jump that placed it.
    int JumpToNextStop()
    {
        const int placed = stops->BusStopSpawnsCount();
        // Ends as soon as the count rises. The limit of 20 ends the loop when no stop comes; only
        // the spawn count tells the two apart, as the return value is a jump number either way.
        for (int i = 0; i < 20 && stops->BusStopSpawnsCount() == placed; ++i)
            Jump();
        // The total since the scene was built, not the jumps of this call: 3 jumps before and 5
        // here give 8.
        return jumps;
    }

    // Puts the bus 29 units before the halt point: the next frame halts it.
    void BringBusToStop()
    {
        // x becomes 71. The position is written directly, without ChangeStip, so the bus is at
        // height 0 while the halt point lies at -2.5.
        busObject->GetTransform()->SetPosition({ kHaltX - 29.0f, 0.0f, 0.0f });
        Tick();
    }

    std::string FigureClip(const Passenger* figure) const
    {
        Skeleton::TrackEntryPtr entry = figure->_anim->animationState().GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }

    static constexpr int kLitter = 6;
    static constexpr int kWindows = 4;

    Engine::SceneObject* holder { nullptr };
    std::array<DorloBus::Runner::Road*, 4> roads {};
    DorloBus::Runner::Spawner* spawner { nullptr };
    Engine::SceneObject* busStop { nullptr };
    Engine::SceneObject* crossWay { nullptr };
    Engine::Transform* halt { nullptr };
    // Hides the int counter `stops` of BusScene, which the base's lambda still raises; a test here
    // reads that counter as BusScene::stops.
    BusStopController* stops { nullptr };
    PassengerController* passengers { nullptr };
    Engine::Transform* door { nullptr };
    Engine::Transform* inBus { nullptr };
    Engine::Transform* spawn { nullptr };
    std::array<Engine::Transform*, kFigures> seats {};
    std::array<Passenger*, kFigures> figures {};
    UI::Slider* slider { nullptr };
    Engine::Transform* handle { nullptr };
    ProgressMovement* progress { nullptr };
    std::array<Engine::SceneObject*, 4> markers {};
    Engine::SceneObject* cutSceneHolder { nullptr };
    CutSceneController* cutScene { nullptr };
    Engine::SceneObject* cutSceneRoot { nullptr };
    UI::Image* cutSceneFade { nullptr };
    int jumps { 0 };
    int spawnedStops { 0 };
    // Counts the bus-stop controller's OnCutScene; endScenes counts OnEndScene, which the cut
    // scene itself raises.
    int cutScenes { 0 };
    int passengersLeft { 0 };
    int endScenes { 0 };
};

} // namespace StopsTests
