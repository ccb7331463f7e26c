#pragma once
// The enumerations that the gesture steps take: where a pointing or swiping finger heads, which
// way a twist or a circle turns, and whether a zoom spreads or pinches.
#include <cstdint>

namespace QEV_Tutorials {

enum class Directions : int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

enum class RotationType : int32_t {
    ClockWise = 0,
    CounterClockWise = 1,
};

enum class ZoomType : int32_t {
    In = 0,
    Out = 1,
};

} // namespace QEV_Tutorials
