#pragma once
// The log channels of the system. Value 5 belongs to no channel; the others keep their numbers.
#include <cstdint>

#include "core/utility/EnumNames.h"

namespace QEV::Utility {

enum class QEVDebug : int32_t {
    Game = 0,
    ADS = 1,
    Audio = 2,
    Analytics = 3,
    AssetBundles = 4,
    SceneLoader = 6,
    Localization = 7,
};

} // namespace QEV::Utility

template <>
struct QEV::EnumValues<QEV::Utility::QEVDebug> {
    using QEVDebug = QEV::Utility::QEVDebug;
    static constexpr EnumEntry<QEVDebug> values[] {
        { QEVDebug::Game, "Game" },
        { QEVDebug::ADS, "ADS" },
        { QEVDebug::Audio, "Audio" },
        { QEVDebug::Analytics, "Analytics" },
        { QEVDebug::AssetBundles, "AssetBundles" },
        { QEVDebug::SceneLoader, "SceneLoader" },
        { QEVDebug::Localization, "Localization" },
    };
};
