#pragma once
// WheelCrashBarricadeType: the kind of a wheel hazard on the road; a hole wobbles the bus the
// other way round.
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace DorloBus::Runner {

enum class WheelCrashBarricadeType : int32_t {
    Tire = 0,
    Hole = 1,
};

} // namespace DorloBus::Runner

template <>
struct QEV::EnumValues<DorloBus::Runner::WheelCrashBarricadeType> {
    using WheelCrashBarricadeType = DorloBus::Runner::WheelCrashBarricadeType;
    static constexpr EnumEntry<WheelCrashBarricadeType> values[] {
        { WheelCrashBarricadeType::Tire, "Tire" },
        { WheelCrashBarricadeType::Hole, "Hole" },
    };
};
