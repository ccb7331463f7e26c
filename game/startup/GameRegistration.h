#pragma once
// The game's own registrations: its scenes in build order ("InitScene" first) and its start-up
// hooks.
namespace Game {

void RegisterScenes();
void RegisterGame();

} // namespace Game
