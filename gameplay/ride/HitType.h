#pragma once
// HitType: what of the bus a crash concerns, as the crash controller reports it to the game flow.
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace DorloBus::Runner {

enum class HitType : int32_t {
    Body = 0, // a barricade
    FrontWheel = 1,
    BackWheel = 2,
};

} // namespace DorloBus::Runner

template <>
struct QEV::EnumValues<DorloBus::Runner::HitType> {
    using HitType = DorloBus::Runner::HitType;
    static constexpr EnumEntry<HitType> values[] {
        { HitType::Body, "Body" },
        { HitType::FrontWheel, "FrontWheel" },
        { HitType::BackWheel, "BackWheel" },
    };
};
