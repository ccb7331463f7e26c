#pragma once
// The game flow's states, as the ride includes them: the enumeration and its names live in the
// shell (its warning panel keys its pictures by them); the game controller takes it in as
// `GameController::GameStates`.
#include "shell/ui/GameStates.h"
