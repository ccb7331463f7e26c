// A frame of the ride: the game booted into "Runner" as the executable does, the bus driving at
// cruising speed over the four leapfrogging segments (each jumping and re-rolling its objects
// every 160 frames). The road objects stay on the road and in the physics but do not react, the
// tank does not drain and no bus stop is placed, so the bus drives for as long as the benchmark
// runs. No peer: it reports the time per frame and the heap allocations per steady frame
// ("allocs_per_frame").
#include "core/services/PauseManager.h"
#include "core/services/StartupHooks.h"
#include "core/services/TweenDefaults.h"
#include "game/GameApp.h"
#include "gameplay/ride/Barricade.h"
#include "gameplay/ride/BaseRoadObject.h"
#include "gameplay/ride/BusController.h"
#include "gameplay/ride/BusStopController.h"
#include "gameplay/ride/FuelTankController.h"
#include "gameplay/ride/Road.h"
#include "gameplay/ride/WheelCrashBarricade.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ResetFramework()
{
    Engine::Reset();
    QEV::StartupHooks::Clear();
    QEV::PauseManager::pauseEvent.Clear();
    QEV::TweenDefaults::paused_tweens.reset();
}

bool BootIntoRide(const std::string& dataFolder)
{
    ResetFramework();
    Game::Options options;
    options.dataFolder = dataFolder;
    options.fast = true;
    options.seed = 1;
    options.seconds = 1.5; // the first switch has ended, the ride runs, the first barricade is ahead
    options.startScene = "Runner";
    Game::GameApp::ConfigureEngine(options);
    Game::GameApp::Boot();
    Game::GameApp::RunFrames(options, nullptr);
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (scene == nullptr || scene->name() != "Runner")
        return false;
    for (auto* barricade : Engine::FindObjectsOfType<DorloBus::Runner::Barricade>(true))
        barricade->SetEnabled(false);
    for (auto* hazard : Engine::FindObjectsOfType<DorloBus::Runner::WheelCrashBarricade>(true))
        hazard->SetEnabled(false);
    for (auto* pickUp : Engine::FindObjectsOfType<DorloBus::Runner::BaseRoadObject>(true))
        pickUp->SetEnabled(false);
    // No stop is placed, so the ride never reaches its final stop and the cut scene.
    for (auto* stops : Engine::FindObjectsOfType<DorloBus::Runner::BusStopController>(true))
        stops->SetEnabled(false);
    if (auto* tank = Engine::FindObjectOfType<FuelTankController>())
        tank->_wastedFuel = 0.0f;
    for (int i = 0; i < 600; ++i) // every segment has jumped at least once
        Engine::Tick(kFrame);
    return true;
}

// Every segment lies near the bus, however far it has driven.
bool RoadKeptUp()
{
    const auto* bus = Engine::FindObjectOfType<DorloBus::Runner::BusController>();
    if (bus == nullptr)
        return false;
    const float busX = bus->GetTransform()->position().x;
    for (const auto* road : Engine::FindObjectsOfType<DorloBus::Runner::Road>()) {
        if (std::abs(road->GetTransform()->position().x - busX) > 200.0f)
            return false;
    }
    return true;
}

void RideFrame(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dorlobus-ride-bench";
    std::filesystem::create_directories(folder);
    if (!BootIntoRide(folder.string())) {
        state.SkipWithError("the game did not reach the ride scene");
        return;
    }
    const bool counting = TestSupport::AllocationCounter::Available();
    if (counting)
        TestSupport::AllocationCounter::Start();
    for (auto _ : state)
        Engine::Tick(kFrame);
    const size_t allocations = counting ? TestSupport::AllocationCounter::Stop() : 0;
    if (!RoadKeptUp())
        state.SkipWithError("the road did not keep up with the bus: the segments stopped jumping");
    state.counters["allocs_per_frame"]
        = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    ResetFramework();
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(RideFrame)->Unit(benchmark::kMicrosecond);
