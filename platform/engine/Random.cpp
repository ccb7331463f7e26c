/*
 * Keeps one generator state for the process and turns its 64-bit outputs into floats and integers.
 * Seeding replaces the whole state, and the other functions all draw through NextBits, so the
 * number and order of earlier draws decide what a later call returns.
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

using State = std::array<uint64_t, 4>;

constexpr uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr State StateFromSeed(uint64_t seed)
{
    State state {};
    for (uint64_t& word : state) {
        // SplitMix64 advances the local copy of the seed through its reference, so each word comes
        // from a different step.
        word = SplitMix64(seed);
    }
    return state;
}

// k must lie in 1 to 63, since a 64-bit shift by 64 is undefined.
constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Filled at compile time, so a draw during static initialization already finds a seeded state.
constinit State state = StateFromSeed(1);

uint32_t NextTop32() { return static_cast<uint32_t>(Random::NextBits() >> 32); }

} // namespace

void Random::Seed(uint64_t seed) { state = StateFromSeed(seed); }

uint64_t Random::NextBits()
{
    // The result is taken from the state before it advances.
    uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

float Random::Value()
{
    constexpr double Top = static_cast<double>((1u << 24) - 1);
    return static_cast<float>(static_cast<double>(NextBits() >> 40) / Top);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, because the span can exceed int: INT_MIN to INT_MAX gives
    // 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t product = static_cast<uint64_t>(NextTop32()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    // The threshold is below span, so the modulo is needed only here. For span 6 it is 4, and low
    // values 0 to 3 are redrawn.
    if (low < span) {
        uint32_t threshold = static_cast<uint32_t>((uint64_t { 1 } << 32) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(NextTop32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (std::isnan(minInclusive) || std::isnan(maxInclusive)) {
        return minInclusive;
    }
    double low = minInclusive;
    double high = maxInclusive;
    double value = low + static_cast<double>(Value()) * (high - low);
    float result = static_cast<float>(value);
    // Infinite bounds can give infinity minus infinity or zero times infinity, which clamp would
    // let through.
    if (std::isnan(result)) {
        return minInclusive;
    }
    return std::clamp(result, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

} // namespace Engine
