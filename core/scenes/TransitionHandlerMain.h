#pragma once
// TransitionHandlerMain: the usual scene switch. Darken; screen obscured; offers; the queued
// loadables; the target scene loads alone (a missing target falls back to the first scene);
// at least animation_duration from the start of loading; wait for permission and for the new
// scene to be active; brighten.
#include "core/scenes/TransitionHandler.h"

namespace QEV::SceneManagement {

class TransitionHandlerMain final : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

protected:
    void PrepareTransition() override;
    Engine::Routine LoadAction() override;

private:
    void ChangeScene();
};

} // namespace QEV::SceneManagement
