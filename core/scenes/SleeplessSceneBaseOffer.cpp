/*
 * Turns the scene list into the device's sleep timeout. IsEmpty, IsValid and TryShow can each
 * write it through SetNeverSleep, so the latest write counts and the order in which they are
 * called matters.
 */
#include "core/scenes/SleeplessSceneBaseOffer.h"

#include "platform/engine/Screen.h"

namespace QEV::SceneManagement {

bool SleeplessSceneBaseOffer::IsEmpty()
{
    // An offer that keeps the screen awake everywhere reports itself empty, even when its list has
    // scenes.
    if (IsNeverSleepScreen()) {
        SetNeverSleep(true);
        return true;
    }
    const SceneNames* scenes = ScenesList();
    return !scenes || scenes->empty();
}

bool SleeplessSceneBaseOffer::IsValid()
{
    const SceneNames* scenes = ScenesList();
    if (scenes && !scenes->empty())
        return true;
    SetNeverSleep(false);
    return false;
}

bool SleeplessSceneBaseOffer::IsNotSleep(std::string_view target_scene)
{
    const SceneNames* scenes = ScenesList();
    return scenes && scenes->contains(std::string(target_scene));
}

OfferReply SleeplessSceneBaseOffer::TryShow(std::string_view current_scene, std::string_view target_scene)
{
    if (current_scene != target_scene)
        SetNeverSleep(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool never)
{
    Engine::Screen::SetSleepTimeout(never ? Engine::Screen::NeverSleep : sleep_timeout_seconds);
}

} // namespace QEV::SceneManagement
