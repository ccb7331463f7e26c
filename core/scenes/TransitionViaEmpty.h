#pragma once
// TransitionViaEmpty: a switch that first empties memory: after darkening, an empty scene "None"
// replaces the current one (unloaded asynchronously), then the offers are asked (the fade turns
// transparent while an ad shows), then the queue and the target load as in the usual switch.
#include "core/scenes/TransitionHandler.h"

namespace QEV::SceneManagement {

class TransitionViaEmpty final : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

    std::string current_scene;

protected:
    void PrepareTransition() override;
    Engine::Routine LoadAction() override;

private:
    void SceneFaded();
    Engine::Routine EmptySceneRoutine();
};

} // namespace QEV::SceneManagement
