/*
 * Handles a leftover object when it starts: the error naming it is written first, then its whole
 * scene object, not just this component, is deactivated.
 */
#include "core/utility/ObsoletedPrefabComponent.h"

#include "core/scenes/SceneLoaderBase.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace QEV::Utility {

void ObsoletedPrefabComponent::OnStart()
{
    Engine::Log::Error("Game object " + name() + " on scene " + SceneManagement::SceneLoaderBase::GetCurrentSceneName()
        + " are obsoleted: " + comment);
    GetSceneObject()->SetActive(false);
}

} // namespace QEV::Utility
