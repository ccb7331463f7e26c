#pragma once
// PauseManager: the game's one global pause. Pausing sets the time scale to 0, pauses the audio
// listener (sources that ignore the listener pause play on) and raises OnPause; resuming undoes
// it. A user pause (SetPause) locks out application pauses until it is lifted, so returning from
// the background never resumes a game the user paused; no application pause is taken while a
// full-screen ad is visible (the ad sends the application to the background), but the resume of
// an application pause taken before the ad appeared is always honoured, so the game cannot stay
// stuck at time scale 0 after an ad.
//
// While paused, UpdateTimeScale puts the time scale back to 0 after every physics step, against
// other writers. Static state, for the process (Engine::Reset restores the start state). Main
// thread only.
#include "core/utility/SafeEvent.h"
#include "platform/engine/Waits.h"

namespace QEV {

class PauseManager {
public:
    PauseManager() = delete;
    class UpdateTimeScale;

    // ---- State --------------------------------------------------------------------------------
    static bool IsPaused() { return pauseState; }
    // The user pause. When the lock of application pauses changes (allowAppPause == pause) it
    // logs "App pause locked" or "App pause unlocked" on the SceneLoader channel; then applies.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!pauseState); }
    // Nothing when the state is unchanged; else time scale, listener pause, the time-scale guard
    // when pausing, and OnPause(newState).
    static void ApplyPauseState(bool newState);

    // Raised with true when the game pauses and with false when it resumes.
    static SafeEvent<void(bool)>& OnPause() { return pauseEvent; }

    // After-scene start-up hook (gated): hears ApplicationEventAgent::OnPause.
    static void StaticAwake();
    // The handler of the application's pause events.
    static void OnApplicationPause(bool appPause);

    static inline bool pauseState { false };
    static inline bool allowAppPause { true };
    static inline SafeEvent<void(bool)> pauseEvent;

    // Back to running, without handlers and without a guard routine (Engine::Reset calls it).
    static void ResetState();

private:
    static inline Engine::RoutineHandle timeScaleGuard {};
};

// Waits for the end of each physics step and, while the game is paused, sets the time scale to
// 0 again; ends at the first step after the pause has ended.
class PauseManager::UpdateTimeScale final : public Engine::IRoutine {
public:
    bool MoveNext() override;
    const Engine::Yield& Current() const override { return _current; }
    void Reset() override { _started = false; }

    Engine::WaitForPhysicsStep fixedDelay {};

private:
    Engine::Yield _current {};
    bool _started { false };
};

} // namespace QEV
