#pragma once
// The game's scenes after "InitScene", in build order (the scene list of the game). For now each
// holds only its main camera; the scene's own objects come with the gameplay.
#include <array>
#include <string_view>

namespace Engine {
class Scene;
}

namespace Game {

inline constexpr std::array<std::string_view, 15> GameSceneNames {
    "MainMenu", "BusEditor", "CleanBus", "RateMeScene", "Runner", "Map", "LocationPicnic", "LocationStadium",
    "LocationGym", "LocationAquapark", "LocationCafe", "LocationGarage", "LocationPool", "LocationAmusementPark",
    "LocationSchool",
};

void BuildMainMenu(Engine::Scene& scene);
void BuildBusEditor(Engine::Scene& scene);
void BuildCleanBus(Engine::Scene& scene);
void BuildRateMeScene(Engine::Scene& scene);
void BuildRunner(Engine::Scene& scene);
void BuildMap(Engine::Scene& scene);
// Every location scene: the destination's cut scene.
void BuildLocation(Engine::Scene& scene);

// A demonstration of every hint-finger gesture, not one of the game's scenes: reached with
// `--scene FingerTutorialDemo`; a click advances to the next gesture.
inline constexpr std::string_view FingerTutorialDemoScene { "FingerTutorialDemo" };
void BuildFingerTutorialDemo(Engine::Scene& scene);

// Registers the scenes above after "InitScene", the demonstration last.
void RegisterGameScenes();

} // namespace Game
