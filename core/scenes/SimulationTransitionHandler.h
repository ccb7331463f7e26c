#pragma once
// SimulationTransitionHandler: a switch that changes no scene. Darken (black, no loading
// elements); screen obscured; the caller's optional ads step (skipped while a full-screen ad is
// already visible) and the wait until no full-screen ad is visible; the queued loadables; the
// minimum time and the permission; then Complete (the screen starts to brighten and a new switch
// may start) and only then screen_changed. No scene offer is asked.
#include "core/scenes/TransitionHandler.h"

namespace QEV::SceneManagement {

class SimulationTransitionHandler final : public TransitionHandler {
public:
    using Action = Delegate<void()>;

    SimulationTransitionHandler(Action screen_changed, Action show_ads, float override_duration);

    Action show_ads;
    Action screen_changed;

protected:
    void PrepareTransition() override;
    Engine::Routine LoadAction() override;

private:
    void ScreenDark();
};

// Runs screen_changed after the simulated switch completed; an error is logged ("On Screen
// Changed") and stops nothing.
void CallScreenChanged(const Delegate<void()>& screen_changed);

} // namespace QEV::SceneManagement
