#pragma once
// Bits from the operating system's entropy (getrandom), for what must differ between runs and
// installs even when the game's random source is seeded: identifiers such as the user id, and
// the seed of a run that was not given one. Unlike Random, nothing here can be replayed.
// Safe from any thread.
#include <array>
#include <cstdint>
#include <span>

namespace Engine {

class Entropy {
public:
    // Fills the bytes; throws std::system_error when the system has no entropy to give.
    static void Fill(std::span<uint8_t> bytes);
    static uint64_t NextBits();
    // A random 128-bit identifier's raw bytes, version-4 and variant bits set.
    static std::array<uint8_t, 16> NewGuidBytes();
};

} // namespace Engine
