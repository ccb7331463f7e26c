#pragma once
// A hash of the engine's observable state: the frame count and clocks, and every loaded scene
// with its object tree (names, active flags, layers, transforms, rectangles, component counts).
// Two runs that do the same thing give the same hash; the golden run pins it.
#include <cstdint>

namespace TestSupport {

uint64_t StateHash();

} // namespace TestSupport
