/*
 * Answers from a hook when one is set, and otherwise from a default: nothing is loading, and the
 * name is the active scene's, or empty without one.
 */
#include "core/ui/SceneLoaderQueries.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace QEV {

bool SceneLoaderQueries::IsLoadingLevel()
{
    return isLoadingLevelHook && isLoadingLevelHook();
}

std::string SceneLoaderQueries::GetCurrentSceneName()
{
    if (currentSceneNameHook)
        return currentSceneNameHook();
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active ? active->name() : std::string();
}

} // namespace QEV
