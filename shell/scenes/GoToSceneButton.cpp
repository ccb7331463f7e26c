/*
 * Chooses a scene name on click and passes it to the base scene loader, after resetting the
 * analytics game mode if asked.
 */
#include "shell/scenes/GoToSceneButton.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/scenes/SceneLoaderBase.h"
#include "core/utility/EnumNames.h"

namespace QEV::SceneManagement {

void GoToSceneButton::Click(UI::PointerEventData&)
{
    if (resetGameMode)
        AnalyticsManager::game_mode = 0;
    std::string scene = safeTarget.empty() ? std::string(EnumNames::ToString(target)) : safeTarget;
    // The negative duration selects the transition duration from the settings.
    SceneLoaderBase::SwitchToScene(std::move(scene), -1.0f);
}

} // namespace QEV::SceneManagement
