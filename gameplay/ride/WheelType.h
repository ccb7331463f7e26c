#pragma once
// WheelType: which wheel a wheel collider of the bus is.
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace DorloBus::Runner {

enum class WheelType : int32_t {
    Front = 0,
    Back = 1,
};

} // namespace DorloBus::Runner

template <>
struct QEV::EnumValues<DorloBus::Runner::WheelType> {
    using WheelType = DorloBus::Runner::WheelType;
    static constexpr EnumEntry<WheelType> values[] {
        { WheelType::Front, "Front" },
        { WheelType::Back, "Back" },
    };
};
