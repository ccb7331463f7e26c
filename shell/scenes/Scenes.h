#pragma once
// Scenes: the game's scene list. A scene's name, as the engine knows it, is the value's name
// spelled exactly. The numbers are fixed (there are no values 4 and 8). None is the framework's
// empty scene, which the scene loader refuses as a target.
#include "core/utility/EnumNames.h"

#include <cstdint>

namespace QEV {

enum class Scenes : int32_t {
    None = 0,
    MainMenu = 1,
    BusEditor = 2,
    CleanBus = 3,
    RateMeScene = 5,
    Runner = 6,
    Map = 7,
    LocationPicnic = 9,
    LocationStadium = 10,
    LocationGym = 11,
    LocationAquapark = 12,
    LocationCafe = 13,
    LocationGarage = 14,
    LocationPool = 15,
    LocationAmusementPark = 16,
    LocationSchool = 17,
};

template <>
struct EnumValues<Scenes> {
    static constexpr EnumEntry<Scenes> values[] {
        { Scenes::None, "None" },
        { Scenes::MainMenu, "MainMenu" },
        { Scenes::BusEditor, "BusEditor" },
        { Scenes::CleanBus, "CleanBus" },
        { Scenes::RateMeScene, "RateMeScene" },
        { Scenes::Runner, "Runner" },
        { Scenes::Map, "Map" },
        { Scenes::LocationPicnic, "LocationPicnic" },
        { Scenes::LocationStadium, "LocationStadium" },
        { Scenes::LocationGym, "LocationGym" },
        { Scenes::LocationAquapark, "LocationAquapark" },
        { Scenes::LocationCafe, "LocationCafe" },
        { Scenes::LocationGarage, "LocationGarage" },
        { Scenes::LocationPool, "LocationPool" },
        { Scenes::LocationAmusementPark, "LocationAmusementPark" },
        { Scenes::LocationSchool, "LocationSchool" },
    };
};

} // namespace QEV
