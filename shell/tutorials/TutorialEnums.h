#pragma once
// Enumerations shared by the gesture steps. A value's name is the suffix of the finger clip that
// shows it ("Point_" + "Up" is the clip "Point_Up").
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace QEV_Tutorials {

enum class Directions : int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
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
