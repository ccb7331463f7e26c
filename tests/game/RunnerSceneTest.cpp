// The ride scene as the executable builds it: its controls lie where the README's tap positions
// say, and its parts are wired to each other.
#include "core/utility/BufferManager.h"
#include "game/GameApp.h"
#include "game/scenes/runner/RunnerSceneValues.h"
#include "gameplay/ride/Barricade.h"
#include "gameplay/ride/BonusGold.h"
#include "gameplay/ride/Bus.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusMovement.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/ButtonBusController.h"
#include "gameplay/ride/Canister.h"
#include "gameplay/ride/CrashController.h"
#include "gameplay/ride/CutSceneController.h"
#include "gameplay/ride/FuelGUI.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/GameController.h"
#include "gameplay/ride/GasStationButton.h"
#include "gameplay/ride/Passenger.h"
#include "gameplay/ride/PassengerController.h"
#include "gameplay/ride/ProgressMovement.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/RunnerCanvas.h"
#include "gameplay/ride/SpawnPoint.h"
#include "gameplay/ride/Spawner.h"
#include "gameplay/ride/Speed.h"
#include "gameplay/ride/WheelCrashBarricade.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Input.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataReader.h"
#include "platform/ui/Canvas.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/ui/WarningPanel.h"
#include "tests/game/GameRunFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace DorloBus::Runner;

class RunnerSceneTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        Game::Options options = OptionsForTest();
        options.seconds = 2.5;
        options.startScene = "Runner";
        Game::GameApp::ConfigureEngine(options);
        Game::GameApp::Boot();
        Game::GameApp::RunFrames(options, nullptr);
        UI::Canvas::ForceUpdateCanvases();
    }

    static Engine::Vector2 Centre(const UI::Button* button)
    {
        return button->GetSceneObject()->GetRectTransform()->ScreenRect().center();
    }
};

// The positions that the README gives for `tap X Y` on the default 1920 x 1080 screen.
TEST_F(RunnerSceneTest, TheControlsLieWhereTheReadmeSays)
{
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Runner");
    auto* strips = Engine::FindObjectOfType<ButtonBusController>();
    ASSERT_NE(strips, nullptr);
    EXPECT_EQ(Centre(strips->_upButton.Get()), (Engine::Vector2 { 180.0f, 440.0f }));
    EXPECT_EQ(Centre(strips->_downButton.Get()), (Engine::Vector2 { 180.0f, 180.0f }));
    // The gas-station button shows only while the tank runs low, or back from a mini-game.
    auto* gas = Engine::FindObjectOfType<GasStationButton>(true);
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(Centre(gas->_gasStationButton.Get()), (Engine::Vector2 { 1740.0f, 180.0f }));
    EXPECT_FALSE(gas->GetSceneObject()->ActiveSelf()) << "hidden with a full tank";

    // The warning panel's confirm button, where the panel stands once shown.
    WarningPanel* panel = WarningPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->PanelObj()->SetAnchoredPosition(panel->_shownPos);
    UI::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Centre(panel->_buttonConfirm->Button.Get()), (Engine::Vector2 { 960.0f, 290.0f }));
}

TEST_F(RunnerSceneTest, TheGameFlowTheBusAndTheRoadAreWiredTogether)
{
    auto* flow = Engine::FindObjectOfType<GameController>();
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->_spawners.size(), 4u);
    ASSERT_EQ(flow->_roads.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(flow->_spawners[i]->_roadType, static_cast<RoadType>(i));
        EXPECT_EQ(flow->_roads[i]->_roadType, static_cast<RoadType>(i));
        EXPECT_EQ(flow->_roads[i]->_spawner.Get(), flow->_spawners[i].Get());
    }
    EXPECT_TRUE(flow->_crashController && flow->_busController && flow->_busStopController && flow->_fuelTankController
        && flow->_runnerCanvas && flow->_gasStationButton && flow->_cutSceneController && flow->_fade);

    CrashController* crashes = flow->_crashController.Get();
    EXPECT_EQ(crashes->_barricade.size(), Engine::FindObjectsOfType<Barricade>(true).size());
    EXPECT_EQ(crashes->_wheelCrashBarricades.size(), Engine::FindObjectsOfType<WheelCrashBarricade>(true).size());
    EXPECT_TRUE(crashes->_busController && crashes->_backRotator && crashes->_forwardRotator && crashes->_boom);

    BusController* bus = flow->_busController.Get();
    EXPECT_TRUE(bus->_busMovement && bus->_anim && bus->_busSortingGroup && bus->_fuelTankController && bus->_fuelGUI
        && bus->_gasStationButton && bus->_crashController && bus->_smoke);
    // The bus drives from the scene's start, so its skeleton starts on its driving clip.
    Skeleton::TrackEntryPtr driving = bus->_anim->animationState().GetCurrent(0);
    ASSERT_NE(driving, nullptr);
    EXPECT_EQ(driving->animationName(), "Walk");
    EXPECT_TRUE(driving->loop());
    BusMovement* movement = bus->_busMovement.Get();
    // The bus's sorting rule knows the up strip by its height of exactly 2.5.
    EXPECT_EQ(movement->_upPoint->position().y, 2.5f);
    EXPECT_LT(movement->_downPoint->position().y, movement->_centrePoint->position().y);
}

// Every segment's pool holds each kind of road object, more coins than hazards, and a roll places
// fewer than the pool; the fuel gauge shows the tank on the ride's canvas and the bus's indicator
// at the gas station; the bus wears the first wheels and no sticker.
TEST_F(RunnerSceneTest, ThePoolsCarryEveryKindAndTheGaugesAndTheBusLookAreWired)
{
    auto* flow = Engine::FindObjectOfType<GameController>();
    ASSERT_NE(flow, nullptr);
    for (const auto& handle : flow->_spawners) {
        Spawner* spawner = handle.Get();
        SCOPED_TRACE(spawner->name());
        int coins = 0, canisters = 0, boosts = 0, barricades = 0, hazards = 0;
        for (const auto& object : spawner->_gameObjects) {
            coins += object->GetComponent<BonusGold>() != nullptr;
            canisters += object->GetComponent<Canister>() != nullptr;
            boosts += object->GetComponent<Speed>() != nullptr;
            barricades += object->GetComponent<Barricade>() != nullptr;
            hazards += object->GetComponent<WheelCrashBarricade>() != nullptr;
        }
        EXPECT_GT(canisters, 0);
        EXPECT_GT(boosts, 0);
        EXPECT_GT(barricades, 0);
        EXPECT_GT(hazards, 0);
        EXPECT_GT(coins, barricades + hazards);
        EXPECT_EQ(coins + canisters + boosts + barricades + hazards, static_cast<int>(spawner->_gameObjects.size()));
        EXPECT_GT(spawner->_countSpawnItem, 0);
        EXPECT_LT(spawner->_countSpawnItem, static_cast<int>(spawner->_gameObjects.size()));
        EXPECT_LE(spawner->_countSpawnItem, static_cast<int>(spawner->_spawnPoints.size()));
        for (const auto& point : spawner->_spawnPoints)
            EXPECT_NE(point->GetSceneObject()->GetComponent<SpawnPoint>(), nullptr);
    }

    FuelGUI* gauge = FuelGUI::Instance();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(flow->_busController->_fuelGUI.Get(), gauge);
    auto* canvas = Engine::FindObjectOfType<RunnerCanvas>();
    ASSERT_TRUE(gauge->progress_bar && gauge->fill_bar && gauge->outOfFuel && gauge->_progressBarDefaultPosition
        && gauge->progress_bar_bus_indicator);
    EXPECT_TRUE(gauge->progress_bar->GetTransform()->IsChildOf(canvas->GetTransform()));
    EXPECT_EQ(gauge->fill_bar->GetSceneObject(), gauge->progress_bar->fillRect->GetSceneObject());
    EXPECT_EQ(gauge->gasStationButton.Get(), flow->_gasStationButton->GetSceneObject());
    EXPECT_FALSE(gauge->progress_bar_bus_indicator->GetTransform()->IsChildOf(canvas->GetTransform()));
    ASSERT_EQ(gauge->gasIndicators.size(), 1u);
    EXPECT_EQ(gauge->gasIndicators[0].Get(), gauge->progress_bar_bus_indicator->GetSceneObject());
    const float level = flow->_fuelTankController->GetFuelLevel();
    EXPECT_LT(level, 1.0f) << "the bus has driven";
    EXPECT_EQ(gauge->progress_bar->value(), level);
    EXPECT_TRUE(Engine::Color::Approximately(
        gauge->fill_bar->color(), { std::clamp((1.0f - level) * 2.0f, 0.0f, 1.0f), 1.0f, 0.0f, 1.0f }));
    EXPECT_FALSE(gauge->outOfFuel->ActiveSelf());

    ASSERT_NE(::Bus::instance(), nullptr);
    Skeleton::SkeletonAnimation* skeleton = ::Bus::instance()->_anim.Get();
    ASSERT_EQ(skeleton, flow->_busController->_anim.Get());
    ASSERT_TRUE(skeleton->skeletonData());
    EXPECT_EQ(skeleton->attachment("WheelsFront"), "1");
    EXPECT_EQ(skeleton->attachment("WheelsBack"), "1");
    EXPECT_EQ(skeleton->attachment("Stickers"), "");
    EXPECT_FALSE(log.Contains("Bus: ")) << "every name is known to the bus's skeleton";
}

// Four tyres and holes on the centre strip ahead of the bus: the front wheel meets each of them,
// the rear wheel the first three (the fourth is taken away at the front wheel's fourth hit), so
// the front wheel breaks; confirming the warning hands over to its change, and the ride comes
// back. The road objects, the layers and the colliders of the scene do it, not direct calls.
TEST_F(RunnerSceneTest, FourHazardHitsOnTheFrontWheelLeadToItsChangeAndBackToTheRide)
{
    auto* flow = Engine::FindObjectOfType<GameController>();
    ASSERT_NE(flow, nullptr);
    BusController* bus = flow->_busController.Get();
    for (auto* barricade : Engine::FindObjectsOfType<Barricade>())
        barricade->GetSceneObject()->SetActive(false); // the first ride's barricade is ahead too
    std::vector<WheelCrashBarricade*> hazards = Engine::FindObjectsOfType<WheelCrashBarricade>(true);
    ASSERT_EQ(hazards.size(), 8u);
    // Those of the last two segments, which lie ahead and do not jump during the test (a
    // segment carries its objects along when it jumps).
    const Engine::Vector3 at = bus->GetTransform()->position();
    for (int i = 0; i < 4; ++i) {
        Engine::SceneObject* hazard = hazards[static_cast<size_t>(4 + i)]->GetSceneObject();
        hazard->GetTransform()->SetPosition({ at.x + 6.0f + 5.0f * static_cast<float>(i), at.y, 0.0f });
        hazard->SetActive(true);
    }
    std::vector<GameController::GameStates> states;
    GameController::OnGameStateChange += [&](GameController::GameStates state) { states.push_back(state); };

    RunFor(2.0f); // 26 units at cruising speed
    EXPECT_TRUE(log.Contains("QEV Game ► GameController: crash FrontWheel on "));
    EXPECT_FALSE(log.Contains("GameController: crash BackWheel"));
    EXPECT_EQ(bus->_speed, 0.0f);
    WarningPanel* panel = WarningPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());

    Engine::Input::QueuePointerDown(960.0f, 290.0f);
    Engine::Input::QueuePointerUp(960.0f, 290.0f);
    RunFor(6.0f); // the hand-over, the stand-in's change, the hand-back and the start
    EXPECT_EQ(states, (std::vector<GameController::GameStates> { GameController::GameStates::FrontWheelChange,
                          GameController::GameStates::Runner }));
    EXPECT_TRUE(log.Contains("QEV Game ► Mini-game placeholder FrontWheelChange: done"));
    EXPECT_GT(bus->_speed, 0.0f) << "the bus drives again";
}

// The tank runs empty on the road: the bus stops, the warning panel asks for the gas station, and
// its confirm hands over to the visit; the pistol and the attendant are stand-ins, the child holds
// the fill button until the tank is full, the checkout stand-in pays, and the ride goes on with
// the bill under "FuelCost". The scene's own buttons are pressed at their screen positions.
TEST_F(RunnerSceneTest, AnEmptyTankLeadsToTheGasStationWhoseFillButtonFillsTheTankAndBackToTheRide)
{
    auto* flow = Engine::FindObjectOfType<GameController>();
    ASSERT_NE(flow, nullptr);
    BusController* bus = flow->_busController.Get();
    FuelTankController* tank = flow->_fuelTankController.Get();
    for (auto* barricade : Engine::FindObjectsOfType<Barricade>())
        barricade->GetSceneObject()->SetActive(false); // the first ride's barricade is ahead
    std::vector<GameController::GameStates> states;
    GameController::OnGameStateChange += [&](GameController::GameStates state) { states.push_back(state); };

    tank->WasteFuel(tank->GetFuelLevel()); // a fifth more than is left: empty
    EXPECT_EQ(tank->GetFuelLevel(), 0.0f);
    EXPECT_EQ(bus->_speed, 0.0f);
    RunFor(1.0f);
    WarningPanel* panel = WarningPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());
    Engine::Input::QueuePointerDown(960.0f, 290.0f);
    Engine::Input::QueuePointerUp(960.0f, 290.0f);
    RunFor(3.5f); // the hand-over, then the pistol and the attendant
    ASSERT_EQ(states, (std::vector<GameController::GameStates> { GameController::GameStates::PetrolStation }));
    EXPECT_TRUE(log.Contains("QEV Game ► Gas-station placeholder: the attendant is ready"));

    Engine::Input::QueuePointerDown(1600.0f, 300.0f);
    for (int i = 0; i < 60 * 20 && tank->GetFuelLevel() < 1.0f; ++i)
        Tick();
    Engine::Input::QueuePointerUp(1600.0f, 300.0f);
    EXPECT_EQ(tank->GetFuelLevel(), 1.0f);
    EXPECT_GT(QEV::BufferManager::GetVar<int>("FuelCost", 0), 0) << "the pump wrote the bill";
    RunFor(5.0f); // the cross-fade to the checkout, the pay, the hand-back and the start
    EXPECT_EQ(states, (std::vector<GameController::GameStates> { GameController::GameStates::PetrolStation,
                          GameController::GameStates::Runner }));
    EXPECT_TRUE(log.Contains("QEV Game ► Gas-station placeholder: the checkout is paid"));
    EXPECT_GT(bus->_speed, 0.0f) << "the bus drives again";
}

// The bus drives over the four segments, which jump and re-roll their objects every 160 frames;
// the road objects (the pick-ups among them) stay in the physics but do not react, so nothing
// stops the bus and no pick-up sound is asked for; the fuel gauge follows the tank every frame.
TEST_F(RunnerSceneTest, ASteadyRideFrameAllocatesNothingJumpsIncluded)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "no allocation counter in this build";
    for (auto* barricade : Engine::FindObjectsOfType<Barricade>(true))
        barricade->SetEnabled(false);
    for (auto* hazard : Engine::FindObjectsOfType<WheelCrashBarricade>(true))
        hazard->SetEnabled(false);
    for (auto* pickUp : Engine::FindObjectsOfType<BaseRoadObject>(true))
        pickUp->SetEnabled(false);
    auto* road = Engine::FindObjectOfType<Road>();
    ASSERT_NE(road, nullptr);
    for (int i = 0; i < 400; ++i) // every segment has jumped once: the pools and lists are warm
        Tick();
    const float before = road->GetTransform()->position().x;
    TestSupport::AllocationCounter::Start();
    for (int i = 0; i < 400; ++i)
        Tick();
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
    EXPECT_GT(road->GetTransform()->position().x, before) << "the segment jumped meanwhile";
}

// The stops ride on the segment that makes the 6th, 14th and 22nd jump (the second of the four,
// which take turns); the figures, seats, markers and the cut scene's dirt are where the
// controllers look for them.
TEST_F(RunnerSceneTest, TheStopsPassengersProgressBarAndCutSceneAreWiredTogether)
{
    auto* flow = Engine::FindObjectOfType<GameController>();
    ASSERT_NE(flow, nullptr);
    BusStopController* stops = flow->_busStopController.Get();
    ASSERT_NE(stops, nullptr);
    EXPECT_EQ(stops->_spawner.Get(), flow->_spawners[Game::RunnerScene::BusStopSegment].Get());
    EXPECT_EQ(flow->_roads[1]->_spawner.Get(), stops->_spawner.Get()) << "the second segment carries the stop";
    const Engine::Transform* segment = stops->_spawner->GetTransform();
    EXPECT_TRUE(stops->_busStop->GetTransform()->IsChildOf(segment));
    EXPECT_TRUE(stops->_crossWay->GetTransform()->IsChildOf(segment));
    EXPECT_TRUE(stops->_busStopPosition->IsChildOf(segment));
    EXPECT_EQ(stops->_roads.size(), 4u);
    EXPECT_EQ(stops->_player.Get(), flow->_busController->GetTransform());
    EXPECT_TRUE(stops->_busController && stops->_busMovement);

    auto* passengers = Engine::FindObjectOfType<PassengerController>();
    ASSERT_NE(passengers, nullptr);
    EXPECT_EQ(passengers->_passengers.size(), 4u);
    EXPECT_EQ(passengers->_passengersInBus.size(), 4u);
    ASSERT_EQ(passengers->_seats.size(), 4u);
    const Engine::Transform* bus = flow->_busController->GetTransform();
    for (const auto& seat : passengers->_seats)
        EXPECT_TRUE(seat->IsChildOf(bus)) << "the seats ride with the bus";
    EXPECT_TRUE(passengers->_passengerSpawnPosition->IsChildOf(segment));
    EXPECT_EQ(passengers->_passengersLeftBusPositions.size(), 4u);
    EXPECT_EQ(passengers->_passengersCrossWayPositions.size(), 4u);
    EXPECT_EQ(passengers->_passengersFinishPositions.size(), 4u);
    for (const auto& figure : passengers->_passengers)
        EXPECT_TRUE(figure->_anim && figure->_busDoor->IsChildOf(bus) && figure->_inBus->IsChildOf(bus));
    // The figures' skeleton data, as the executable reads it beside itself.
    std::ifstream file(std::filesystem::path(DORLOBUS_EXECUTABLE).parent_path() / "resources" / "Runner" / "Prefabs"
        / "Passenger.skeleton.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Skeleton::SkeletonDataPtr data = Skeleton::ReadSkeletonData("Runner/Prefabs/Passenger", text);
    ASSERT_NE(data, nullptr);
    for (const std::string& skin : passengers->_passengerSkins)
        EXPECT_TRUE(data->HasSkin(skin)) << skin;
    for (const char* clip : { "Idle1", "Idle2", "Walk", "Happy" })
        EXPECT_NE(data->FindAnimation(clip), nullptr) << clip;

    auto* progress = Engine::FindObjectOfType<ProgressMovement>();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->_busStops.size(), 4u);
    for (const auto& marker : progress->_busStops)
        EXPECT_NE(marker->GetComponent<Engine::Animator>(), nullptr);
    EXPECT_TRUE(progress->_oneBusStopPosition);
    EXPECT_EQ(progress->_twoBusStopsPositions.size(), 2u);
    EXPECT_EQ(progress->_threeBusStopsPositions.size(), 3u);
    EXPECT_EQ(progress->_fourBusStopsPositions.size(), 4u);
    EXPECT_EQ(progress->_progressSlider->handleRect->GetTransform(), progress->_handle.Get());
    EXPECT_TRUE(progress->_progressSlider->GetTransform()->IsChildOf(flow->_runnerCanvas->GetTransform()));

    CutSceneController* cutScene = flow->_cutSceneController.Get();
    ASSERT_NE(cutScene, nullptr);
    EXPECT_EQ(cutScene->_passengers.size(), 4u);
    EXPECT_EQ(cutScene->_earth.size(), static_cast<size_t>(Game::DirtLayout::LitterSpotCount));
    EXPECT_EQ(cutScene->_window.size(), static_cast<size_t>(Game::DirtLayout::WindowSpotCount));
    EXPECT_EQ(cutScene->_passengerController.Get(), passengers);
    EXPECT_TRUE(cutScene->_cutScene && cutScene->_fade && cutScene->_busStopController);
    EXPECT_FALSE(cutScene->_cutScene->ActiveSelf());
}

// A second ride (ride number 1) through the scene's own road: the bus halts where the scene
// expects at the first stop, a passenger boards and the bus leaves; at the final stop the cut
// scene follows and leads to "CleanBus".
class RunnerRideTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        Game::Options options = OptionsForTest();
        std::filesystem::create_directories(options.dataFolder);
        std::ofstream(std::filesystem::path(options.dataFolder) / "preferences.json")
            << R"({"format": 1, "values": {"number_game": {"type": "int", "value": 1}}})";
        options.seconds = 2.5;
        options.startScene = "Runner";
        Game::GameApp::ConfigureEngine(options);
        // The skeletons of the bus and the passengers, with their clips.
        Engine::Resources::SetRoot((std::filesystem::path(DORLOBUS_EXECUTABLE).parent_path() / "resources").string());
        Game::GameApp::Boot();
        Game::GameApp::RunFrames(options, nullptr);
    }
};

TEST_F(RunnerRideTest, APassengerBoardsAtTheFirstStopAndTheFinalStopLeadsToTheCutSceneAndCleanBus)
{
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Runner");
    for (auto* barricade : Engine::FindObjectsOfType<Barricade>(true))
        barricade->SetEnabled(false);
    for (auto* hazard : Engine::FindObjectsOfType<WheelCrashBarricade>(true))
        hazard->SetEnabled(false);
    Engine::FindObjectOfType<FuelTankController>()->_wastedFuel = 0.0f;
    auto* stops = Engine::FindObjectOfType<BusStopController>();
    auto* passengers = Engine::FindObjectOfType<PassengerController>();
    ASSERT_TRUE(stops && passengers);
    BusController* bus = stops->_busController.Get();
    int seated = 0;
    Passenger::OnPassengerTookHisSeat += [&] { ++seated; };

    ASSERT_TRUE(RunUntil([&] { return stops->IsStopped(); }, 40.0f)) << "the bus is at " << bus->GetTransform()->position().x;
    EXPECT_FALSE(stops->IsFinalStopPlaced());
    ASSERT_TRUE(RunUntil([&] { return seated == 1; }, 15.0f));
    EXPECT_NEAR(bus->GetTransform()->position().x, Game::RunnerScene::BusStandX(0), 1.0f);
    EXPECT_EQ(passengers->passengersInBusSkins.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return bus->_speed > 10.0f; }, 5.0f)) << "the bus leaves";

    ASSERT_TRUE(RunUntil([&] { return stops->IsFinalStopPlaced() && stops->IsStopped(); }, 40.0f));
    RunFor(3.6f); // the braking
    EXPECT_NEAR(bus->GetTransform()->position().x, Game::RunnerScene::BusStandX(1), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return QEV::SceneLoader::GetCurrentScene() == QEV::Scenes::CleanBus; }, 30.0f));
    EXPECT_EQ(seated, 1);
    EXPECT_TRUE(Engine::Preferences::HasKey("ea0") && Engine::Preferences::HasKey("wt0"));
}

} // namespace
