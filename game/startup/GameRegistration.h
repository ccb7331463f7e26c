#pragma once
// The game's own registrations: its scenes in build order ("InitScene" first), and the
// subsystems above the core (RegisterGame, after QEV::RegisterCore).
namespace Game {

void RegisterScenes();
void RegisterGame();

} // namespace Game
