#pragma once
// The names of the game flow's states. The enumeration itself lives in the shell (its warning
// panel keys its pictures by it); the game controller takes it in as `GameController::GameStates`.
#include "core/utility/EnumNames.h"
#include "shell/ui/GameStates.h"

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
