#pragma once
// The ride as the ride benchmarks drive it: the game booted into "Runner" as the executable
// does, the bus driving at cruising speed over the four leapfrogging segments (each jumping and
// re-rolling its objects every 160 frames). The road objects stay on the road and in the physics
// but do not react, the tank does not drain and no bus stop is placed, so the bus drives for as
// long as a benchmark runs.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>

namespace Bench {

constexpr float RideFrameSeconds = 1.0f / 60.0f;

// One benchmark's ride: booted on construction in a data folder of its own, with 10 s of it run
// (every segment has jumped); the run is marked skipped when the game did not reach the ride.
// On destruction the engine and the framework are back to fresh and the folder is removed.
class RideRun {
public:
    RideRun(benchmark::State& state, const char* folderName);
    ~RideRun();
    RideRun(const RideRun&) = delete;
    RideRun& operator=(const RideRun&) = delete;

    bool ok() const { return _ok; }
    // Counts the heap allocations from here on (where the allocation counter is available).
    void StartCounting();
    // Reports the allocations per iteration since StartCounting ("allocs_per_frame") and marks
    // the run failed when the road did not keep up with the bus.
    void Finish();

private:
    benchmark::State& _state;
    std::filesystem::path _folder;
    bool _ok { false };
    bool _counting { false };
};

} // namespace Bench
