#pragma once
// RoadType: which of the ride's four road segments something concerns. A segment, its spawner and
// the barricades and hazards on it carry the same value.
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace DorloBus::Runner {

enum class RoadType : int32_t {
    Road1 = 0,
    Road2 = 1,
    Road3 = 2,
    Road4 = 3,
};

} // namespace DorloBus::Runner

template <>
struct QEV::EnumValues<DorloBus::Runner::RoadType> {
    using RoadType = DorloBus::Runner::RoadType;
    static constexpr EnumEntry<RoadType> values[] {
        { RoadType::Road1, "Road1" },
        { RoadType::Road2, "Road2" },
        { RoadType::Road3, "Road3" },
        { RoadType::Road4, "Road4" },
    };
};
