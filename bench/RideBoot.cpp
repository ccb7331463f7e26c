#include "bench/RideBoot.h"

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
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>

namespace Bench {

namespace {

// Back to a fresh engine and framework.
void ResetFramework()
{
    Engine::Reset();
    QEV::StartupHooks::Clear();
    QEV::PauseManager::pauseEvent.Clear();
    QEV::TweenDefaults::paused_tweens.reset();
}

// Boots into the ride with the data folder and runs 10 s of it; false when the game did not
// reach the ride scene.
bool BootIntoRide(const std::string& dataFolder)
{
    ResetFramework();
    // The built-in data (settings, sounds, the bus's skeleton) comes from the source tree.
    Engine::Resources::SetRoot(DORLOBUS_BENCH_RESOURCES);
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
        Engine::Tick(RideFrameSeconds);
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

} // namespace

RideRun::RideRun(benchmark::State& state, const char* folderName)
    : _state(state)
    , _folder(std::filesystem::temp_directory_path() / folderName)
{
    std::filesystem::create_directories(_folder);
    _ok = BootIntoRide(_folder.string());
    if (!_ok)
        state.SkipWithError("the game did not reach the ride scene");
}

RideRun::~RideRun()
{
    if (_counting)
        TestSupport::AllocationCounter::Stop();
    ResetFramework();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void RideRun::StartCounting()
{
    _counting = TestSupport::AllocationCounter::Available();
    if (_counting)
        TestSupport::AllocationCounter::Start();
}

void RideRun::Finish()
{
    const size_t allocations = _counting ? TestSupport::AllocationCounter::Stop() : 0;
    _counting = false;
    if (!RoadKeptUp())
        _state.SkipWithError("the road did not keep up with the bus: the segments stopped jumping");
    _state.counters["allocs_per_frame"]
        = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(_state.iterations()));
}

} // namespace Bench
