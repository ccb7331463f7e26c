/*
 * Lists the keep-awake scenes at construction, None among them; the base reads the list through
 * ScenesList, which points into this object.
 */
#include "shell/scenes/SleeplessSceneOffer.h"

#include "core/utility/Utils.h"
#include "shell/scenes/Scenes.h"

namespace QEV::SceneManagement {

SleeplessSceneOffer::SleeplessSceneOffer()
{
    for (Scenes scene : { Scenes::MainMenu, Scenes::BusEditor, Scenes::CleanBus, Scenes::Runner, Scenes::RateMeScene,
             Scenes::None })
        Utils::Add(slepless_scenes, scene);
}

} // namespace QEV::SceneManagement
