// A frame of the ride (see RideBoot.h), headless. No peer: it reports the time per frame and the
// heap allocations per steady frame ("allocs_per_frame").
#include "bench/RideBoot.h"
#include "platform/engine/Engine.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace Bench;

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
        Engine::Tick(RideFrameSeconds);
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
