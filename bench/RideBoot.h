#pragma once
// The ride as the ride benchmarks drive it: the game booted into "Runner" as the executable
// does, the bus driving at cruising speed over the four leapfrogging segments (each jumping and
// re-rolling its objects every 160 frames). The road objects stay on the road and in the physics
// but do not react, the tank does not drain and no bus stop is placed, so the bus drives for as
// long as a benchmark runs.
#include <string>

namespace Bench {

constexpr float RideFrameSeconds = 1.0f / 60.0f;

// Boots into the ride with the data folder and runs 10 s of it (every segment has jumped);
// false when the game did not reach the ride scene.
bool BootIntoRide(const std::string& dataFolder);
// Every segment lies near the bus, however far it has driven.
bool RoadKeptUp();
// Back to a fresh engine and framework.
void ResetFramework();

} // namespace Bench
