#pragma once
// What a scene offer answers when the scene loader asks it during a switch.
#include <cstdint>

#include "core/utility/EnumNames.h"

namespace QEV {

enum class OfferReply : uint8_t {
    // The offer did nothing; the next one is asked.
    Skipped = 0,
    // The offer redirected the switch to its own scene.
    ShownNoAds = 1,
    // The offer started a full-screen ad; the switch waits until none is visible.
    ShowWithAds = 2,
};

} // namespace QEV

template <>
struct QEV::EnumValues<QEV::OfferReply> {
    static constexpr EnumEntry<OfferReply> values[] {
        { OfferReply::Skipped, "Skipped" },
        { OfferReply::ShownNoAds, "ShownNoAds" },
        { OfferReply::ShowWithAds, "ShowWithAds" },
    };
};
