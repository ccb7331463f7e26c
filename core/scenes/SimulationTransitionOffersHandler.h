#pragma once
// SimulationTransitionOffersHandler: a simulated switch that asks the scene offers under a name of
// its own (as the scene being left, with "Simulation-Scene" as the target). An offer that
// redirects has its scene loaded on top of the unchanged scene and shown; the transition stays
// installed until the offer completes, then the screen darkens again, the offer scene unloads
// (the scene below becomes active again), "LogScreen" is logged with the name, the switch
// completes and screen_changed runs.
#include "core/scenes/TransitionHandler.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Handle.h"

namespace Engine {
class Scene;
}

namespace QEV::SceneManagement {

class SimulationTransitionOffersHandler final : public TransitionHandler {
public:
    using Action = Delegate<void()>;

    SimulationTransitionOffersHandler(std::string name, Action screen_changed, float override_duration);

    void CompleteOffer(ISceneOffer* offer) override;

    Action screen_changed;
    std::string transition_name;

protected:
    void PrepareTransition() override;
    Engine::Routine LoadAction() override;

private:
    void ScreenDark();
    Engine::Routine ShowOfferScene(std::shared_ptr<Engine::AsyncOperation> load);

    // The scene that was active before the offer scene was shown.
    Engine::Handle<Engine::Scene> _sceneBelow;
};

} // namespace QEV::SceneManagement
