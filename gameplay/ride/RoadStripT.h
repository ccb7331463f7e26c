#pragma once
// RoadStripT: the three road strips the bus drives on. The down strip is the bus-stop strip.
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace DorloBus::Runner {

enum class RoadStripT : int32_t {
    Up = 0,
    Down = 1,
    Centre = 2,
};

} // namespace DorloBus::Runner

template <>
struct QEV::EnumValues<DorloBus::Runner::RoadStripT> {
    using RoadStripT = DorloBus::Runner::RoadStripT;
    static constexpr EnumEntry<RoadStripT> values[] {
        { RoadStripT::Up, "Up" },
        { RoadStripT::Down, "Down" },
        { RoadStripT::Centre, "Centre" },
    };
};
