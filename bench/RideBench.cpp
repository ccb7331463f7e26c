// A frame of the ride (see RideBoot.h), headless. No peer: it reports the time per frame and the
// heap allocations per steady frame ("allocs_per_frame").
#include "bench/RideBoot.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>


namespace {

using namespace Bench;

void RideFrame(benchmark::State& state)
{
    RideRun ride(state, "dorlobus-ride-bench");
    if (!ride.ok())
        return;
    ride.StartCounting();
    for (auto _ : state)
        Engine::Tick(RideFrameSeconds);
    ride.Finish();
}

} // namespace

BENCHMARK(RideFrame)->Unit(benchmark::kMicrosecond);
