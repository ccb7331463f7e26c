#pragma once
// GameStates: the states of the ride's game flow, as the warning panel's pictures are keyed by
// them. The ride's game controller (gameplay/ride) owns the flow; it takes this enumeration in as
// its nested name (`using GameStates = ::GameStates;`), so that `GameController::GameStates` and
// `GameStates` are one type. It lives here, below the ride, because the shell's warning panel
// needs it first. The spellings are the game's own; the name table is beside the enumeration so
// that every user sees it.
#include "core/utility/EnumNames.h"

#include <cstdint>

enum class GameStates : int32_t {
    Runner = 0,
    FrontWheelChange = 1,
    RareWheelChange = 2,
    PetrolStation = 3,
    HoodRepare = 4,
};

template <>
struct QEV::EnumValues<GameStates> {
    static constexpr EnumEntry<GameStates> values[] {
        { GameStates::Runner, "Runner" },
        { GameStates::FrontWheelChange, "FrontWheelChange" },
        { GameStates::RareWheelChange, "RareWheelChange" },
        { GameStates::PetrolStation, "PetrolStation" },
        { GameStates::HoodRepare, "HoodRepare" },
    };
};
