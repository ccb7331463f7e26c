#pragma once
// RunnerCanvas: the root of the ride's on-screen controls (strip buttons, gauges, gas-station
// button), hidden while a mini-game plays (scene component).
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace DorloBus::Runner {

class RunnerCanvas : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> _runnerCanvas;

    void ActivateCanvas();
    void DeactivateCanvas();
};

} // namespace DorloBus::Runner
