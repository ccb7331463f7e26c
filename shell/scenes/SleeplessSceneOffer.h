#pragma once
// SleeplessSceneOffer: the game's keep-awake rule. The screen never sleeps while the target of a
// switch is one of the scenes where the child plays without touching the screen for a while
// (menu, garage, cleaning, ride, rate-me); in the map and the location cut scenes it may sleep
// after 60 seconds. Everything but the scene list is the base's behaviour.
//
// The scene loader makes the one instance itself (the class is registered by RegisterShell).
#include "core/scenes/SleeplessSceneBaseOffer.h"

namespace QEV::SceneManagement {

class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SleeplessSceneOffer();

    const SceneNames* ScenesList() override { return &slepless_scenes; }

private:
    SceneNames slepless_scenes;
};

} // namespace QEV::SceneManagement
