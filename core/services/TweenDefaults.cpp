#include "core/services/TweenDefaults.h"

#include "core/services/AwakeStatic.h"
#include "core/services/PauseManager.h"
#include "platform/engine/Application.h"
#include "platform/tween/Library.h"

#include <algorithm>

namespace QEV {

void TweenDefaults::InitDefault()
{
    AwakeStatic::Done<TweenDefaults>();
    // Safe mode is forced on devices; in the editor the library keeps its own default.
    std::optional<bool> safeMode;
    if (!Engine::Application::IsEditor())
        safeMode = true;
    Tween::Library::Init(false, safeMode, Tween::LogBehaviour::Verbose);
    Tween::Library::SetTweensCapacity(TweensCapacity, SequencesCapacity);
    PauseManager::OnPause() += Delegate<void(bool)>(&TweenDefaults::OnPause);
}

void TweenDefaults::OnPause(bool paused)
{
    if (paused) {
        // Only the tweens that were playing are stopped by the pause and played again after
        // it; one that game code had paused before stays paused. A pause while paused keeps the
        // stored list and adds what started since, so one resume plays them all again.
        std::vector<Tween::TweenHandle> playing = Tween::Library::PlayingTweens();
        Tween::Library::PauseAll();
        std::vector<Tween::TweenHandle> stopped = paused_tweens.value_or(std::vector<Tween::TweenHandle> {});
        for (const auto& tween : Tween::Library::PausedTweens())
            if (std::find(playing.begin(), playing.end(), tween) != playing.end()
                && std::find(stopped.begin(), stopped.end(), tween) == stopped.end())
                stopped.push_back(tween);
        paused_tweens = std::move(stopped);
        return;
    }
    if (!paused_tweens)
        return;
    for (const auto& tween : *paused_tweens)
        Tween::Library::Play(tween);
    paused_tweens.reset();
}

} // namespace QEV
