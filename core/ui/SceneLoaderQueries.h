#pragma once
// What the UI bases ask of the scene loader: whether a scene is loading (the key listener keeps
// silent meanwhile) and the current scene's name. The scene loader answers both; until it is
// wired in, the hooks below stand for it: empty, no scene is ever loading and the current scene
// is the engine's active scene. Tests set the hooks. Main thread only.
#include <functional>
#include <string>

namespace QEV {

class SceneLoaderQueries {
public:
    SceneLoaderQueries() = delete;

    // True while a scene switch loads a scene.
    static bool IsLoadingLevel();
    // The name of the scene the game is in.
    static std::string GetCurrentSceneName();

    // Stand-ins for the loader's answers; empty means the defaults above.
    static inline std::function<bool()> isLoadingLevelHook {};
    static inline std::function<std::string()> currentSceneNameHook {};
};

} // namespace QEV
