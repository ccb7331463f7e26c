/*
 * Keeps `is_paused` as the state and derives the time scale from it; the hooks restore a pause but
 * don't lift one.
 */
#include "gameplay/ride/PauseController.h"

#include "platform/engine/Time.h"

void PauseController::SetPause()
{
    // Read before the flip: true here means the pause is ending, so the scale returns to 1.
    Engine::Time::SetTimeScale(is_paused ? 1.0f : 0.0f);
    is_paused = !is_paused;
}

void PauseController::OnFrame() { HoldTimeScale(); }

void PauseController::OnApplicationPause(bool paused)
{
    if (paused)
        HoldTimeScale();
}

void PauseController::HoldTimeScale()
{
    if (is_paused && Engine::Time::timeScale() > 0.0f)
        Engine::Time::SetTimeScale(0.0f);
}
