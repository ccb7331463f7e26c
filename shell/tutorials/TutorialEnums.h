#pragma once
// The enumerations that the gesture steps take: where a pointing or swiping finger heads, which
// way a twist or a circle turns, and whether a zoom spreads or pinches. A direction's name is the
// suffix of the finger clip that shows it ("Point_" + "Up" is the clip "Point_Up").
#include "core/utility/EnumNames.h"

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

template <>
struct QEV::EnumValues<QEV_Tutorials::Directions> {
    using D = QEV_Tutorials::Directions;
    static constexpr EnumEntry<D> values[] {
        { D::Up, "Up" },
        { D::Down, "Down" },
        { D::Left, "Left" },
        { D::Right, "Right" },
    };
};
