/*
 * Shows or hides the controls by switching their root object; both calls do nothing when the
 * handle yields no object.
 */
#include "gameplay/ride/RunnerCanvas.h"

namespace DorloBus::Runner {

void RunnerCanvas::ActivateCanvas()
{
    if (Engine::SceneObject* root = _runnerCanvas.Get())
        root->SetActive(true);
}

void RunnerCanvas::DeactivateCanvas()
{
    if (Engine::SceneObject* root = _runnerCanvas.Get())
        root->SetActive(false);
}

} // namespace DorloBus::Runner
