#pragma once
// The one random source of the process, seedable so that runs repeat. The mapping from the
// generator's bits to numbers is our own, so a seed gives the same numbers on every machine.
// The generator is xoshiro256** with its state filled from the seed by splitmix64; the process
// starts as if Seed(1) had been called (the executable seeds it from --seed, or from entropy and
// logs the seed). Identifiers never come from here but from Entropy. Main thread only.
//
// Mappings (each draws one 64-bit value, except where a rejection redraws):
// - Value: the top 24 bits b, as b / (2^24 - 1), so both 0 and 1 can come out.
// - Range(int): Lemire's multiply-and-shift on the top 32 bits with rejection, unbiased.
// - Range(float): min + Value() * (max - min) in double, clamped to the bounds; max < min gives a
//   value between them all the same.
#include <cstdint>

namespace Engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform in [0, 1].
    static float Value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive]; minInclusive when either bound is not a number.
    static float Range(float minInclusive, float maxInclusive);
    static uint64_t NextBits();
};

} // namespace Engine
